/*
 * Turns resource files into cached sprite frames and particle systems. Text content takes one
 * route: the file is read whole, its bytes go through `GetPakData`, and the engine parses the
 * result. A frame list or particle description that yields nothing is recorded as a miss under its
 * path, and the caller goes on without it.
 */
#include "foundation/Resources.h"

#include "engine/FileUtils.h"
#include "engine/FrameCache.h"
#include "engine/Misses.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/Pak.h"

std::optional<std::string> ReadResourceText(const std::string& path) {
    auto bytes = engine::FileUtils::getInstance()->readFile(path);
    if (!bytes) return std::nullopt;
    // Works on the buffer in place, so it has to run before the bytes are read as text.
    GetPakData(*bytes);
    return std::string(engine::asText(*bytes));
}

void LoadTexture(const std::string& plist, const std::string& image) {
    LoadTexturePlist(plist, engine::textureCache().addImage(image));
}

void LoadTexturePlist(const std::string& plist, engine::Texture* texture) {
    if (!texture) return;
    const auto frameList = ReadResourceText(plist);
    if (!frameList || !engine::frameCache().addFrames(*frameList, texture)) {
        engine::recordMiss(engine::MissKind::kFrameList, plist);
    }
}

bool IsTextureFileExist(const std::string& path) {
    return engine::FileUtils::getInstance()->isFileExist(path);
}

std::string GetFileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

engine::ParticleSystem* CreateParticle(const std::string& plist, float scale) {
    const auto description = engine::PropertyList::parse(ReadResourceText(plist).value_or(""));
    // Keeps the trailing slash: "fx/snow.plist" gives "fx/", and a bare file name gives an empty
    // folder.
    const std::string folder = plist.substr(0, plist.size() - GetFileName(plist).size());
    auto* particles = description ? engine::ParticleSystem::create(*description, folder) : nullptr;
    if (!particles) {
        engine::recordMiss(engine::MissKind::kParticle, plist);
        return nullptr;
    }
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    return particles;
}
