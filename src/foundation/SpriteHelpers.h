// Small operations on nodes and picture folders that several screens share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The four slides stop the node's actions, wait `delay`, move for `duration` and then call `done`. "Out" and "In" are
// meant as of a drawer: out is into view.

/// Brings the node to where it stands now, from (dx, dy) away, overshooting a little.
void MoveSpriteOut(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});
/// Sends the node away by (dx, dy), after pulling back a little.
void MoveSpriteIn(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});
/// The same two at an even speed.
void MoveSpriteOutLine(engine::Node* node, int dx, int dy, float delay, float duration,
                       std::function<void()> done = {});
void MoveSpriteInLine(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});

/// A name that starts with '#' is a sprite frame's, any other a picture file's.
void SetSpritePicture(engine::Sprite* sprite, const std::string& name);

/// Draws the sprite in grey, and in colour again. Null is ignored.
void spriteAddGray(engine::Sprite* sprite);
void sprRemoveGray(engine::Sprite* sprite);

/// A new sprite of the whole texture, placed and scaled alike.
engine::Sprite* CloneSprite(const engine::Sprite* sprite);

/// Removes the first `count` elements that equal `value`.
void DeleteVector(std::vector<std::uint8_t>& bytes, std::uint8_t value, int count);

/// The paths of the files directly in a folder of the shipped resources.
std::vector<std::string> dfsFolder(const std::string& folder, int = 0);
/// The pictures in a folder that lies beside "RoomSceneImg"; a path through "UI/" starts there.
std::vector<std::string> GetAllFiles(const std::string& subFolder);
