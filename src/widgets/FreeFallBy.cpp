/*
 * Moves a node down by a distance that grows with the square of the summed progress, and ends the
 * action once the goal is passed. startWithTarget resets the sum and both positions, so one action
 * can run again.
 */
#include "widgets/FreeFallBy.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace {

constexpr double kGravity = 30;
constexpr double kSecondsPerFallUnit = 0.1;

}  // namespace

FreeFallBy* FreeFallBy::create(engine::Vec2 offset) {
    auto* fall = engine::make<FreeFallBy>();
    return fall->initWithOffset(offset) ? fall : nullptr;
}

bool FreeFallBy::initWithOffset(engine::Vec2 offset) {
    // An offset of -240 gives the root of 480 / 30, which is 4, and so 0.4 seconds.
    setDuration(static_cast<float>(kSecondsPerFallUnit * std::sqrt(std::abs(offset.y) * 2 / kGravity)));
    m_offset = offset;
    return true;
}

void FreeFallBy::startWithTarget(engine::Node* target) {
    Action::startWithTarget(target);
    m_fallTime = 0;
    m_startPos = target->getPosition();
    m_endPos = m_startPos + m_offset;
}

void FreeFallBy::update(float progress) {
    // Summing the progress makes the fall speed up with each frame.
    m_fallTime += progress;
    engine::Node* target = getTarget();
    if (!target) return;

    const auto y = static_cast<float>(m_startPos.y - kGravity / 2 * m_fallTime * m_fallTime);
    // The last step may overshoot, so y is held at the goal.
    target->setPosition(m_startPos.x, std::max(y, m_endPos.y));
    if (y < m_endPos.y) target->stopAction(this);
}

bool FreeFallBy::isDone() const {
    return !getTarget() || getTarget()->getPositionY() <= m_endPos.y;
}
