/*
 * Turns elapsed time into the progress that `update` receives: `step` adds to the time counted
 * since `startWithTarget`, and `seek` divides it by the duration.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Scheduler.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_elapsed = 0;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(float seconds) {
    m_elapsed += seconds;
    seek(m_elapsed);
}

void Action::seek(double seconds) {
    // A zero duration is over at once, so the division below never meets it.
    if (isOverAt(seconds)) {
        update(1);
    } else {
        update(static_cast<float>(std::max(seconds, 0.0) / m_duration));
    }
}

bool Action::isOverAt(double seconds) const {
    return m_duration == 0 || seconds >= m_duration - kTimeTolerance;
}

Action* Action::setTag(int tag) {
    m_tag = tag;
    return this;
}

}  // namespace engine
