// The ready-made actions. Durations are in seconds and come first:
//
//     using namespace engine::act;
//     card->runAction(sequence(delay(0.2F), easeBackOut(moveTo(0.3F, seat)), [this] { ShowButtons(); }));
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/SpriteFrame.h"

namespace engine::act {

// At once

/// An empty function does nothing.
Action* call(std::function<void()> function);
Action* callWithTarget(std::function<void(Node*)> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

// Over time

Action* delay(float seconds);
/// A move that starts takes the node over from any earlier move.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// The fades start from the node's opacity at that moment.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
/// Hides and shows the node that many times, and leaves it as it was.
Action* blink(float seconds, int times);
/// Turns the node about its vertical axis (`Node::setOrbitAngle`).
Action* orbit(float seconds, float startDegrees, float deltaDegrees);
/// Shows the frames in turn on a sprite. With `restore` the sprite gets its own picture back at the end.
Action* animate(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore = false);
/// Drives the percentage of a `ProgressTimer`.
Action* progressFromTo(float seconds, float fromPercent, float toPercent);
/// Calls the function every frame with the progress from 0 to 1.
Action* tween(float seconds, std::function<void(float progress)> function);

// Combining. A step is an action or a function to call; null steps are left out.

struct Step {
    Step(Action* step) : action(step) {}
    template <std::invocable Function>
    Step(Function function) : action(call(std::move(function))) {}

    Action* action;
};

/// One after the other; time left over from one step goes to the next.
Action* sequence(const std::vector<Action*>& actions);
/// All together, until the longest ends.
Action* spawn(const std::vector<Action*>& actions);

template <std::convertible_to<Step>... Steps>
Action* sequence(Steps... steps) {
    return sequence(std::vector<Action*>{Step(std::move(steps)).action...});
}
template <std::convertible_to<Step>... Steps>
Action* spawn(Steps... steps) {
    return spawn(std::vector<Action*>{Step(std::move(steps)).action...});
}

Action* repeat(Action* action, int times);
Action* forever(Action* action);
/// A delay, then the step.
Action* after(float seconds, Step step);

// Easing

/// Runs the action along a curve that maps 0 to 0 and 1 to 1.
Action* ease(Action* action, std::function<float(float)> curve);
/// The progress to the power `rate`.
Action* easeIn(Action* action, float rate);
/// The progress to the power 1 / `rate`.
Action* easeOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);

}  // namespace engine::act
