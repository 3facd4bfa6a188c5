// The stand-in server's core on a database file, as the program runs it: an idle second and a thousand guest logins,
// once with no account known and once with ten thousand. Each is the floor of the other: the cost should not grow
// with the accounts that the store keeps. A phone login, which checks a slow hash, is timed on its own.
//
// Then the program itself, beside this one, with a player at a table while another connection floods it with wrong
// passwords for a phone: 19 and 199 a second, and 400 in one write that is closed 50 ms later. The player's hall echo
// and table packets (a face that the table shows to all at it, the sender included) are timed for each, at their
// median and 99th percentile, beside the same with nobody flooding.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/Bench.h"
#include "net/PacketParser.h"
#include "standin/Server.h"
#include "support/GuestLogin.h"
#include "support/TempFolder.h"

namespace {

constexpr int kLogins = 1000;
/// The program ticks ten times a second.
constexpr int kTicksPerSecond = 10;

struct Nowhere : standin::Transport {
    void Send(standin::ConnectionId, std::string_view) override {}
    void Close(standin::ConnectionId) override {}
};

/// A store file with so many accounts, made once for all runs.
const std::filesystem::path& StoreWith(int known) {
    static TempFolder folder;
    static std::map<int, std::filesystem::path> files;
    auto [found, added] = files.try_emplace(known, std::filesystem::path(folder.path()) / std::to_string(known));
    if (!added) return found->second;
    Nowhere nowhere;
    standin::Server server({.store = standin::Store::Open(found->second)}, nowhere);
    for (int i = 0; i < known; ++i) server.CreateAccount().deviceId = "known " + std::to_string(i);
    server.Tick();
    return found->second;
}

/// A server on a fresh copy of the store, which the work may change at will.
class Copy {
public:
    explicit Copy(int known) {
        std::filesystem::copy_file(StoreWith(known), m_folder.path() + standin::Store::kFileName);
        m_server = std::make_unique<standin::Server>(
            standin::Options{.keepLog = false,
                             .store = standin::Store::Open(m_folder.path() + standin::Store::kFileName)},
            m_nowhere);
    }
    standin::Server& operator*() { return *m_server; }

private:
    TempFolder m_folder;
    Nowhere m_nowhere;
    std::unique_ptr<standin::Server> m_server;
};

void StandIn_IdleSecond(benchmark::State& state) {
    Copy server(static_cast<int>(state.range(0)));
    const auto start = bench::CpuTime();
    for (auto _ : state) {
        for (int tick = 0; tick < kTicksPerSecond; ++tick) (*server).Tick();
    }
    // The CPU time of a second at the program's pace, as a share of a core.
    const std::chrono::duration<double> spent = bench::CpuTime() - start;
    state.counters["core %"] = 100 * spent.count() / static_cast<double>(state.iterations());
}

void StandIn_GuestLogins(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Copy server(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (standin::ConnectionId connection = 1; connection <= kLogins; ++connection) {
            (*server).OnConnect(connection);
            (*server).OnPacket(connection, support::GuestLoginFrame("device " + std::to_string(connection)));
        }
        if ((*server).FindAccount(100'001 + static_cast<int>(state.range(0)) + kLogins) == nullptr) {
            std::fprintf(stderr, "Stand-in benchmark: a guest was not given an account\n");
            std::exit(EXIT_FAILURE);
        }
    }
}

/// One login of the sample phone account, whose password the store keeps as a slow hash.
void StandIn_PhoneLogin(benchmark::State& state) {
    Copy server(0);
    standin::ConnectionId connection = 0;
    const std::string frame = standin::Message(standin::Request::kPhoneLogin)
                                  .Text(standin::kSamplePhone)
                                  .Text(standin::kSamplePassword)
                                  .Frame();
    for (auto _ : state) {
        (*server).OnConnect(++connection);
        (*server).OnPacket(connection, frame);
        (*server).FinishWork();
    }
}

}  // namespace

BENCHMARK(StandIn_PhoneLogin)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StandIn_IdleSecond)->Arg(0)->Arg(10'000)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(StandIn_GuestLogins)
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

namespace {

const bench::Figure kIdle{{.name = "StandIn_IdleSecond/10000", .floor = "StandIn_IdleSecond/0", .maxRatio = 1.2}};
const bench::Figure kLoginsKnown{
    {.name = "StandIn_GuestLogins/10000", .floor = "StandIn_GuestLogins/0", .maxRatio = 1.2}};

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kProbes = 100;
/// The machine's other work moves a percentile of so few probes: each is the median of so many runs.
constexpr int kRuns = 3;
constexpr auto kProbeEvery = 50ms;
constexpr auto kPatience = 60s;
constexpr int kPipelined = 400;
/// The flood's argument that stands for the 400 wrong logins in one write.
constexpr int kBurst = 400;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "Stand-in flood benchmark: %s\n", what);
    std::exit(EXIT_FAILURE);
}

std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Fail("no free port");
    }
    close(probe);
    return ntohs(address.sin_port);
}

/// One connection to the program, read and written by one thread.
class Peer {
public:
    explicit Peer(std::uint16_t port) : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        m_open = connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(m_fd); }

    bool IsOpen() const { return m_open; }
    void Send(const std::string& bytes) {
        for (std::size_t sent = 0; m_open && sent < bytes.size();) {
            const ssize_t written = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) m_open = false;
            sent += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
        }
    }
    /// The next packet of that command, dropping the others; nothing once the time is up or the peer has gone.
    std::optional<net::kfBnetPacket> WaitFor(standin::Reply reply, Clock::time_point until) {
        while (true) {
            if (auto packet = TakeFrom(reply)) return packet;
            if (!Read(until)) return std::nullopt;
        }
    }
    /// Reads whatever has come, without waiting, and drops it.
    void Drain() {
        while (Read(Clock::now())) m_packets.clear();
        m_packets.clear();
    }

private:
    std::optional<net::kfBnetPacket> TakeFrom(standin::Reply reply) {
        const auto found = std::ranges::find_if(m_packets, [reply](const net::kfBnetPacket& packet) {
            return packet.GetCmdType() == static_cast<std::uint32_t>(reply);
        });
        if (found == m_packets.end()) {
            m_packets.clear();
            return std::nullopt;
        }
        net::kfBnetPacket packet = *found;
        m_packets.erase(m_packets.begin(), found + 1);
        return packet;
    }
    bool Read(Clock::time_point until) {
        if (!m_open) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd readable{.fd = m_fd, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) <= 0) return false;
        char chunk[65536];
        const ssize_t length = recv(m_fd, chunk, sizeof chunk, 0);
        if (length <= 0) {
            m_open = false;
            return false;
        }
        for (std::size_t position = 0; position < static_cast<std::size_t>(length);) {
            net::kfBnetPacket packet;
            const auto result = m_parser.ParseOnePacket(chunk, static_cast<std::size_t>(length), &packet, position);
            if (result < 0) Fail("a packet that cannot be read");
            if (result == net::kfZazuvoPacketParser::kPacketComplete) m_packets.push_back(std::move(packet));
        }
        return true;
    }

    int m_fd;
    bool m_open = false;
    net::kfZazuvoCPacketParser m_parser;
    std::vector<net::kfBnetPacket> m_packets;
};

/// `landlord-standin` on a free port and a store of its own, until the object goes.
class Program {
public:
    Program() : m_port(FreePort()) {
        std::error_code error;
        const auto path = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "landlord-standin";
        const std::string port = std::to_string(m_port);
        const std::string folder = m_folder.path();
        m_pid = fork();
        if (m_pid == 0) {
            // A benchmark that fails ends its program too.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(path.c_str(), path.c_str(), "--port", port.c_str(), "--data-dir", folder.c_str(), "--seed", "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (const auto until = Clock::now() + kPatience; Clock::now() < until; std::this_thread::sleep_for(20ms)) {
            if (Peer(m_port).IsOpen()) return;
        }
        Fail("the program does not listen");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    std::uint16_t Port() const { return m_port; }

private:
    TempFolder m_folder;
    std::uint16_t m_port;
    pid_t m_pid = -1;
};

/// A guest seated at a table whose hand has begun, with its hall connection.
struct Player {
    explicit Player(std::uint16_t port) : hall(port), room(port) {
        const auto until = Clock::now() + kPatience;
        hall.Send(support::GuestLoginFrame("the player's device"));
        auto account = hall.WaitFor(standin::Reply::kAccountData, until);
        if (!account) Fail("the player has no account");
        account->ReadInt();
        id = account->ReadInt();
        account->ReadInt();
        account->ReadString();
        const std::string session = account->ReadString();
        hall.Send(standin::Message(standin::Request::kRoomAddress).Int(1).Frame());
        if (!hall.WaitFor(standin::Reply::kRoomAddress, until)) Fail("the player has no room");
        room.Send(standin::Message(standin::Request::kRoomLogin).Int(id).Text(session).Frame());
        if (!room.WaitFor(standin::Reply::kRoomLogin, until)) Fail("the player is not let into the room");
        room.Send(standin::Message(standin::Request::kEnterTable).Int(0).Frame());
        room.Send(standin::Message(standin::Request::kReady).Frame());
        room.Drain();
    }

    Peer hall;
    Peer room;
    int id = 0;
};

struct Latencies {
    std::vector<double> echo;
    std::vector<double> table;
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

/// Wrong passwords for the sample phone from one connection at that rate, or all in one write that is closed soon
/// after, while the player is timed. A connection that the program closes is opened again.
Latencies Measure(int floodPerSecond) {
    Program program;
    Player player(program.Port());
    std::atomic<bool> done = false;
    const std::string wrong =
        standin::Message(standin::Request::kPhoneLogin).Text(standin::kSamplePhone).Text("a guess").Frame();
    std::thread flood([&] {
        if (floodPerSecond == 0) return;
        if (floodPerSecond == kBurst) {
            Peer guesser(program.Port());
            std::string all;
            for (int i = 0; i < kPipelined; ++i) all += wrong;
            guesser.Send(all);
            std::this_thread::sleep_for(50ms);
            return;
        }
        const auto every = std::chrono::duration_cast<Clock::duration>(1s) / floodPerSecond;
        auto next = Clock::now();
        while (!done) {
            Peer guesser(program.Port());
            while (!done && guesser.IsOpen()) {
                guesser.Send(wrong);
                guesser.Drain();
                next += every;
                std::this_thread::sleep_until(next);
            }
        }
    });

    Latencies latencies;
    auto next = Clock::now();
    for (int probe = 0; probe < kProbes; ++probe) {
        const auto start = Clock::now();
        player.hall.Send(standin::Message(standin::Request::kEcho).Text(std::to_string(probe)).Frame());
        if (!player.hall.WaitFor(standin::Reply::kEcho, start + kPatience)) Fail("an echo went unanswered");
        latencies.echo.push_back(Seconds(Clock::now() - start));

        const auto sent = Clock::now();
        player.room.Send(standin::Message(standin::Request::kFace).Int(0).Int(probe).Frame());
        while (true) {
            auto face = player.room.WaitFor(standin::Reply::kFace, sent + kPatience);
            if (!face) Fail("a face went unshown");
            if (face->ReadInt() == player.id) break;
        }
        latencies.table.push_back(Seconds(Clock::now() - sent));
        next += kProbeEvery;
        std::this_thread::sleep_until(next);
    }
    done = true;
    flood.join();
    return latencies;
}

/// The runs of a flood, each made once for all the figures that are read from it.
const Latencies& Measured(int floodPerSecond, int run) {
    static std::map<std::pair<int, int>, Latencies> measured;
    auto found = measured.find({floodPerSecond, run});
    if (found == measured.end())
        found = measured.emplace(std::pair{floodPerSecond, run}, Measure(floodPerSecond)).first;
    return found->second;
}

/// Each repetition reads the next run.
template <std::vector<double> Latencies::*kWhich, int kPercent>
void Report(benchmark::State& state) {
    static std::map<int, int> repetitions;
    const int flood = static_cast<int>(state.range(0));
    const double value = Percentile(Measured(flood, repetitions[flood]++ % kRuns).*kWhich, kPercent / 100.0);
    for (auto _ : state) state.SetIterationTime(value);
}

void StandIn_FloodEcho50(benchmark::State& state) {
    Report<&Latencies::echo, 50>(state);
}
void StandIn_FloodEcho99(benchmark::State& state) {
    Report<&Latencies::echo, 99>(state);
}
void StandIn_FloodTable50(benchmark::State& state) {
    Report<&Latencies::table, 50>(state);
}
void StandIn_FloodTable99(benchmark::State& state) {
    Report<&Latencies::table, 99>(state);
}

/// Quiet, then each flood.
void Floods(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)->Arg(19)->Arg(199)->Arg(kBurst)->UseManualTime()->Iterations(1);
    benchmark->Repetitions(kRuns)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(StandIn_FloodEcho50)->Apply(Floods);
BENCHMARK(StandIn_FloodEcho99)->Apply(Floods);
BENCHMARK(StandIn_FloodTable50)->Apply(Floods);
BENCHMARK(StandIn_FloodTable99)->Apply(Floods);

namespace {

/// Each beside the quiet run.
const std::vector<bench::Figure> kFlood = [] {
    std::vector<bench::Figure> figures;
    for (const char* which :
         {"StandIn_FloodEcho50", "StandIn_FloodEcho99", "StandIn_FloodTable50", "StandIn_FloodTable99"}) {
        for (const int flood : {19, 199, kBurst}) {
            figures.emplace_back(bench::Goal{.name = std::string(which) + "/" + std::to_string(flood),
                                             .floor = std::string(which) + "/0",
                                             .maxRatio = 2});
        }
    }
    return figures;
}();

}  // namespace
