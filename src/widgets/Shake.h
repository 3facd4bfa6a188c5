// An action that jitters a node, harder and harder, and then puts it back. The node that runs it owns it.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

class Shake : public engine::Action {
public:
    /// A strength is the largest displacement.
    static Shake* create(float duration, float strength);
    static Shake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    engine::Vec2 m_initialPos;
    float m_strengthX = 0;
    float m_strengthY = 0;
};
