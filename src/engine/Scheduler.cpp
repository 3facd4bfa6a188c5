/*
 * Counts keyed timers down by the seconds of each step and calls those that are due, and queues
 * functions that other threads post. Callbacks may change the timer list during a walk, so the
 * walk uses a copy and passes over timers flagged as removed. The lock guards only the posted
 * functions, not the timers.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"

namespace engine {

struct Timers::Timer {
    std::string key;
    TimerCallback callback;
    std::uint64_t startFrame = 0;
    float interval = 0;
    double remaining = 0;
    bool once = false;
    bool paused = false;
    bool removed = false;
};

void Timers::schedule(std::string key, float interval, TimerCallback callback, float delay) {
    Timer& timer = add(std::move(key), std::move(callback));
    timer.interval = interval;
    timer.remaining = delay > 0 ? delay : interval;
}

void Timers::scheduleOnce(std::string key, float delay, TimerCallback callback) {
    Timer& timer = add(std::move(key), std::move(callback));
    timer.interval = delay;
    timer.remaining = delay;
    timer.once = true;
}

void Timers::unschedule(std::string_view key) {
    if (Timer* timer = find(key)) remove(*timer);
}

void Timers::unscheduleAll() {
    // The flag stops timers that a running advance still holds in its copy.
    for (const auto& timer : std::exchange(m_timers, {})) timer->removed = true;
}

void Timers::setPaused(std::string_view key, bool paused) {
    if (Timer* timer = find(key)) timer->paused = paused;
}

bool Timers::isScheduled(std::string_view key) const {
    return find(key) != nullptr;
}

void Timers::advance(float seconds) {
    const std::uint64_t frame = director().getFrameCount();
    // The copy keeps a timer alive while its own callback removes it.
    for (const auto& timer : std::vector(m_timers)) {
        if (timer->startFrame != frame && !timer->paused) advance(*timer, seconds);
    }
}

void Timers::advance(Timer& timer, float seconds) {
    timer.remaining -= seconds;
    // A long step catches up: with interval 0.1 and a step of 0.25, remaining goes from -0.15 to
    // -0.05 to 0.05, which makes two calls.
    while (timer.remaining <= kTimeTolerance && !timer.removed && !timer.paused) {
        // Removed before its call, so that the callback can set the same key anew.
        if (timer.once) remove(timer);
        // Adding 0 would never end the loop, so such a timer gets one call a step.
        if (timer.interval <= 0) {
            timer.callback(seconds);
            return;
        }
        timer.remaining += timer.interval;
        timer.callback(timer.interval);
    }
}

Timers::Timer& Timers::add(std::string key, TimerCallback callback) {
    unschedule(key);
    Timer timer{.key = std::move(key), .callback = std::move(callback), .startFrame = director().getFrameCount()};
    return *m_timers.emplace_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::remove(Timer& timer) {
    timer.removed = true;
    m_timers.erase(std::ranges::find(m_timers, &timer, [](const auto& held) { return held.get(); }));
}

Timers::Timer* Timers::find(std::string_view key) const {
    if (key.empty()) return nullptr;
    const auto found = std::ranges::find_if(m_timers, [key](const auto& timer) { return timer->key == key; });
    return found == m_timers.end() ? nullptr : found->get();
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPosted() {
    // The lock is released before the first call, so a function may post another, which waits for
    // the next run.
    for (const auto& function : takePosted()) function();
}

void Scheduler::clear() {
    unscheduleAll();
    takePosted();
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_posted, {});
}

}  // namespace engine
