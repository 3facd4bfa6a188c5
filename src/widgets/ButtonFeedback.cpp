/*
 * Turns touch phases into tint, scale and click. ShowPress does the visible part, ButtonReleased
 * adds the sound and reports the release, and RequestReleased also asks whether the intention may
 * begin.
 */
#include "widgets/ButtonFeedback.h"

#include "engine/Actions.h"
#include "engine/Node.h"
#include "room/overlays/LandlordAudioMusic.h"

using engine::TouchPhase;

namespace {

constexpr int kScalingTag = 0xFEED;

float SecondsFor(const Feedback::Scaling& scaling, TouchPhase phase) {
    if (phase == TouchPhase::kBegan) return scaling.pressSeconds;
    return phase == TouchPhase::kCancelled ? scaling.cancelSeconds : scaling.releaseSeconds;
}

}  // namespace

bool ButtonReleased(engine::Node* sender, TouchPhase phase, const Feedback& feedback) {
    ShowPress(sender, phase, feedback);
    if (phase != TouchPhase::kEnded) return false;
    if (feedback.clicks) PlayButtonClick();
    return true;
}

bool RequestReleased(engine::Node* sender, TouchPhase phase, const Feedback& feedback, Intention intention) {
    // The order matters: the intention is begun only on a release, not on the press or a cancelled
    // touch.
    return ButtonReleased(sender, phase, feedback) && BeginIntention(intention);
}

void ShowPress(engine::Node* node, TouchPhase phase, const Feedback& feedback) {
    if (!node || phase == TouchPhase::kMoved) return;
    const bool pressed = phase == TouchPhase::kBegan;
    if (feedback.colors) node->setColor(pressed ? feedback.colors->pressed : feedback.colors->resting);
    if (!feedback.scaling) return;

    // After a quick tap the growing would outlast the shrinking, and leave the button large.
    node->stopActionByTag(kScalingTag);
    // Release and cancel both go back to the resting scale: kScale.RestingAt(0.8F) grows to 1.05
    // and returns to 0.8, not to 1.
    const float scale = pressed ? feedback.scaling->pressed : feedback.restingScale;
    node->runAction(engine::act::scaleTo(SecondsFor(*feedback.scaling, phase), scale)->setTag(kScalingTag));
}

void PlayButtonClick() {
    CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kClick);
}
