// A touch, and the listener through which a node receives touches. The node owns its listeners.
#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// `kCancelled` ends a touch that must not act: it was dragged off, taken over, or its node was hidden.
enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

/// Locations are in world space.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Every callback is optional. A listener hears of each touch wherever it lands: `onBegan` does its own hit test.
struct TouchListener : RefCounted {
    /// True claims the touch; only then do the other three follow.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// The mouse wheel, in notches (y > 0 is away from the user). True keeps it from the nodes below.
    std::function<bool(Vec2 location, Vec2 notches)> onWheel;

    /// Whether a claimed touch is kept from the nodes below.
    bool swallows = true;
    bool enabled = true;
};

}  // namespace engine
