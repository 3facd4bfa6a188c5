// An action that drops a node straight down, ever faster, and stops it at a given depth. The node that runs it owns it.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

class FreeFallBy : public engine::Action {
public:
    /// A fall has a negative y; x is never applied.
    static FreeFallBy* create(engine::Vec2 offset);
    bool initWithOffset(engine::Vec2 offset);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

    /// Whether the node is at or below its goal. An action that is not running is done.
    bool isDone() const;
    FreeFallBy* reverse() const { return create(-m_offset); }
    /// The action itself: it may be run again.
    FreeFallBy* copyWithZone(void* = nullptr) { return this; }

private:
    float m_fallTime = 0;
    engine::Vec2 m_offset;
    engine::Vec2 m_startPos;
    engine::Vec2 m_endPos;
};
