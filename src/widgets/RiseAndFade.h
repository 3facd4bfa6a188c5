// The way a number floats off the screen.
#pragma once

#include "engine/Actions.h"

inline constexpr int kDefaultRise = 100;

/// Rises for two seconds; meanwhile fades in, stays, fades out and removes the node.
inline engine::Action* RiseAndFade(int distance, float staySeconds) {
    using namespace engine::act;
    return spawn(moveBy(2, {0, distance}), sequence(fadeIn(0.3F), delay(staySeconds), fadeOut(0.2F), removeSelf()));
}
