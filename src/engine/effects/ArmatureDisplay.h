// A node that shows one armature of a skeleton and plays its animations. An `ArmatureFactory` builds it; its parent
// owns it, and it goes on working after the factory is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/effects/SkeletonData.h"

namespace engine {

enum class ArmatureEvent {
    /// In the first frame after `play`.
    kStart,
    /// At the end of every pass, the last included.
    kLoopComplete,
    /// After the last pass.
    kComplete,
};

/// The armature's origin is at the node's position. Until something plays, it shows the pose that it was set up in;
/// after the last pass it keeps the last pose.
class ArmatureDisplay : public Node {
public:
    static constexpr int kOwnPlayCount = -1;
    static constexpr int kForever = 0;

    /// It may remove the display or play another animation.
    using Listener = std::function<void(ArmatureEvent event)>;

    struct Picture {
        SpriteFrame frame;
        /// From the picture's own space, y up, to its bone's, y down.
        Transform transform;
    };
    /// For each slot, each of its pictures.
    using Skin = std::vector<std::vector<Picture>>;

    ArmatureDisplay(std::shared_ptr<const skeleton::Armature> armature, Skin skin);

    const std::string& getArmatureName() const { return m_armature->name; }
    std::vector<std::string> getAnimationNames() const;

    /// Starts the animation in place of the current one. False when there is none of that name.
    bool play(const std::string& animation, int playCount = kOwnPlayCount);
    void stop();
    bool isPlaying() const { return m_playing; }

    void addListener(ArmatureEvent event, Listener listener);

    /// Stops, shows nothing any more, and lets go of its pictures and listeners.
    void dispose();

    /// In the node's space; nothing when there is no such bone.
    std::optional<Vec2> getBonePosition(const std::string& bone) const;

    void update(float seconds) override;
    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Of the animation's own frame that is shown: between two of them the pose stays, so that an armature made at
    /// fewer frames a second than the main loop runs is drawn again only when its frame changes.
    float poseTime() const;
    /// From each bone's space to the node's.
    std::vector<Transform> poseBones() const;
    /// False when a listener has stopped this playing or started another.
    bool dispatch(ArmatureEvent event);

    std::shared_ptr<const skeleton::Armature> m_armature;
    Skin m_skin;
    std::vector<std::pair<ArmatureEvent, Listener>> m_listeners;
    const skeleton::Animation* m_animation = nullptr;
    float m_time = 0;
    /// `kForever` never counts down.
    int m_passesLeft = 0;
    std::uint64_t m_playSerial = 0;
    bool m_playing = false;
    bool m_started = false;
};

}  // namespace engine
