// Abuses of a server that runs in a process of its own, over loopback, as a stranger on the network would try them.
// The server's clock stands still unless the test steps it, so its time limits cost no waiting.
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>

#include "net/NetTest.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

/// How long the test waits, in real time, for the server to do something that takes it no time at all.
constexpr int kPatienceMs = 60'000;

/// The library's echoing server in a child process. Closing the control pipe ends it.
class ServerProcess {
public:
    explicit ServerProcess(int maxIdleTime) {
        int toChild[2];
        int toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) throw std::runtime_error("no pipe");
        m_pid = fork();
        if (m_pid == 0) {
            close(toChild[1]);
            close(toParent[0]);
            Serve(maxIdleTime, toChild[0], toParent[1]);
        }
        close(toChild[0]);
        close(toParent[1]);
        m_control = toChild[1];
        m_answers = toParent[0];
        Answer(&m_port);
    }

    ~ServerProcess() {
        close(m_control);
        close(m_answers);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }

    int Port() const { return m_port; }

    /// Steps the server's clock, pumping as it goes.
    void Advance(std::chrono::milliseconds time) {
        const std::int64_t milliseconds = time.count();
        if (write(m_control, &milliseconds, sizeof milliseconds) != sizeof milliseconds) ADD_FAILURE();
        int done = 0;
        Answer(&done);
    }

    /// From the kernel's account of the process, in bytes: what it holds now, and the most it has held.
    std::size_t Resident() const { return Status("VmRSS:"); }
    std::size_t Peak() const { return Status("VmHWM:"); }

private:
    [[noreturn]] static void Serve(int maxIdleTime, int control, int answers) {
        base::ManualClock clock;
        RecordingServer echo;
        echo.SetMaxIdleTime(maxIdleTime);
        server.verbosity = kLogSilent;
        if (!echo.InitServer()) std::_Exit(1);
        const int listener = anetTcpServer(nullptr, 0, "127.0.0.1", 511);
        anetNonBlock(nullptr, listener);
        server.tcpSockets.push_back(listener);
        aeCreateFileEvent(server.loop, listener, kReadable, acceptTcpHandlerZazuvo, nullptr);
        int port = 0;
        anetSockName(listener, nullptr, &port);
        Tell(answers, port);

        while (true) {
            echo.RunServerWhileBlocked(1000);
            pollfd ready[] = {{.fd = control, .events = POLLIN}, {.fd = server.loop->epollFd, .events = POLLIN}};
            poll(ready, 2, -1);
            if (!(ready[0].revents & (POLLIN | POLLHUP))) continue;
            std::int64_t milliseconds = 0;
            if (read(control, &milliseconds, sizeof milliseconds) != sizeof milliseconds) std::_Exit(0);
            for (; milliseconds > 0; milliseconds -= 10) {
                clock.Advance(10ms);
                echo.RunServerWhileBlocked(1000);
            }
            Tell(answers, 1);
        }
    }

    static void Tell(int answers, int value) {
        if (write(answers, &value, sizeof value) != sizeof value) std::_Exit(1);
    }

    void Answer(int* value) const {
        pollfd ready{.fd = m_answers, .events = POLLIN};
        ASSERT_EQ(poll(&ready, 1, kPatienceMs), 1) << "the server does not answer";
        ASSERT_EQ(read(m_answers, value, sizeof *value), static_cast<ssize_t>(sizeof *value));
    }

    std::size_t Status(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        for (std::string word; status >> word;) {
            std::size_t kilobytes = 0;
            if (word == field && status >> kilobytes) return kilobytes << 10;
        }
        return 0;
    }

    pid_t m_pid = -1;
    int m_control = -1;
    int m_answers = -1;
    int m_port = 0;
};

/// A peer that waits, within reason, for what it is owed.
class Peer {
public:
    explicit Peer(int port) : m_fd(anetTcpConnect(nullptr, "127.0.0.1", port)) {}
    Peer(Peer&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~Peer() {
        if (m_fd >= 0) close(m_fd);
    }

    /// False once the server no longer takes what it sends.
    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(sent);
            } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    /// The next `count` bytes, or fewer when the stream ends.
    std::string Receive(std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t received = 0;
        pollfd ready{.fd = m_fd, .events = POLLIN};
        while (received < count && poll(&ready, 1, kPatienceMs) == 1) {
            const ssize_t got = read(m_fd, bytes.data() + received, count - received);
            if (got <= 0) break;
            received += got;
        }
        bytes.resize(received);
        return bytes;
    }

    /// Whether the server has closed it, taking whatever was still on the way.
    bool Ended() const {
        pollfd ready{.fd = m_fd, .events = POLLIN};
        char bytes[65536];
        while (poll(&ready, 1, 0) == 1) {
            const ssize_t got = read(m_fd, bytes, sizeof bytes);
            if (got <= 0) return got == 0 || errno != EAGAIN;
        }
        return false;
    }

    /// The server answers a packet with itself.
    void ExpectServed(std::uint32_t command) const {
        ASSERT_TRUE(Send(Wire(command)));
        EXPECT_EQ(Receive(15), Wire(command)) << "a player is not served";
    }

private:
    int m_fd;
};

/// Makes room for this many sockets on each side of the connections, or says why it cannot.
bool AllowOpenFiles(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= count) return true;
    limit.rlim_cur = count;
    limit.rlim_max = std::max(limit.rlim_max, count);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

TEST(ServerProcess, ConnectionsThatSayNothingLockNobodyOutAndAreClosedInTime) {
    constexpr int kSilent = 1100;
    if (!AllowOpenFiles(2 * kSilent + 100)) GTEST_SKIP() << "the open-file limit leaves no room for the connections";
    ServerProcess process(30);
    const std::size_t before = process.Resident();
    std::vector<Peer> silent;
    for (int i = 0; i < kSilent; ++i) silent.emplace_back(process.Port());
    process.Advance(1s);

    Peer player(process.Port());
    player.ExpectServed(1);
    process.Advance(28s);
    player.ExpectServed(2);
    EXPECT_FALSE(silent.front().Ended());
    // In turns of the cron, 32 a run, so that no run is long: 320 a second.
    process.Advance(2s);
    EXPECT_GT(std::ranges::count_if(silent, &Peer::Ended), 0);
    EXPECT_LT(std::ranges::count_if(silent, &Peer::Ended), kSilent);
    process.Advance(3s);
    EXPECT_EQ(std::ranges::count_if(silent, &Peer::Ended), kSilent);
    player.ExpectServed(3);
    std::printf("%d silent connections: the server grew by %zu KB and held at most %zu KB\n", kSilent,
                (process.Peak() - before) >> 10, process.Peak() >> 10);
}

TEST(ServerProcess, APeerThatNeverReadsCannotGrowTheServer) {
    ServerProcess process(0);
    Peer player(process.Port());
    player.ExpectServed(1);
    const std::size_t before = process.Resident();

    // Each packet comes back as it is, and none of it is read.
    Peer hog(process.Port());
    const std::string packets = Wire(7, std::string(16000, 'x')) + Wire(7, std::string(16000, 'y'));
    constexpr std::size_t kFlood = std::size_t{256} << 20;
    std::size_t sent = 0;
    for (; sent < kFlood && hog.Send(packets); sent += packets.size()) {
        if (sent % (std::size_t{16} << 20) < packets.size()) player.ExpectServed(2);
    }
    process.Advance(200ms);
    EXPECT_TRUE(hog.Ended());
    player.ExpectServed(3);

    const std::size_t growth = process.Peak() - before;
    std::printf("%zu MB sent and never read back: the server grew by %zu MB at most\n", sent >> 20, growth >> 20);
    EXPECT_LT(growth, std::size_t{64} << 20);
}

}  // namespace
}  // namespace net
