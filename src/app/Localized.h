// Looks texts and script-dependent pictures up in the one process-wide string table, which start-up fills.
#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Fills the table in the script of the game object's language code.
void InitStringLocal();
void InitStringLocal_CN();
void InitStringLocal_NK();

/// The value as it is stored; empty for an unknown key.
std::string LocalizedIt(const std::string& key);

/// A match's time left: whole minutes, or the seconds of the last minute.
std::string MatchTimeLeft(int seconds);

/// An unknown key, or a null node, changes nothing.
void LocalizedIt(engine::Label* label, const std::string& key);
/// A frame's pack must be loaded first.
void LocalizedIt(engine::Sprite* sprite, const std::string& key);
