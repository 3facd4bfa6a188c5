#include "net/EventLoop.h"

#include <sys/socket.h>

#include "net/NetTest.h"

namespace net {
namespace {

class EventLoopTest : public testing::Test {
protected:
    ~EventLoopTest() override { aeDeleteEventLoop(m_loop); }

    /// One pass; returns what the handlers wrote.
    std::string Pass() {
        aeProcessEvents(m_loop, kAllEvents | kDontWait);
        return std::exchange(m_trace, {});
    }

    template <char Mark>
    static void Trace(aeEventLoop*, int, void* trace, int) {
        *static_cast<std::string*>(trace) += Mark;
    }

    template <char Mark, int Delay>
    static int TraceAndWait(aeEventLoop*, std::int64_t, void* trace) {
        *static_cast<std::string*>(trace) += Mark;
        return Delay;
    }

    static void Finalise(aeEventLoop*, void* trace) { *static_cast<std::string*>(trace) += '.'; }

    base::ManualClock m_clock;
    aeEventLoop* m_loop = aeCreateEventLoop(256);
    std::string m_trace;
};

TEST_F(EventLoopTest, ReadsBeforeItWritesAndHeedsChangesBetween) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const Socket near(ends[0]);
    const Socket far(ends[1]);
    far.Send("x");

    aeCreateFileEvent(m_loop, near.Fd(), kReadable | kWritable, Trace<'w'>, &m_trace);
    EXPECT_EQ(Pass(), "w");
    aeCreateFileEvent(m_loop, near.Fd(), kReadable, Trace<'r'>, &m_trace);
    EXPECT_EQ(Pass(), "rw");
    EXPECT_EQ(aeResizeSetSize(m_loop, near.Fd()), -1);

    const FileHandler leave = [](aeEventLoop* loop, int fd, void*, int) {
        aeDeleteFileEvent(loop, fd, kReadable | kWritable);
    };
    aeCreateFileEvent(m_loop, near.Fd(), kReadable, leave, &m_trace);
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(m_loop->maxFd, -1);
}

TEST_F(EventLoopTest, RefusesDescriptorsOutsideTheSet) {
    for (const int fd : {-1, aeGetSetSize(m_loop)}) {
        errno = 0;
        EXPECT_EQ(aeCreateFileEvent(m_loop, fd, kReadable, Trace<'r'>, nullptr), -1);
        EXPECT_EQ(errno, ERANGE);
    }
}

TEST_F(EventLoopTest, AFavouredDescriptorIsServedEveryPassAndTheOthersTakeTurns) {
    // Every socket is always writable, so that all are ready in every pass.
    struct Watched {
        Socket near;
        Socket far;
        char mark;
        std::string* trace;
    };
    std::vector<std::unique_ptr<Watched>> watched;
    const FileHandler note = [](aeEventLoop*, int, void* data, int) {
        const auto* socket = static_cast<Watched*>(data);
        *socket->trace += socket->mark;
    };
    for (const char mark : "Fabcde"s) {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        watched.push_back(std::make_unique<Watched>(Watched{Socket(ends[0]), Socket(ends[1]), mark, &m_trace}));
        aeCreateFileEvent(m_loop, watched.back()->near.Fd(), kWritable, note, watched.back().get());
    }
    const int favoured = watched.front()->near.Fd();
    ASSERT_EQ(aeSetFileEventFavoured(m_loop, favoured, true), 0);
    EXPECT_EQ(Pass().size(), 6u) << "unbounded, a pass serves all";

    ASSERT_EQ(aeSetMostOthersPerPass(m_loop, 2), 0);
    std::string served;
    for (int pass = 0; pass < 5; ++pass) {
        const std::string trace = Pass();
        ASSERT_EQ(trace.size(), 3u) << trace;
        EXPECT_EQ(trace.front(), 'F') << "the favoured comes first, every pass";
        served += trace.substr(1);
    }
    std::ranges::sort(served);
    EXPECT_EQ(served, "aabbccddee") << "each of the others in its turn";

    // A descriptor number used again starts among the others.
    aeDeleteFileEvent(m_loop, favoured, kWritable);
    aeCreateFileEvent(m_loop, favoured, kWritable, note, watched.front().get());
    std::string again;
    for (int pass = 0; pass < 3; ++pass) again += Pass();
    EXPECT_EQ(std::ranges::count(again, 'F'), 1);

    ASSERT_EQ(aeSetMostOthersPerPass(m_loop, 0), 0);
    EXPECT_EQ(Pass().size(), 6u);
    EXPECT_EQ(aeSetFileEventFavoured(m_loop, aeGetSetSize(m_loop), true), -1);
}

TEST_F(EventLoopTest, TimeEventsRunWhenDueOrWhenTheClockIsSetBack) {
    aeCreateTimeEvent(m_loop, 100, TraceAndWait<'a', 100>, &m_trace);
    aeCreateTimeEvent(m_loop, 150, TraceAndWait<'b', kNoMoreRuns>, &m_trace, Finalise);
    std::vector<std::string> passes;
    for (int i = 0; i < 6; ++i) {
        m_clock.Advance(50ms);
        passes.push_back(Pass());
    }
    EXPECT_THAT(passes, ElementsAre("", "a", "b.", "a", "", "a"));

    m_clock.SetWallSeconds(base::WallSeconds() - 3600);
    EXPECT_EQ(Pass(), "a");
}

TEST_F(EventLoopTest, TimeEventRunsOnceAPassAndMayReplaceItself) {
    const TimeHandler replace = [](aeEventLoop* loop, std::int64_t id, void* trace) {
        aeDeleteTimeEvent(loop, id);
        aeCreateTimeEvent(loop, 0, TraceAndWait<'n', 0>, trace);
        return 0;
    };
    aeCreateTimeEvent(m_loop, 0, replace, &m_trace, Finalise);
    EXPECT_EQ(Pass(), ".");
    EXPECT_EQ(Pass(), "n");
    EXPECT_EQ(Pass(), "n");
}

}  // namespace
}  // namespace net
