// The bones, slots and animations of a DragonBones 5.5 skeleton file, as plain values shared by the displays built from
// them. They keep the file's conventions: y points down and angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine::skeleton {

/// How a value travels from one key frame to the next.
struct Easing {
    enum class Kind { kHold, kQuadratic, kCurve };

    /// The share of the way covered after the share `t` of the time.
    float apply(float t) const;

    Kind kind = Kind::kHold;
    /// 0 is linear; down to -1 eases in, up to 1 eases out, and from there to 2 eases both ways.
    float amount = 0;
    /// The two control points of a cubic Bézier curve.
    std::array<float, 4> curve{};
};

/// Key frames of `N` numbers, in order of time.
template <std::size_t N>
struct Track {
    using Value = std::array<float, N>;

    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    Value sample(float time, const Value& withoutKeys) const {
        if (keys.empty()) return withoutKeys;
        const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time);
        const Key& key = *(next - 1);
        Value value = key.value;
        if (next == keys.end()) return value;
        const float share = key.easing.apply((time - key.time) / (next->time - key.time));
        for (std::size_t i = 0; i < N; ++i) value[i] += (next->value[i] - value[i]) * share;
        return value;
    }

    std::vector<Key> keys;
};

struct Placement {
    Transform toTransform() const;

    float x = 0;
    float y = 0;
    /// How far the y axis and the x axis are turned.
    float skewX = 0;
    float skewY = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// Red, green, blue and alpha, from 0 to 1.
using Tint = std::array<float, 4>;

struct Bone {
    std::string name;
    /// A parent always comes before its children.
    std::optional<std::size_t> parent;
    Placement placement;
};

struct Picture {
    /// Its name in the atlas.
    std::string name;
    Placement placement;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

struct Slot {
    std::string name;
    std::size_t bone = 0;
    std::vector<Picture> pictures;
    /// Negative for none.
    int shownPicture = 0;
    Tint tint{1, 1, 1, 1};
    bool additive = false;
};

/// Offsets from the bone's own placement.
struct BoneTracks {
    Track<2> translation;
    /// Rotation and skew.
    Track<2> rotation;
    Track<2> scale;
};

struct SlotTracks {
    Track<1> shownPicture;
    Track<4> tint;
};

struct Animation {
    std::string name;
    /// In seconds.
    float duration = 0;
    /// 0 for ever.
    int playCount = 1;
    /// How many frames a second it was made at: its pose changes only from one of them to the next.
    float frameRate = 0;
    /// One for each bone and each slot of the armature.
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
};

struct Armature {
    std::string name;
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

/// Nothing when the text is not a skeleton, or when it refers to a bone or slot that it does not have.
std::optional<std::vector<Armature>> parseArmatures(std::string_view json);

}  // namespace engine::skeleton
