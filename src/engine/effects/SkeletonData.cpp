#include "engine/effects/SkeletonData.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Json.h"

namespace engine::skeleton {
namespace {

constexpr float kDefaultFrameRate = 24;

float bezier(float first, float second, float t) {
    return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
}

float alongCurve(const std::array<float, 4>& curve, float time) {
    constexpr int kHalvings = 16;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (bezier(curve[0], curve[2], middle) < time ? low : high) = middle;
    }
    return bezier(curve[1], curve[3], low);
}

template <typename Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

Placement readPlacement(const Json::Value& owner) {
    const Json::Value& source = json::member(owner, "transform");
    return {json::number(source, "x"),   json::number(source, "y"),      json::number(source, "skX"),
            json::number(source, "skY"), json::number(source, "scX", 1), json::number(source, "scY", 1)};
}

Tint readTint(const Json::Value& source) {
    const auto share = [&](const char* key) { return json::number(source, key, 100) / 100; };
    return {share("rM"), share("gM"), share("bM"), share("aM")};
}

Easing readEasing(const Json::Value& frame) {
    Easing easing;
    const Json::Value& curve = json::array(frame, "curve");
    if (curve.size() == easing.curve.size()) {
        easing.kind = Easing::Kind::kCurve;
        for (Json::ArrayIndex i = 0; i < curve.size(); ++i) {
            easing.curve[i] = curve[i].isNumeric() ? curve[i].asFloat() : 0;
        }
    } else if (json::member(frame, "tweenEasing").isNumeric()) {
        easing.kind = Easing::Kind::kQuadratic;
        easing.amount = json::number(frame, "tweenEasing");
    }
    return easing;
}

class ArmatureReader {
public:
    ArmatureReader(const Json::Value& source, float frameRate)
        : m_source(source), m_frameRate(std::max(1.0f, json::number(source, "frameRate", frameRate))) {}

    std::optional<Armature> read() {
        m_armature.name = json::text(m_source, "name");
        if (!readBones() || !readSlots() || !readSkin()) return std::nullopt;
        for (const auto& animation : json::array(m_source, "animation")) {
            if (!readAnimation(animation)) return std::nullopt;
        }
        return std::move(m_armature);
    }

private:
    bool readBones() {
        for (const auto& source : json::array(m_source, "bone")) {
            const std::string parentName = json::text(source, "parent");
            const auto parent = indexOf(m_armature.bones, parentName);
            if (!parent && !parentName.empty()) return false;
            m_armature.bones.push_back({json::text(source, "name"), parent, readPlacement(source)});
        }
        return true;
    }

    bool readSlots() {
        for (const auto& source : json::array(m_source, "slot")) {
            const auto bone = indexOf(m_armature.bones, json::text(source, "parent"));
            if (!bone) return false;
            m_armature.slots.push_back({.name = json::text(source, "name"),
                                        .bone = *bone,
                                        .shownPicture = json::integer(source, "displayIndex"),
                                        .tint = readTint(json::member(source, "color")),
                                        .additive = json::text(source, "blendMode") == "add"});
        }
        return true;
    }

    bool readSkin() {
        const Json::Value& defaultSkin = json::array(m_source, "skin")[0];
        for (const auto& source : json::array(defaultSkin, "slot")) {
            const auto slot = indexOf(m_armature.slots, json::text(source, "name"));
            if (!slot) return false;
            for (const auto& display : json::array(source, "display")) {
                const std::string path = json::text(display, "path");
                const Json::Value& pivot = json::member(display, "pivot");
                m_armature.slots[*slot].pictures.push_back({path.empty() ? json::text(display, "name") : path,
                                                            readPlacement(display), json::number(pivot, "x", 0.5f),
                                                            json::number(pivot, "y", 0.5f)});
            }
        }
        return true;
    }

    bool readAnimation(const Json::Value& source) {
        Animation animation{json::text(source, "name"), std::max(0.0f, json::number(source, "duration")) / m_frameRate,
                            std::max(0, json::integer(source, "playTimes", 1)), m_frameRate};
        animation.bones.resize(m_armature.bones.size());
        animation.slots.resize(m_armature.slots.size());
        for (const auto& tracks : json::array(source, "bone")) {
            const auto bone = indexOf(m_armature.bones, json::text(tracks, "name"));
            if (!bone) return false;
            animation.bones[*bone] = {readPairs(json::array(tracks, "translateFrame"), "x", "y", 0),
                                      readPairs(json::array(tracks, "rotateFrame"), "rotate", "skew", 0),
                                      readPairs(json::array(tracks, "scaleFrame"), "x", "y", 1)};
        }
        for (const auto& tracks : json::array(source, "slot")) {
            const auto slot = indexOf(m_armature.slots, json::text(tracks, "name"));
            if (!slot) return false;
            animation.slots[*slot] = readSlotTracks(tracks);
        }
        m_armature.animations.push_back(std::move(animation));
        return true;
    }

    SlotTracks readSlotTracks(const Json::Value& source) const {
        const auto index = [](const Json::Value& frame) { return std::array{json::number(frame, "value")}; };
        const auto tint = [](const Json::Value& frame) { return readTint(json::member(frame, "value")); };
        SlotTracks tracks{readTrack<1>(json::array(source, "displayFrame"), index),
                          readTrack<4>(json::array(source, "colorFrame"), tint)};
        for (auto& key : tracks.shownPicture.keys) key.easing = {};
        return tracks;
    }

    Track<2> readPairs(const Json::Value& frames, const char* first, const char* second, float fallback) const {
        return readTrack<2>(frames, [&](const Json::Value& frame) {
            return std::array{json::number(frame, first, fallback), json::number(frame, second, fallback)};
        });
    }

    template <std::size_t N, typename ReadValue>
    Track<N> readTrack(const Json::Value& frames, ReadValue readValue) const {
        Track<N> track;
        float position = 0;
        for (const auto& frame : frames) {
            track.keys.push_back({position / m_frameRate, readValue(frame), readEasing(frame)});
            position += std::max(0.0f, json::number(frame, "duration", 1));
        }
        return track;
    }

    const Json::Value& m_source;
    float m_frameRate;
    Armature m_armature;
};

}  // namespace

float Easing::apply(float t) const {
    if (kind == Kind::kHold) return 0;
    if (kind == Kind::kCurve) return alongCurve(curve, t);
    if (amount < 0) return std::lerp(t, t * t, -amount);
    if (amount <= 1) return std::lerp(t, t * (2 - t), amount);
    return std::lerp(t, (1 - std::cos(t * std::numbers::pi_v<float>)) / 2, amount - 1);
}

Transform Placement::toTransform() const {
    const float xAxis = toRadians(skewY);
    const float yAxis = toRadians(skewX);
    return {
        std::cos(xAxis) * scaleX, std::sin(xAxis) * scaleX, -std::sin(yAxis) * scaleY, std::cos(yAxis) * scaleY, x, y};
}

std::optional<std::vector<Armature>> parseArmatures(std::string_view text) {
    const Json::Value root = json::parse(text);
    if (!json::member(root, "armature").isArray()) return std::nullopt;
    std::vector<Armature> armatures;
    for (const auto& source : root["armature"]) {
        auto armature = ArmatureReader(source, json::number(root, "frameRate", kDefaultFrameRate)).read();
        if (!armature) return std::nullopt;
        armatures.push_back(std::move(*armature));
    }
    return armatures;
}

}  // namespace engine::skeleton
