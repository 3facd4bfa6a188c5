// Waits for sockets and due times on one thread and runs their handlers. The server core owns the process's one loop.
#pragma once

#include <sys/epoll.h>

#include <cstdint>
#include <list>
#include <vector>

namespace net {

struct aeEventLoop;

enum EventMask : int { kNoEvents = 0, kReadable = 1, kWritable = 2 };
enum PassFlags : int { kFileEvents = 1, kTimeEvents = 2, kAllEvents = kFileEvents | kTimeEvents, kDontWait = 4 };

/// What a time handler returns to be removed, in place of the milliseconds until its next run.
inline constexpr int kNoMoreRuns = -1;
inline constexpr int kWaitForever = -1;

using FileHandler = void (*)(aeEventLoop* loop, int fd, void* data, int mask);
using TimeHandler = int (*)(aeEventLoop* loop, std::int64_t id, void* data);
using TimeFinaliser = void (*)(aeEventLoop* loop, void* data);
using BeforeSleepHandler = void (*)(aeEventLoop* loop);

/// Handlers may create and delete any event of the loop, their own included.
struct aeEventLoop {
    struct FileEvent {
        int mask = kNoEvents;
        FileHandler onReadable = nullptr;
        FileHandler onWritable = nullptr;
        void* data = nullptr;
        /// Served in every pass that finds it ready; see `aeSetMostOthersPerPass`.
        bool favoured = false;
    };
    struct TimeEvent {
        std::int64_t id;
        std::int64_t dueMs;
        TimeHandler handler;
        TimeFinaliser finaliser;
        void* data;
        /// The pass that created it or ran it last; it runs only in a later one.
        std::uint64_t lastPass;
    };

    int epollFd = -1;
    /// Where the descriptors that are not favoured wait once their passes are bounded; itself waited on in `epollFd`.
    int othersEpollFd = -1;
    int mostOthersPerPass = 0;
    int maxFd = -1;
    /// Indexed by descriptor; its size is the set size.
    std::vector<FileEvent> fileEvents;
    std::vector<epoll_event> fired;
    /// Newest first.
    std::list<TimeEvent> timeEvents;
    std::int64_t nextTimeEventId = 0;
    std::int64_t lastTimeMs = 0;
    std::uint64_t timePass = 0;
    bool stop = false;
    BeforeSleepHandler beforeSleep = nullptr;
};

/// A loop for the descriptors below `setSize`; null when the system refuses.
aeEventLoop* aeCreateEventLoop(int setSize);
/// Calls no handler.
void aeDeleteEventLoop(aeEventLoop* loop);
int aeGetSetSize(const aeEventLoop* loop);
/// Fails while a descriptor that would not fit is registered.
int aeResizeSetSize(aeEventLoop* loop, int setSize);
const char* aeGetApiName();

/// Fails with ERANGE for a descriptor outside the set.
int aeCreateFileEvent(aeEventLoop* loop, int fd, int mask, FileHandler handler, void* data);
void aeDeleteFileEvent(aeEventLoop* loop, int fd, int mask);
/// Forgets the descriptor without telling epoll.
void aeDeleteEvent(aeEventLoop* loop, int fd);
int aeGetFileEvents(const aeEventLoop* loop, int fd);
/// Bounds how many ready descriptors that are not favoured one pass serves (0: all of them, as a loop starts). The
/// others wait their turn, those waiting longest first, so that a crowd that is all ready at once makes no pass long
/// and keeps a favoured descriptor waiting for one short pass at most.
int aeSetMostOthersPerPass(aeEventLoop* loop, int most);
/// Whether the descriptor is served in every pass that finds it ready. It stops being so when its last event is
/// deleted, so that a descriptor number used again starts among the others.
int aeSetFileEventFavoured(aeEventLoop* loop, int fd, bool favoured);

/// Returns the event's id. Due times follow the time of day.
std::int64_t aeCreateTimeEvent(aeEventLoop* loop, std::int64_t milliseconds, TimeHandler handler, void* data,
                               TimeFinaliser finaliser = nullptr);
int aeDeleteTimeEvent(aeEventLoop* loop, std::int64_t id);

/// One pass under the given `PassFlags`: ready sockets, then due time events. Returns the number of handlers run.
int aeProcessEvents(aeEventLoop* loop, int flags);
void aeMain(aeEventLoop* loop);
void aeStop(aeEventLoop* loop);
void aeSetBeforeSleepProc(aeEventLoop* loop, BeforeSleepHandler handler);

/// Waits for one descriptor. Returns the ready mask, 0 on time-out, or -1.
int aeWait(int fd, int mask, int milliseconds);

}  // namespace net
