// The stand-in server's core on a database file, as the program runs it: an idle second and a thousand guest logins,
// once with no account known and once with ten thousand. Each is the floor of the other: the cost should not grow
// with the accounts that the store keeps. A phone login, which checks a slow hash, is timed on its own. The program
// itself, under attack, is measured beside this in FloodBench.cpp.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/Bench.h"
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
