#include "foundation/CirProgressFromTo.h"

#include <cmath>

#include "engine/ProgressTimer.h"

CirProgressFromTo* CirProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return engine::make<CirProgressFromTo>(duration, fromPercent, toPercent);
}

CirProgressFromTo::CirProgressFromTo(float duration, float fromPercent, float toPercent)
    : Action(duration), m_from(fromPercent), m_to(toPercent) {}

void CirProgressFromTo::update(float progress) {
    auto* timer = dynamic_cast<engine::ProgressTimer*>(getTarget());
    if (!timer) return;
    const float percentage = m_from + (m_to - m_from) * progress;
    timer->setPercentage(percentage);
    if (!m_callBack) return;

    constexpr double kRadiansPerPercent = 6.28 / 100;
    const auto angle = static_cast<float>(percentage * kRadiansPerPercent);
    const float radius = timer->getContentSize().width / 2;
    m_callBack(timer, percentage, progress, engine::Vec2(std::sin(angle) + 1, std::cos(angle) + 1) * radius);
}
