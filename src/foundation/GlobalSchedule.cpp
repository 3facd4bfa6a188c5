/*
 * Ties one scheduler entry to the lifetime of one object: constructing it registers the timer,
 * destroying it removes the timer, and each tick goes to the callback if one is set.
 */
#include "foundation/GlobalSchedule.h"

#include "engine/Scheduler.h"

namespace {

constexpr char kTimerKey[] = "GlobalSchedule";

}  // namespace

std::unique_ptr<GlobalSchedule> GlobalSchedule::m_pSchedule;

GlobalSchedule::GlobalSchedule(float interval, float delay) {
    engine::scheduler().schedule(kTimerKey, interval, &globalUpdate, delay);
}

GlobalSchedule::~GlobalSchedule() {
    engine::scheduler().unschedule(kTimerKey);
}

void GlobalSchedule::start(float interval, float delay) {
    // The old object must go first. Its destructor unschedules the shared key, so destroying it
    // after the new one is made would remove the new timer.
    stop();
    m_pSchedule.reset(new GlobalSchedule(interval, delay));
}

void GlobalSchedule::stop() {
    m_pSchedule.reset();
}

void GlobalSchedule::pause() {
    engine::scheduler().setPaused(kTimerKey, true);
}

void GlobalSchedule::resume() {
    engine::scheduler().setPaused(kTimerKey, false);
}

void GlobalSchedule::globalUpdate(float elapsed) {
    if (m_callBack) m_callBack(elapsed);
}
