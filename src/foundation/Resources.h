// Loads resource files that may be stored as packs: sprite sheets and particle systems.
#pragma once

#include <optional>
#include <string>

namespace engine {
class ParticleSystem;
class Texture;
}  // namespace engine

/// The plain content of a file of the search paths; nothing when it is missing or unreadable.
std::optional<std::string> ReadResourceText(const std::string& path);

/// Loads a sheet's picture into the texture cache and its frame list into the frame cache.
void LoadTexture(const std::string& plist, const std::string& image);
/// The same for a picture that is loaded already.
void LoadTexturePlist(const std::string& plist, engine::Texture* texture);

bool IsTextureFileExist(const std::string& path);

/// What follows the last '/', or everything when there is none.
std::string GetFileName(const std::string& path);

/// A system that removes itself when it has finished; null when the file is missing or damaged.
engine::ParticleSystem* CreateParticle(const std::string& plist, float scale);
