// Reads DragonBones skeleton and atlas files and builds displays from them. A plain value, owned by whoever loads.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/effects/ArmatureDisplay.h"

namespace engine {

class ArmatureFactory {
public:
    // A missing or damaged file adds nothing, and gives false and a miss.
    bool loadSkeleton(std::string_view file);
    bool loadAtlas(std::string_view file);

    std::vector<std::string> getArmatureNames() const;

    /// Null, and a miss, when there is no such armature or the atlases lack one of its pictures.
    ArmatureDisplay* buildDisplay(std::string_view armature) const;

    void clear();

private:
    struct Region {
        SpriteFrame frame;
        /// Points to the pixel; more than 1 for an atlas that was stored shrunk.
        float scale;
    };

    std::optional<ArmatureDisplay::Skin> skinFor(const skeleton::Armature& armature) const;

    std::map<std::string, std::shared_ptr<const skeleton::Armature>, std::less<>> m_armatures;
    std::map<std::string, Region> m_regions;
};

}  // namespace engine
