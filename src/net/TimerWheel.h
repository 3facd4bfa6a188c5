// The process's one hierarchical timing wheel, in ticks of 10 ms. Arming and stopping take constant time. The server
// core's cron turns it; objects use it through `CDWTimerEvent`.
#pragma once

#include <cstdint>

namespace net {

struct TimerWheel;
struct WheelEntry;

/// Returns a negative number to release the entry, 0 to run again after its period, or the milliseconds until then.
using WheelCallback = int (*)(void* argument);

/// Starts the wheel at the present time. Entries left from an earlier start keep the time that they had left.
TimerWheel* dwInitTimerSystem();
/// Nothing is armed or run until the next start; entries can still be deleted.
void dwExitTimerSystem();

/// Null while the wheel is not started, and when memory runs out.
WheelEntry* dwCreateTimeEvent(int id, std::uint64_t milliseconds, WheelCallback callback, void* argument);
/// Any entry but the one whose callback is running; null is ignored.
int dwDeleteTimeEvent(WheelEntry* entry);
void dwSetTimerID(WheelEntry* entry, int id);
int dwGetTimerID(const WheelEntry* entry);

/// Runs every entry whose tick has come, earliest first.
void dwProcessTimerEvents();

}  // namespace net
