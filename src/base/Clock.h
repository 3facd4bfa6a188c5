// The one clock: every reading of time in the project goes through here, so that a test can step it by hand.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace base {

/// Time of day, counted from the Unix epoch. It jumps when the user sets the system's clock.
std::time_t WallSeconds();
std::int64_t WallMilliseconds();
std::int64_t WallMicroseconds();

/// Time from an arbitrary start that only ever goes forward.
std::int64_t TickMilliseconds();
std::int64_t TickMicroseconds();

/// What some work cost, by the real clocks, which a `ManualClock` does not stop. For measuring, never for behaviour.
struct WorkTime {
    std::chrono::nanoseconds wall{};
    std::chrono::nanoseconds cpu{};  ///< Of the calling thread.

    WorkTime operator+(const WorkTime& other) const { return {wall + other.wall, cpu + other.cpu}; }
    WorkTime operator-(const WorkTime& other) const { return {wall - other.wall, cpu - other.cpu}; }
};

/// Both real clocks now, from arbitrary starts: the difference of two readings is a `WorkTime`.
WorkTime ReadWorkClocks();

/// The calendar date and time in the local time zone.
std::tm LocalTime(std::time_t when = WallSeconds());

/// While one exists, time stands still except for its `Advance`. Owned by a test or a tool; one at a time.
class ManualClock {
public:
    /// Noon UTC on 15 June 2024.
    static constexpr std::time_t kDefaultStart = 1'718'452'800;

    explicit ManualClock(std::time_t start = kDefaultStart);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(std::chrono::microseconds step);

    /// Moves the time of day and leaves the ticks alone, as setting the system's clock does.
    void SetWallSeconds(std::time_t when);
};

}  // namespace base
