/*
 * Plays keyframed animations on a tree of bones and draws the pictures that hang on them. `play`
 * picks an animation and resets the clock, `update` advances it and reports the ends of passes,
 * and `draw` works out the pose anew from the current time. The armature's slots, the skin and an
 * animation's slot tracks run in parallel and share one index, as do the bones and their tracks.
 * Listeners may call back into the display, so `m_playSerial` changes at each `stop`, and `update`
 * gives up when it finds the number changed.
 */
#include "engine/effects/ArmatureDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Renderer.h"

namespace engine {
namespace {

// Offsets are added to the resting placement and scales multiply it, so the fallbacks 0 and 1
// leave it as it is. Rotation turns both axes and skew just one: over a rest of 0, a rotation of
// 10 with a skew of 5 gives `skewX` 15 and `skewY` 10.
skeleton::Placement animated(skeleton::Placement placement, const skeleton::BoneTracks& tracks, float time) {
    const auto [x, y] = tracks.translation.sample(time, {0, 0});
    const auto [rotation, skew] = tracks.rotation.sample(time, {0, 0});
    const auto [scaleX, scaleY] = tracks.scale.sample(time, {1, 1});
    return {placement.x + x,
            placement.y + y,
            placement.skewX + rotation + skew,
            placement.skewY + rotation,
            placement.scaleX * scaleX,
            placement.scaleY * scaleY};
}

}  // namespace

ArmatureDisplay::ArmatureDisplay(std::shared_ptr<const skeleton::Armature> armature, Skin skin)
    : m_armature(std::move(armature)), m_skin(std::move(skin)) {}

std::vector<std::string> ArmatureDisplay::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& animation : m_armature->animations) names.push_back(animation.name);
    return names;
}

bool ArmatureDisplay::play(const std::string& animation, int playCount) {
    const auto found = std::ranges::find(m_armature->animations, animation, &skeleton::Animation::name);
    if (found == m_armature->animations.end()) return false;
    stop();
    // Points into the armature, which `m_armature` keeps alive.
    m_animation = &*found;
    m_time = 0;
    m_passesLeft = playCount < 0 ? found->playCount : playCount;
    m_started = false;
    m_playing = true;
    scheduleUpdate();
    return true;
}

// Keeps the animation and its time, so the last pose stays on show.
void ArmatureDisplay::stop() {
    m_playing = false;
    ++m_playSerial;
    unscheduleUpdate();
}

void ArmatureDisplay::addListener(ArmatureEvent event, Listener listener) {
    m_listeners.emplace_back(event, std::move(listener));
}

void ArmatureDisplay::dispose() {
    stop();
    // `draw` loops over the skin, so an empty one draws nothing.
    m_skin.clear();
    m_listeners.clear();
}

// A display that is moved to another parent loses its timers on the way.
void ArmatureDisplay::onEnter() {
    Node::onEnter();
    if (m_playing) scheduleUpdate();
}

void ArmatureDisplay::update(float seconds) {
    if (!m_playing) return;
    // The flag is set before the listeners run. If one of them starts another animation, that one
    // reports its own start in the next update.
    if (!std::exchange(m_started, true) && !dispatch(ArmatureEvent::kStart)) return;

    const float duration = m_animation->duration;
    m_time += seconds;
    if (m_time + kTimeTolerance < duration) return;

    // One pass at most ends in a frame, so that a long stall brings no burst of events.
    const bool wasLast = m_passesLeft != kForever && --m_passesLeft == 0;
    // With a duration of 1, a time of 3.4 counts as one pass and goes on from 0.4. A time that
    // falls short of the end by less than the tolerance is raised to it first and wraps to 0;
    // otherwise the same pass would end twice. A duration of 0 must not reach `fmod`.
    m_time = wasLast || duration <= 0 ? duration : std::fmod(std::max(m_time, duration), duration);
    // Stops before the events go out, so a listener finds the display idle, and a `play` from it
    // is not undone afterwards.
    if (wasLast) stop();
    if (dispatch(ArmatureEvent::kLoopComplete) && wasLast) dispatch(ArmatureEvent::kComplete);
}

bool ArmatureDisplay::dispatch(ArmatureEvent event) {
    const std::uint64_t serial = m_playSerial;
    // Goes through a copy, since a listener may add others or clear the list. The rest of the copy
    // is still called after one of them stops the display.
    for (const auto& [wanted, listener] : std::vector(m_listeners)) {
        if (wanted == event) listener(event);
    }
    return serial == m_playSerial;
}

float ArmatureDisplay::poseTime() const {
    if (!m_animation || m_animation->frameRate <= 0) return m_time;
    const float rate = m_animation->frameRate;
    // A time that the steps of the clock bring to a frame's start, to a float's rounding, is in that frame.
    const float frame = std::floor(m_time * rate + kTimeTolerance * rate);
    // At 24 frames a second a time of 0.1 lies in frame 2, which gives 2 / 24, about 0.083.
    return std::min(frame / rate, m_animation->duration);
}

// Each bone builds on its parent's finished pose, so parents must come before their children in
// the armature. `poses.size()` is the index of the bone at hand. Roots start from a flip, because
// skeleton space has y down and the node y up.
std::vector<Transform> ArmatureDisplay::poseBones() const {
    constexpr Transform kUpright = Transform::scaling(1, -1);
    const float time = poseTime();
    std::vector<Transform> poses;
    poses.reserve(m_armature->bones.size());
    for (const skeleton::Bone& bone : m_armature->bones) {
        const auto placement =
            m_animation ? animated(bone.placement, m_animation->bones[poses.size()], time) : bone.placement;
        poses.push_back((bone.parent ? poses[*bone.parent] : kUpright) * placement.toTransform());
    }
    return poses;
}

std::optional<Vec2> ArmatureDisplay::getBonePosition(const std::string& bone) const {
    const auto found = std::ranges::find(m_armature->bones, bone, &skeleton::Bone::name);
    if (found == m_armature->bones.end()) return std::nullopt;
    return poseBones()[static_cast<std::size_t>(found - m_armature->bones.begin())].apply(Vec2());
}

void ArmatureDisplay::draw(Renderer& renderer, const DrawState& state) {
    static const skeleton::SlotTracks kStill;
    const std::vector<Transform> bones = poseBones();
    const float time = poseTime();
    for (std::size_t index = 0; index < m_skin.size(); ++index) {
        const skeleton::Slot& slot = m_armature->slots[index];
        const skeleton::SlotTracks& tracks = m_animation ? m_animation->slots[index] : kStill;
        const float shown =
            tracks.shownPicture.sample(time + kTimeTolerance, {static_cast<float>(slot.shownPicture)})[0];
        const auto [red, green, blue, alpha] = tracks.tint.sample(time, slot.tint);
        // A slot with two pictures draws for 0 and 1; -1 or 2 shows nothing.
        if (shown < 0 || shown >= static_cast<float>(m_skin[index].size()) || alpha <= 0) continue;

        const Picture& picture = m_skin[index][static_cast<std::size_t>(shown)];
        const Rect whole({}, picture.frame.size);
        const auto quad = picture.frame.quad(whole, whole);
        if (!quad) continue;
        // Applied from right to left: picture to bone, bone to node, node to what the renderer
        // draws in.
        renderer.drawQuad({picture.frame.texture, slot.additive ? blend::kAdditive : blend::kNormal}, *quad,
                          state.transform * bones[slot.bone] * picture.transform,
                          state.color * ColorF{red, green, blue, alpha});
    }
}

}  // namespace engine
