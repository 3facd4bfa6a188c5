// An action that sweeps a radial progress timer and reports where on the circle the sweep has got to. The node that
// runs it owns it.
#pragma once

#include <functional>
#include <utility>

#include "engine/Action.h"
#include "engine/Geometry.h"

class CirProgressFromTo : public engine::Action {
public:
    /// `progress` goes from 0 to 1. `tip` is in the timer's space; it starts at the top and turns clockwise.
    using CallBack = std::function<void(engine::Node* timer, float percentage, float progress, engine::Vec2 tip)>;

    static CirProgressFromTo* create(float duration, float fromPercent, float toPercent);
    CirProgressFromTo(float duration, float fromPercent, float toPercent);

    void setCallBack(CallBack callBack) { m_callBack = std::move(callBack); }

    /// Neither carries the callback over.
    CirProgressFromTo* clone() const { return create(getDuration(), m_from, m_to); }
    CirProgressFromTo* reverse() const { return create(getDuration(), m_to, m_from); }

    void update(float progress) override;

private:
    float m_from;
    float m_to;
    CallBack m_callBack;
};
