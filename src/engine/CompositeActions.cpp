// The actions that run other actions: sequences, spawns, repeats and easings.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/Actions.h"

namespace engine::act {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& actions) {
        for (Action* action : actions) {
            if (action) m_actions.emplace_back(action);
        }
    }

    void update(float progress) override { seek(progress * getDuration()); }

    void stop() override {
        ++m_stops;
        for (Action* action : m_actions) finish(action);
        Action::stop();
    }

protected:
    /// Past its end every member completes, whatever the rounding of their durations.
    double snapToEnd(double seconds) const { return isOverAt(seconds) ? kEndless : seconds; }

    /// Runs a member's code. False when that stopped this action, which must then touch nothing more.
    template <typename Function>
    bool survives(Function function) {
        const int stops = m_stops;
        function();
        return stops == m_stops;
    }

    /// Moves a member on, starting it if need be. True when it has ended and this action goes on.
    bool completes(Action* action, double seconds) {
        if (!action->getTarget()) action->startWithTarget(getTarget());
        if (!survives([&] { action->seek(seconds); }) || !action->isOverAt(seconds)) return false;
        finish(action);
        return true;
    }

    static void finish(Action* action) {
        if (action->getTarget()) action->stop();
    }

    std::vector<Ref<Action>> m_actions;

private:
    int m_stops = 0;
};

/// Runs its members in turn, `rounds` times over.
class Chain : public Composite {
public:
    Chain(const std::vector<Action*>& actions, double rounds) : Composite(actions), m_rounds(rounds) {
        for (const Action* action : m_actions) m_roundSeconds += action->getDuration();
        setDuration(std::isinf(rounds) ? kEndless : static_cast<float>(m_roundSeconds * rounds));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        m_round = 0;
        m_current = 0;
        m_currentStart = 0;
        // A member that reads the node does so now, as it would on its own.
        if (!m_actions.empty()) m_actions.front()->startWithTarget(target);
    }

    void seek(double seconds) override {
        seconds = snapToEnd(seconds);
        while (m_round < m_rounds && !m_actions.empty()) {
            Action* action = m_actions[m_current];
            if (!completes(action, seconds - m_currentStart)) return;
            m_currentStart += action->getDuration();
            if (++m_current < m_actions.size()) continue;
            m_current = 0;
            ++m_round;
            // An endless loop of instant actions goes round once a frame.
            if (m_roundSeconds == 0 && std::isinf(m_rounds)) return;
        }
    }

private:
    double m_rounds;
    double m_roundSeconds = 0;
    int m_round = 0;
    std::size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn : public Composite {
public:
    explicit Spawn(const std::vector<Action*>& actions) : Composite(actions) {
        for (const Action* action : m_actions) setDuration(std::max(getDuration(), action->getDuration()));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (Action* action : m_actions) action->startWithTarget(target);
    }

    void seek(double seconds) override {
        forEachRunning([&](Action* action) { completes(action, snapToEnd(seconds)); });
    }

    /// Reached through an easing, whose overshoot the members that last to the end take part in.
    void update(float progress) override {
        forEachRunning([&](Action* action) {
            if (action->getDuration() == getDuration()) {
                action->update(progress);
            } else {
                completes(action, progress * getDuration());
            }
        });
    }

private:
    template <typename Function>
    void forEachRunning(Function function) {
        for (Action* action : m_actions) {
            if (action->getTarget() && !survives([&] { function(action); })) return;
        }
    }
};

class Ease : public Spawn {
public:
    Ease(Action* action, std::function<float(float)> curve) : Spawn({action}), m_curve(std::move(curve)) {}

    void seek(double seconds) override { Action::seek(seconds); }
    void update(float progress) override { Spawn::update(progress == 1 ? 1 : m_curve(progress)); }

private:
    std::function<float(float)> m_curve;
};

// Each family of easings is given by its "in" curve.
using Curve = float (*)(float);

float sine(float time) {
    return 1 - std::cos(time * std::numbers::pi_v<float> / 2);
}

float back(float time) {
    constexpr float kOvershoot = 1.70158F;  // Swings a tenth of the way beyond the end.
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

float exponential(float time) {
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

auto out(Curve in) {
    return [in](float time) { return 1 - in(1 - time); };
}

auto inOut(Curve in) {
    return [in](float time) { return time < 0.5F ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2; };
}

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
    return make<Chain>(actions, 1);
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Spawn>(actions);
}

Action* repeat(Action* action, int times) {
    return make<Chain>(std::vector{action}, times);
}

Action* forever(Action* action) {
    return make<Chain>(std::vector{action}, kEndless);
}

Action* after(float seconds, Step step) {
    return sequence(delay(seconds), step.action);
}

Action* ease(Action* action, std::function<float(float)> curve) {
    return make<Ease>(action, std::move(curve));
}

Action* easeIn(Action* action, float rate) {
    return ease(action, [rate](float time) { return std::pow(std::max(time, 0.0F), rate); });
}

Action* easeOut(Action* action, float rate) {
    return easeIn(action, 1 / rate);
}

Action* easeSineIn(Action* action) {
    return ease(action, sine);
}

Action* easeSineOut(Action* action) {
    return ease(action, out(sine));
}

Action* easeSineInOut(Action* action) {
    return ease(action, inOut(sine));
}

Action* easeBackIn(Action* action) {
    return ease(action, back);
}

Action* easeBackOut(Action* action) {
    return ease(action, out(back));
}

Action* easeBackInOut(Action* action) {
    return ease(action, inOut(back));
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponential);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, out(exponential));
}

Action* easeExponentialInOut(Action* action) {
    return ease(action, inOut(exponential));
}

}  // namespace engine::act
