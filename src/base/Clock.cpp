/*
 * Reads the system and steady clocks in microseconds, or two stored numbers while a `ManualClock`
 * exists. The coarser functions divide those readings, so they follow the same switch.
 * `ReadWorkClocks` goes round it and asks the real clocks.
 */
#include "base/Clock.h"

#include <atomic>

namespace base {
namespace {

constexpr std::int64_t kMicrosPerMilli = 1'000;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;

std::atomic<bool> s_manual = false;
std::atomic<std::int64_t> s_manualWall = 0;
std::atomic<std::int64_t> s_manualTicks = 0;

template <typename SystemClock>
std::int64_t ReadMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::time_t WallSeconds() {
    return WallMicroseconds() / kMicrosPerSecond;
}

std::int64_t WallMilliseconds() {
    return WallMicroseconds() / kMicrosPerMilli;
}

std::int64_t WallMicroseconds() {
    return s_manual ? s_manualWall.load() : ReadMicroseconds<std::chrono::system_clock>();
}

std::int64_t TickMilliseconds() {
    return TickMicroseconds() / kMicrosPerMilli;
}

std::int64_t TickMicroseconds() {
    return s_manual ? s_manualTicks.load() : ReadMicroseconds<std::chrono::steady_clock>();
}

WorkTime ReadWorkClocks() {
    std::timespec cpu{};
    // This clock counts for the calling thread alone, so two readings can be subtracted only if
    // one thread took both.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {.wall = std::chrono::steady_clock::now().time_since_epoch(),
            .cpu = std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec)};
}

std::tm LocalTime(std::time_t when) {
    std::tm parts{};
    // `localtime_r` fills the caller's struct, where `localtime` may share one static buffer
    // between threads.
    localtime_r(&when, &parts);
    return parts;
}

ManualClock::ManualClock(std::time_t start) {
    // A fixed start keeps stepped runs repeatable; it is not 0, which callers use for "never".
    s_manualTicks = 1'000 * kMicrosPerSecond;
    SetWallSeconds(start);
    // Raised last, so a thread that sees the flag also finds both start values.
    s_manual = true;
}

ManualClock::~ManualClock() {
    s_manual = false;
}

void ManualClock::Advance(std::chrono::microseconds step) {
    s_manualWall += step.count();
    s_manualTicks += step.count();
}

void ManualClock::SetWallSeconds(std::time_t when) {
    s_manualWall = when * kMicrosPerSecond;
}

}  // namespace base
