/*
 * Waits in epoll for ready descriptors, runs their handlers, then runs the time events that have
 * fallen due, pass after pass until told to stop. The table indexed by descriptor is the shared
 * state: registration keeps it in step with epoll, and dispatch finds the handlers in it. While
 * the others are bounded, descriptors are split over two epolls, the second nested in the first,
 * and the `favoured` flag names the one to use. Handlers may alter the loop while it runs, so
 * table entries and time events are looked up again after each handler call.
 */
#include "net/EventLoop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include "base/Clock.h"
#include "net/Result.h"

namespace net {
namespace {

using TimeEvent = aeEventLoop::TimeEvent;

bool Covers(const aeEventLoop* loop, int fd) {
    return fd >= 0 && fd < aeGetSetSize(loop);
}

/// What the loop's own epoll reports when the others' is ready; no descriptor has it.
constexpr int kOthersReady = -1;

int EpollOf(const aeEventLoop& loop, int fd) {
    return loop.othersEpollFd >= 0 && !loop.fileEvents[fd].favoured ? loop.othersEpollFd : loop.epollFd;
}

bool TellEpollIn(int epollFd, int fd, int oldMask, int newMask) {
    epoll_event event{};
    if (newMask & kReadable) event.events |= EPOLLIN;
    if (newMask & kWritable) event.events |= EPOLLOUT;
    event.data.fd = fd;
    // The masks decide the operation: 0 to 1 adds, 1 to 3 modifies, 3 to 0 deletes. `oldMask` must
    // match what this epoll holds, or the kernel refuses the call.
    const int operation = oldMask == kNoEvents ? EPOLL_CTL_ADD : newMask == kNoEvents ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
    return epoll_ctl(epollFd, operation, fd, &event) == 0;
}

bool TellEpoll(const aeEventLoop& loop, int fd, int oldMask, int newMask) {
    return TellEpollIn(EpollOf(loop, fd), fd, oldMask, newMask);
}

/// Moves a registered descriptor to the epoll that its standing now calls for.
bool Move(aeEventLoop& loop, int fd, int from) {
    const int mask = loop.fileEvents[fd].mask;
    const int to = EpollOf(loop, fd);
    if (mask == kNoEvents || from == to) return true;
    // Adding comes first, so that a refusal leaves the descriptor waiting where it was.
    if (!TellEpollIn(to, fd, kNoEvents, mask)) return false;
    TellEpollIn(from, fd, mask, kNoEvents);
    return true;
}

// With 5 and 9 registered, removing 9 steps `maxFd` down to 5; with none left it ends at -1.
// Resizing and the move between epolls rely on this bound.
void LowerMaxFd(aeEventLoop& loop) {
    while (loop.maxFd >= 0 && loop.fileEvents[loop.maxFd].mask == kNoEvents) --loop.maxFd;
}

int PollTimeout(const aeEventLoop& loop, int flags) {
    if (flags & kDontWait) return 0;
    if (!(flags & kTimeEvents) || loop.timeEvents.empty()) return kWaitForever;
    const std::int64_t due = std::ranges::min(loop.timeEvents, {}, &TimeEvent::dueMs).dueMs;
    const std::int64_t now = base::WallMilliseconds();
    if (now < loop.lastTimeMs) return 0;  // The clock was set back, which makes everything due.
    // An event due at 1500 gives 300 at time 1200, and 0 once overdue. The upper clamp keeps a
    // distant due time within the int that `epoll_wait` takes.
    return static_cast<int>(std::clamp<std::int64_t>(due - now, 0, std::numeric_limits<int>::max()));
}

// `fired` is a copy, because a handler may resize the loop's own array during the call.
int Dispatch(aeEventLoop* loop, epoll_event fired) {
    const int fd = fired.data.fd;
    int ready = kNoEvents;
    if (fired.events & EPOLLIN) ready |= kReadable;
    // epoll reports errors and hang-ups unasked. They count as writable, so a handler waiting to
    // write is run for them too.
    if (fired.events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) ready |= kWritable;

    // The table is read afresh each time, since a handler may have changed or resized it.
    int handled = 0;
    FileHandler alreadyRun = nullptr;
    if (ready & aeGetFileEvents(loop, fd) & kReadable) {
        alreadyRun = loop->fileEvents[fd].onReadable;
        alreadyRun(loop, fd, loop->fileEvents[fd].data, ready);
        ++handled;
    }
    // A handler registered for both directions runs once, having already received the full ready
    // mask. The mask test comes first because the read handler may have shrunk the table, and
    // indexing it would then be out of range.
    if ((ready & aeGetFileEvents(loop, fd) & kWritable) && loop->fileEvents[fd].onWritable != alreadyRun) {
        loop->fileEvents[fd].onWritable(loop, fd, loop->fileEvents[fd].data, ready);
        ++handled;
    }
    return handled;
}

int DispatchAll(aeEventLoop* loop, int count, bool* othersReady) {
    int handled = 0;
    // A failed wait passes -1 and runs nothing. The size is checked in each round because a
    // handler may shrink `fired` together with the set.
    for (int i = 0; i < count && i < aeGetSetSize(loop); ++i) {
        if (loop->fired[i].data.fd == kOthersReady) {
            *othersReady = true;
        } else {
            handled += Dispatch(loop, loop->fired[i]);
        }
    }
    return handled;
}

int ProcessFileEvents(aeEventLoop* loop, int timeoutMs) {
    bool othersReady = false;
    int handled =
        DispatchAll(loop, epoll_wait(loop->epollFd, loop->fired.data(), aeGetSetSize(loop), timeoutMs), &othersReady);
    // An epoll gives its ready descriptors from those that have waited longest, and puts those it gave behind the
    // rest: so the others take their turns.
    if (othersReady && loop->othersEpollFd >= 0) {
        // `fired` has one place per descriptor of the set, so a bound of 100 with a set of 64
        // takes 64.
        const int room = std::min(loop->mostOthersPerPass, aeGetSetSize(loop));
        handled += DispatchAll(loop, epoll_wait(loop->othersEpollFd, loop->fired.data(), room, 0), &othersReady);
    }
    return handled;
}

std::list<TimeEvent>::iterator FindTimeEvent(aeEventLoop& loop, std::int64_t id) {
    return std::ranges::find(loop.timeEvents, id, &TimeEvent::id);
}

int ProcessTimeEvents(aeEventLoop* loop) {
    std::int64_t now = base::WallMilliseconds();
    if (now < loop->lastTimeMs) {
        // After the clock is set back, old due times could lie far ahead, so events run early
        // rather than late.
        for (TimeEvent& event : loop->timeEvents) event.dueMs = 0;
    }
    loop->lastTimeMs = now;

    const std::uint64_t pass = ++loop->timePass;
    // The pass number lets an event run once per pass at most, even with a delay of 0. One created
    // by a handler in this pass carries the current number and waits for the next.
    const auto isDue = [&](const TimeEvent& event) { return event.dueMs <= now && event.lastPass < pass; };
    for (int handled = 0;; ++handled) {
        // The search restarts from the front because the last handler may have erased any event,
        // which would invalidate a kept iterator.
        const auto due = std::ranges::find_if(loop->timeEvents, isDue);
        if (due == loop->timeEvents.end()) return handled;

        due->lastPass = pass;
        const std::int64_t id = due->id;
        const int delay = due->handler(loop, id, due->data);
        // The delay counts from the handler's end: 100 returned at 1250 makes the event due at
        // 1350. The fresh time also admits events that fell due meanwhile.
        now = base::WallMilliseconds();
        if (delay == kNoMoreRuns) {
            // If the handler deleted its own event, this finds nothing and changes nothing, as ids
            // come from a rising counter.
            aeDeleteTimeEvent(loop, id);
        } else if (const auto kept = FindTimeEvent(*loop, id); kept != loop->timeEvents.end()) {
            kept->dueMs = now + delay;
        }
    }
}

}  // namespace

aeEventLoop* aeCreateEventLoop(int setSize) {
    auto loop = std::make_unique<aeEventLoop>();
    if (setSize <= 0 || aeResizeSetSize(loop.get(), setSize) != kOk) return nullptr;
    loop->lastTimeMs = base::WallMilliseconds();
    loop->epollFd = epoll_create1(EPOLL_CLOEXEC);
    return loop->epollFd < 0 ? nullptr : loop.release();
}

void aeDeleteEventLoop(aeEventLoop* loop) {
    // Lifting the bound closes the second epoll if there is one. Finalisers of pending time events
    // do not run.
    if (loop) aeSetMostOthersPerPass(loop, 0);
    if (loop) close(loop->epollFd);
    delete loop;
}

int aeGetSetSize(const aeEventLoop* loop) {
    return static_cast<int>(loop->fileEvents.size());
}

int aeResizeSetSize(aeEventLoop* loop, int setSize) {
    // A set of size 10 covers descriptors 0 to 9, so `maxFd` must stay below the new size.
    if (loop->maxFd >= setSize) return kFailed;
    loop->fileEvents.resize(setSize);
    loop->fired.resize(setSize);
    return kOk;
}

const char* aeGetApiName() {
    return "epoll";
}

int aeCreateFileEvent(aeEventLoop* loop, int fd, int mask, FileHandler handler, void* data) {
    if (!Covers(loop, fd)) {
        errno = ERANGE;
        return kFailed;
    }
    aeEventLoop::FileEvent& event = loop->fileEvents[fd];
    // epoll is told before the table changes, so a refusal leaves the entry as it was.
    if (!TellEpoll(*loop, fd, event.mask, event.mask | mask)) return kFailed;
    event.mask |= mask;
    if (mask & kReadable) event.onReadable = handler;
    if (mask & kWritable) event.onWritable = handler;
    // Both directions share this pointer, so the latest registration sets it for the other handler
    // as well.
    event.data = data;
    loop->maxFd = std::max(loop->maxFd, fd);
    return kOk;
}

void aeDeleteFileEvent(aeEventLoop* loop, int fd, int mask) {
    const int registered = aeGetFileEvents(loop, fd);
    if (!(registered & mask)) return;
    // This must precede the clearing of `favoured`, which selects the epoll that holds the
    // descriptor.
    TellEpoll(*loop, fd, registered, registered & ~mask);
    loop->fileEvents[fd].mask &= ~mask;
    if (loop->fileEvents[fd].mask == kNoEvents) loop->fileEvents[fd].favoured = false;
    LowerMaxFd(*loop);
}

void aeDeleteEvent(aeEventLoop* loop, int fd) {
    if (!Covers(loop, fd)) return;
    loop->fileEvents[fd] = {};
    LowerMaxFd(*loop);
}

int aeGetFileEvents(const aeEventLoop* loop, int fd) {
    return Covers(loop, fd) ? loop->fileEvents[fd].mask : kNoEvents;
}

int aeSetMostOthersPerPass(aeEventLoop* loop, int most) {
    most = std::max(most, 0);
    const bool bounded = most > 0;
    if (bounded == (loop->othersEpollFd >= 0)) {
        loop->mostOthersPerPass = most;
        return kOk;
    }
    if (bounded) {
        const int others = epoll_create1(EPOLL_CLOEXEC);
        epoll_event ready{.events = EPOLLIN, .data = {.fd = kOthersReady}};
        if (others < 0 || epoll_ctl(loop->epollFd, EPOLL_CTL_ADD, others, &ready) != 0) {
            if (others >= 0) close(others);
            return kFailed;
        }
        loop->othersEpollFd = others;
    }
    // Taken before `othersEpollFd` is reset, since it names the epoll being left.
    const int from = bounded ? loop->epollFd : loop->othersEpollFd;
    const int closing = loop->othersEpollFd;
    // Resetting it first makes `EpollOf` choose the main epoll for every descriptor in the loop
    // below. Favoured ones are there already, so their second add is refused, and the ignored
    // result does no harm.
    if (!bounded) loop->othersEpollFd = -1;
    for (int fd = 0; fd <= loop->maxFd; ++fd) Move(*loop, fd, from);
    if (!bounded) close(closing);
    loop->mostOthersPerPass = most;
    return kOk;
}

int aeSetFileEventFavoured(aeEventLoop* loop, int fd, bool favoured) {
    if (!Covers(loop, fd)) {
        errno = ERANGE;
        return kFailed;
    }
    aeEventLoop::FileEvent& event = loop->fileEvents[fd];
    if (event.favoured == favoured) return kOk;
    // Read before the flag changes, because the flag decides the answer.
    const int from = EpollOf(*loop, fd);
    event.favoured = favoured;
    if (Move(*loop, fd, from)) return kOk;
    event.favoured = !favoured;
    return kFailed;
}

std::int64_t aeCreateTimeEvent(aeEventLoop* loop, std::int64_t milliseconds, TimeHandler handler, void* data,
                               TimeFinaliser finaliser) {
    const std::int64_t id = loop->nextTimeEventId++;
    loop->timeEvents.push_front(
        {id, base::WallMilliseconds() + milliseconds, handler, finaliser, data, loop->timePass});
    return id;
}

int aeDeleteTimeEvent(aeEventLoop* loop, std::int64_t id) {
    const auto found = FindTimeEvent(*loop, id);
    if (found == loop->timeEvents.end()) return kFailed;
    // The copy outlives the erasure, so the finaliser runs with the event already gone and cannot
    // delete it a second time.
    const TimeEvent event = *found;
    loop->timeEvents.erase(found);
    if (event.finaliser) event.finaliser(loop, event.data);
    return kOk;
}

int aeProcessEvents(aeEventLoop* loop, int flags) {
    if (!(flags & kAllEvents)) return 0;
    int handled = 0;
    const bool waitsForTimers = (flags & kTimeEvents) && !(flags & kDontWait);
    // With no descriptor registered, the wait still serves as the sleep until the next time event.
    if (loop->maxFd >= 0 || waitsForTimers) handled += ProcessFileEvents(loop, PollTimeout(*loop, flags));
    if (flags & kTimeEvents) handled += ProcessTimeEvents(loop);
    return handled;
}

void aeMain(aeEventLoop* loop) {
    // A stop requested before this point is forgotten.
    loop->stop = false;
    while (!loop->stop) {
        if (loop->beforeSleep) loop->beforeSleep(loop);
        aeProcessEvents(loop, kAllEvents);
    }
}

void aeStop(aeEventLoop* loop) {
    // Takes effect when the present pass ends; it does not wake a waiting epoll.
    loop->stop = true;
}

void aeSetBeforeSleepProc(aeEventLoop* loop, BeforeSleepHandler handler) {
    loop->beforeSleep = handler;
}

int aeWait(int fd, int mask, int milliseconds) {
    pollfd request{.fd = fd};
    if (mask & kReadable) request.events |= POLLIN;
    if (mask & kWritable) request.events |= POLLOUT;
    if (const int result = poll(&request, 1, milliseconds); result != 1) return result;

    int ready = kNoEvents;
    if (request.revents & POLLIN) ready |= kReadable;
    if (request.revents & (POLLOUT | POLLERR | POLLHUP)) ready |= kWritable;
    return ready;
}

}  // namespace net
