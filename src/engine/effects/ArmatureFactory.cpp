/*
 * Collects armatures and atlas pictures by name and joins the two when a display is built.
 * Skeletons and atlases can be loaded in either order, since `skinFor` looks the pictures up only
 * on `buildDisplay`. A later file replaces entries of the same name.
 */
#include "engine/effects/ArmatureFactory.h"

#include <utility>

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Misses.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// An unreadable file becomes empty text, so the loaders treat it like a damaged one.
std::string readText(std::string_view file) {
    const auto bytes = FileUtils::getInstance()->readResource(file);
    return bytes ? std::string(asText(*bytes)) : std::string();
}

bool miss(std::string_view name) {
    recordMiss(MissKind::kSkeleton, name);
    return false;
}

SpriteFrame readFrame(const Json::Value& source, Texture* sheet) {
    const auto number = [&](const char* key) { return json::number(source, key); };
    SpriteFrame frame(sheet, {number("x"), number("y"), number("width"), number("height")});
    frame.name = json::text(source, "name");
    // A trimmed picture gives its full size, and where that starts as seen from the stored pixels' top left corner.
    if (const Size full(number("frameWidth"), number("frameHeight")); !full.isEmpty()) {
        frame.size = full;
        // The file measures from the top and `trim` from the bottom: a full height of 100, a
        // stored height of 60 and a `frameY` of -10 leave 100 - 60 - 10 = 30 below the picture.
        frame.trim = {-number("frameX"), full.height - frame.rect.size.height + number("frameY")};
    }
    return frame;
}

}  // namespace

bool ArmatureFactory::loadSkeleton(std::string_view file) {
    auto armatures = skeleton::parseArmatures(readText(file));
    if (!armatures) return miss(file);
    for (auto& armature : *armatures) {
        const auto shared = std::make_shared<const skeleton::Armature>(std::move(armature));
        // The name is read from the shared copy, as the original has been moved from.
        m_armatures[shared->name] = shared;
    }
    return true;
}

bool ArmatureFactory::loadAtlas(std::string_view file) {
    const Json::Value atlas = json::parse(readText(file));
    const std::string image = json::text(atlas, "imagePath");
    const float storedScale = json::number(atlas, "scale", 1);
    // A scale of 0 or less is refused before it divides below; a sheet stored at 0.5 gives 2
    // points to the pixel.
    if (image.empty() || storedScale <= 0) return miss(file);
    Texture* sheet = textureCache().addImage(FileUtils::folderOf(file) + image);
    if (!sheet) return miss(file);
    for (const auto& source : json::array(atlas, "SubTexture")) {
        const SpriteFrame frame = readFrame(source, sheet);
        m_regions[frame.name] = {frame, 1 / storedScale};
    }
    return true;
}

std::vector<std::string> ArmatureFactory::getArmatureNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_armatures) names.push_back(entry.first);
    return names;
}

std::optional<ArmatureDisplay::Skin> ArmatureFactory::skinFor(const skeleton::Armature& armature) const {
    ArmatureDisplay::Skin skin;
    for (const skeleton::Slot& slot : armature.slots) {
        auto& pictures = skin.emplace_back();
        for (const skeleton::Picture& picture : slot.pictures) {
            const auto found = m_regions.find(picture.name);
            // One absent picture fails the whole skin, so no display appears with parts lacking.
            if (found == m_regions.end()) return std::nullopt;
            const auto& [frame, scale] = found->second;
            // The file counts the pivot's height from the top, the frame from the bottom.
            const Vec2 pivot = frame.size.at({picture.pivotX, 1 - picture.pivotY});
            // From right to left: moves the pivot to the origin, scales to points while turning y
            // down, then places the picture on its bone.
            pictures.push_back({frame, picture.placement.toTransform() * Transform::scaling(scale, -scale) *
                                           Transform::translation(-pivot)});
        }
    }
    return skin;
}

ArmatureDisplay* ArmatureFactory::buildDisplay(std::string_view armature) const {
    const auto found = m_armatures.find(armature);
    auto skin = found == m_armatures.end() ? std::nullopt : skinFor(*found->second);
    if (skin) return make<ArmatureDisplay>(found->second, std::move(*skin));
    // Reached both for an unknown armature and for an incomplete skin; the miss names the armature
    // in either case.
    miss(armature);
    return nullptr;
}

void ArmatureFactory::clear() {
    // Displays already built share their armature and hold copies of the frames, so this leaves
    // them whole.
    m_armatures.clear();
    m_regions.clear();
}

}  // namespace engine
