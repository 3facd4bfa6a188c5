/*
 * Keeps timers in circular lists hung on the slots of a 256-tick ring and four coarser rings of 64
 * slots, and runs those that are due. Creating an entry files it by its distance from the current
 * tick. Processing then advances one tick at a time, first bringing far entries closer, then
 * running the current near slot. The single wheel must be started before it accepts entries, and
 * it counts an entry until that is deleted, even while its callback runs.
 */
#include "net/TimerWheel.h"

#include <algorithm>
#include <array>
#include <new>

#include "base/Clock.h"
#include "net/Result.h"

namespace net {

/// A link of a circular list. Each slot of the wheel is a link too, and stands for both ends of its list.
struct WheelLink {
    WheelLink() = default;
    WheelLink(const WheelLink&) = delete;
    WheelLink& operator=(const WheelLink&) = delete;

    bool Alone() const { return next == this; }

    void Unlink() {
        previous->next = next;
        next->previous = previous;
        // Pointing at itself again makes a second unlink harmless, as when Run deletes an entry
        // that TakeFirst has already taken out.
        previous = next = this;
    }

    // Links in at the tail, so entries of one slot run in the order in which they were placed.
    void Append(WheelLink& link) {
        link.previous = previous;
        link.next = this;
        previous->next = &link;
        previous = &link;
    }

    WheelLink* previous = this;
    WheelLink* next = this;
};

struct WheelEntry : WheelLink {
    int id = 0;
    std::int64_t expiry = 0;
    std::int64_t period = 0;
    WheelCallback callback = nullptr;
    void* argument = nullptr;
};

struct TimerWheel {
    static constexpr int kNearBits = 8;
    static constexpr int kFarBits = 6;
    static constexpr int kFarLevels = 4;

    /// One slot for each of the next 256 ticks.
    std::array<WheelLink, 1 << kNearBits> near;
    /// A slot of each level spans a whole turn of the level below.
    std::array<std::array<WheelLink, 1 << kFarBits>, kFarLevels> far;
    /// The first tick that has not been processed.
    std::int64_t currentTick = 0;
    int entryCount = 0;
    bool running = false;
};

namespace {

constexpr int kMillisecondsPerTick = 10;

/// Never destroyed: timers inside static objects are stopped after `main` has returned.
TimerWheel& Wheel() {
    static TimerWheel& wheel = *new TimerWheel;
    return wheel;
}

std::int64_t NowTick() {
    return base::TickMilliseconds() / kMillisecondsPerTick;
}

// Gives 8, 14, 20 and 26 for the four levels; level 4 gives 32, the limit of the whole wheel.
constexpr int ShiftOf(int farLevel) {
    return TimerWheel::kNearBits + farLevel * TimerWheel::kFarBits;
}

WheelLink& NearSlot(TimerWheel& wheel, std::int64_t tick) {
    return wheel.near[tick % wheel.near.size()];
}

WheelLink& FarSlot(TimerWheel& wheel, int level, std::int64_t tick) {
    return wheel.far[level][(tick >> ShiftOf(level)) % wheel.far[level].size()];
}

// An overdue entry goes to the current tick, and one beyond the wheel's reach is parked at the
// longest distance; its expiry is kept, so a later cascade files it again. For example, at tick
// 1000 an expiry of 1300 is 300 ticks away and goes to level 0, slot 1300 >> 8 = 5. At tick 1280
// that slot is cascaded, and the entry, now 20 ticks away, moves to near slot 20.
void Place(TimerWheel& wheel, WheelEntry& entry) {
    constexpr std::int64_t kLongestDistance = (std::int64_t{1} << ShiftOf(TimerWheel::kFarLevels)) - 1;
    const std::int64_t distance = std::clamp<std::int64_t>(entry.expiry - wheel.currentTick, 0, kLongestDistance);
    const std::int64_t tick = wheel.currentTick + distance;
    if (distance >> ShiftOf(0) == 0) return NearSlot(wheel, tick).Append(entry);

    int level = 0;
    while (distance >> ShiftOf(level + 1) != 0) ++level;
    FarSlot(wheel, level, tick).Append(entry);
}

WheelEntry* TakeFirst(WheelLink& list) {
    if (list.Alone()) return nullptr;
    auto* entry = static_cast<WheelEntry*>(list.next);
    entry->Unlink();
    return entry;
}

void MoveAll(WheelLink& from, WheelLink& to) {
    while (WheelEntry* entry = TakeFirst(from)) to.Append(*entry);
}

/// Each time a level completes a turn, the next slot of the level above is spread over the levels below.
void Cascade(TimerWheel& wheel) {
    for (int level = 0; level < TimerWheel::kFarLevels; ++level) {
        // A tick that is no multiple of this level's span is none of a higher level's either, so
        // the climb can end. Tick 16384 is a multiple of 256 and of 16384 but not of 1048576, so
        // it empties one slot each of levels 0 and 1.
        if (wheel.currentTick % (std::int64_t{1} << ShiftOf(level)) != 0) return;
        WheelLink moving;
        MoveAll(FarSlot(wheel, level, wheel.currentTick), moving);
        while (WheelEntry* entry = TakeFirst(moving)) Place(wheel, *entry);
    }
}

void Run(TimerWheel& wheel, WheelEntry* entry) {
    const int result = entry->callback(entry->argument);
    if (result < 0) {
        dwDeleteTimeEvent(entry);
        return;
    }
    // The delay counts from the end of the callback, so a late run pushes later ones back instead
    // of causing a burst. A result of 25 ms becomes 2 ticks.
    entry->expiry = NowTick() + (result == 0 ? entry->period : result / kMillisecondsPerTick);
    Place(wheel, *entry);
}

}  // namespace

TimerWheel* dwInitTimerSystem() {
    TimerWheel& wheel = Wheel();
    WheelLink leftOver;
    // Slots depend on the current tick, so all entries are taken out before it changes and are
    // filed again afterwards. If the wheel stood at tick 500 and restarts at 900, an expiry of 530
    // becomes 930, still 30 ticks ahead.
    for (WheelLink& slot : wheel.near) MoveAll(slot, leftOver);
    for (auto& level : wheel.far) {
        for (WheelLink& slot : level) MoveAll(slot, leftOver);
    }

    const std::int64_t jump = NowTick() - wheel.currentTick;
    wheel.currentTick += jump;
    while (WheelEntry* entry = TakeFirst(leftOver)) {
        entry->expiry += jump;
        Place(wheel, *entry);
    }
    wheel.running = true;
    return &wheel;
}

void dwExitTimerSystem() {
    Wheel().running = false;
}

WheelEntry* dwCreateTimeEvent(int id, std::uint64_t milliseconds, WheelCallback callback, void* argument) {
    TimerWheel& wheel = Wheel();
    WheelEntry* entry = wheel.running ? new (std::nothrow) WheelEntry : nullptr;
    if (!entry) return nullptr;
    entry->id = id;
    // Rounds down to whole ticks: 25 ms gives 2, and less than 10 ms gives 0, which makes the
    // entry due at once.
    entry->period = static_cast<std::int64_t>(milliseconds / kMillisecondsPerTick);
    entry->expiry = NowTick() + entry->period;
    entry->callback = callback;
    entry->argument = argument;
    ++wheel.entryCount;
    Place(wheel, *entry);
    return entry;
}

int dwDeleteTimeEvent(WheelEntry* entry) {
    if (!entry) return kOk;
    entry->Unlink();
    --Wheel().entryCount;
    delete entry;
    return kOk;
}

void dwSetTimerID(WheelEntry* entry, int id) {
    if (entry) entry->id = id;
}

int dwGetTimerID(const WheelEntry* entry) {
    return entry ? entry->id : 0;
}

void dwProcessTimerEvents() {
    TimerWheel& wheel = Wheel();
    const std::int64_t now = NowTick();
    // The end is fixed beforehand, so entries that keep rearming with no delay can't hold the
    // loop. A callback that stops the wheel ends it after the present tick's entries.
    while (wheel.running && wheel.currentTick <= now) {
        if (wheel.entryCount == 0) wheel.currentTick = now;  // An empty wheel catches up on a long sleep in one step.
        Cascade(wheel);
        WheelLink due;
        // The due entries move to a list of their own because a callback may arm an entry for 256
        // ticks after this one, which shares the slot and must wait a turn. A due entry that a
        // callback deletes just unlinks itself from this list.
        MoveAll(NearSlot(wheel, wheel.currentTick), due);
        // Advancing before the callbacks run puts an entry armed without delay into the next
        // tick's slot, not the one just emptied.
        ++wheel.currentTick;
        while (WheelEntry* entry = TakeFirst(due)) Run(wheel, entry);
    }
}

}  // namespace net
