// Timers by key. Each node has its own; the director owns the scheduler for those that belong to no node.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Seconds by which a timer or an action may end early, so that three frames of 1/30 s complete 0.1 s.
inline constexpr float kTimeTolerance = 0.0005F;

/// A function that takes the seconds since its last call, or nothing.
class TimerCallback : public std::function<void(float)> {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function callback) : function(std::move(callback)) {}
    template <std::invocable Function>
    TimerCallback(Function callback) : function([call = std::move(callback)](float) mutable { call(); }) {}
};

/// A timer starts counting with the frame after the one that set it. Setting a key again replaces its timer; an empty
/// key never replaces anything. A callback may set or remove any timer, its own included.
class Timers {
public:
    /// Calls every `interval` seconds without drift, or every frame for 0. A `delay` replaces the first interval.
    void schedule(std::string key, float interval, TimerCallback callback, float delay = 0);
    void scheduleOnce(std::string key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    void setPaused(std::string_view key, bool paused);
    bool isScheduled(std::string_view key) const;
    bool isEmpty() const { return m_timers.empty(); }

    void advance(float seconds);

private:
    struct Timer;

    Timer& add(std::string key, TimerCallback callback);
    void advance(Timer& timer, float seconds);
    void remove(Timer& timer);
    Timer* find(std::string_view key) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
};

class Scheduler : public Timers {
public:
    /// Queues a function for the engine's thread, which runs it in its next step. Any thread may call this.
    void post(std::function<void()> function);

    void runPosted();
    void clear();

private:
    std::vector<std::function<void()>> takePosted();

    std::mutex m_mutex;
    std::vector<std::function<void()>> m_posted;
};

Scheduler& scheduler();

}  // namespace engine
