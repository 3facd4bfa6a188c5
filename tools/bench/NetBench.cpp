// The network library: the pump that runs every frame, and a thousand busy connections. Their floors make the same
// system calls by hand.
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/Clock.h"
#include "bench/Bench.h"
#include "net/Connector.h"
#include "net/Handler.h"
#include "net/Server.h"
#include "net/ServerState.h"
#include "net/server/FramedClient.h"
#include "net/util/Sockets.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kGameConnections = 2;
constexpr int kManyConnections = 1000;
constexpr int kPatienceMs = 10'000;

void Require(bool holds, const char* failure) {
    if (holds) return;
    std::fprintf(stderr, "Network benchmark: %s\n", failure);
    std::exit(EXIT_FAILURE);
}

net::kfBnetPacket Numbered(int number) {
    net::kfBnetPacket packet;
    packet.BuildPackage(1, "%d", number);
    return packet;
}

struct EchoServer : net::kfBnetServer {
    using kfBnetServer::OnProcessPacket;
    int OnProcessPacket(net::kfBnetHandler* handler, net::kfBnetPacket* packet) override {
        return handler->Send(packet);
    }
};

struct Connection : net::kfBnetConnector {
    void OnConnect() override {}
    void OnDisconnect(int) override { Require(false, "a connection was lost"); }
    void OnProcessPacket(net::kfBnetPacket* packet) override {
        Require(packet->ReadInt() == echoes++, "a packet was lost, repeated or overtaken");
    }

    int echoes = 0;
};

/// The library with both ends of some loopback connections.
class Network {
public:
    explicit Network(int count) : m_connections(count) {
        net::server.verbosity = net::kLogSilent;
        // Always for the largest case, since starting also fixes the process's hard limit of open files.
        m_server.SetMaxClient(2 * kManyConnections);
        Require(m_server.InitServer(), "the library did not start");

        const int listener = net::server.tcpSockets.emplace_back(net::anetTcpServer(nullptr, 0, kLoopback, count));
        int port = 0;
        net::anetSockName(listener, nullptr, &port);
        net::anetNonBlock(nullptr, listener);
        net::aeCreateFileEvent(net::server.loop, listener, net::kReadable, net::acceptTcpHandlerZazuvo, nullptr);
        for (Connection& connection : m_connections) {
            Require(connection.ConnectServer(kLoopback, port) == 0, "a connection did not start");
            Pump();
        }
        Exchange();
    }
    ~Network() { m_server.OnShutDown(); }

    int Pump() { return m_server.RunServerWhileBlocked(1); }

    /// One packet there and back on every connection.
    void Exchange() {
        const net::kfBnetPacket packet = Numbered(m_rounds++);
        for (Connection& connection : m_connections) connection.Send(&packet);
        const std::int64_t deadline = base::TickMilliseconds() + kPatienceMs;
        for (const Connection& connection : m_connections) {
            while (connection.echoes < m_rounds) {
                Pump();
                Require(base::TickMilliseconds() < deadline, "a packet never came back");
            }
        }
    }

private:
    EchoServer m_server;
    std::vector<Connection> m_connections;
    int m_rounds = 0;
};

void Net_BareEpollWait(benchmark::State& state) {
    const Network network(kGameConnections);
    std::array<epoll_event, 8> events;
    for (auto _ : state) epoll_wait(net::server.loop->epollFd, events.data(), events.size(), 0);
}

void Net_IdlePump(benchmark::State& state) {
    Network network(kGameConnections);
    const bench::CountAllocations counting(state);
    for (auto _ : state) network.Pump();
}

void Net_BareEcho1000(benchmark::State& state) {
    const int listener = net::anetTcpServer(nullptr, 0, kLoopback, 1);
    int port = 0;
    net::anetSockName(listener, nullptr, &port);
    const Network raisesFileLimit(1);
    std::vector<std::array<int, 2>> pairs(kManyConnections);
    for (auto& [near, far] : pairs) {
        near = net::anetTcpConnect(nullptr, kLoopback, port);
        Require(near >= 0, "a connection did not start");
        far = net::anetTcpAccept(nullptr, listener, nullptr, nullptr);
    }

    std::string bytes(Numbered(0).Bytes());
    const auto carry = [&bytes](int from, int to) {
        net::anetWrite(from, bytes.data(), bytes.size());
        net::anetRead(to, bytes.data(), bytes.size());
    };
    for (auto _ : state) {
        for (const auto& [near, far] : pairs) carry(near, far);
        for (const auto& [near, far] : pairs) carry(far, near);
    }
    for (const auto& pair : pairs) std::ranges::for_each(pair, close);
    close(listener);
}

void Net_Echo1000(benchmark::State& state) {
    Network network(kManyConnections);
    const bench::CountAllocations counting(state);
    for (auto _ : state) network.Exchange();
    state.SetLabel(std::to_string(state.iterations() * kManyConnections) + " packets echoed, none lost");
}

BENCHMARK(Net_BareEpollWait);
BENCHMARK(Net_IdlePump);
BENCHMARK(Net_BareEcho1000);
BENCHMARK(Net_Echo1000);

const bench::Figure kIdlePump{
    {.name = "Net_IdlePump", .floor = "Net_BareEpollWait", .maxRatio = 2, .maxAllocations = 0}};
const bench::Figure kEcho{{.name = "Net_Echo1000", .floor = "Net_BareEcho1000"}};

}  // namespace
