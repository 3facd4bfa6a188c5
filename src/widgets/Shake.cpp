/*
 * Moves a node about its starting point by random offsets that grow with the action's progress.
 * Each update starts from the position noted in startWithTarget, not from the last one, so the
 * offsets never add up and stop can restore the exact place.
 */
#include "widgets/Shake.h"

#include <cstdlib>

#include "engine/Node.h"

namespace {

float RandomWithin(float strength) {
    // The divisor is above RAND_MAX, keeping the fraction below 1; fractions of 0 and 0.75 at
    // strength 10 give -10 and 5.
    const double fraction = std::rand() / (RAND_MAX + 1.0);
    return static_cast<float>((fraction * 2 - 1) * strength);
}

}  // namespace

Shake* Shake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

Shake* Shake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* shake = engine::make<Shake>();
    return shake->initWithDuration(duration, strengthX, strengthY) ? shake : nullptr;
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    setDuration(duration);
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

void Shake::startWithTarget(engine::Node* target) {
    Action::startWithTarget(target);
    m_initialPos = target->getPosition();
}

void Shake::update(float progress) {
    const engine::Vec2 offset{RandomWithin(m_strengthX), RandomWithin(m_strengthY)};
    if (getTarget()) getTarget()->setPosition(m_initialPos + offset * progress);
}

void Shake::stop() {
    if (getTarget()) getTarget()->setPosition(m_initialPos);
    Action::stop();
}
