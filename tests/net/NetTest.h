// A started network library under a manual clock, and plain loopback sockets to play its peers.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "net/Packet.h"
#include "net/Server.h"
#include "net/ServerState.h"
#include "net/server/FramedClient.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The bytes that a text such as "00 0D" spells.
std::string FromHex(const std::string& digits);
net::kfBnetPacket MakePacket(std::uint32_t command, std::string_view body = "");
std::string Wire(std::uint32_t command, std::string_view body = "");

/// A socket that never blocks.
class Socket {
public:
    explicit Socket(int fd = -1);
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    /// On loopback, at a port of the system's choosing.
    static Socket Listener();
    static Socket To(int port);

    int Fd() const { return m_fd; }
    int Port() const;
    void Send(std::string_view bytes) const;
    /// Everything that has arrived so far.
    const std::string& Received();
    /// Reads no more than `most` of what has arrived, as a slow peer does, and adds it to `Received`; returns the
    /// size of all that was read.
    std::size_t TakeSome(std::size_t most);
    bool Ended();

private:
    int m_fd;
    std::string m_received;
    bool m_ended = false;
};

/// Echoes packets, closes on `kRefusedCommand`, and writes down what it is told.
struct RecordingServer : net::kfBnetServer {
    static constexpr std::uint32_t kRefusedCommand = 666;

    using kfBnetServer::OnConnect;
    using kfBnetServer::OnDisconnect;
    using kfBnetServer::OnProcessPacket;
    void OnConnect(net::kfBnetHandler* handler) override;
    void OnDisconnect(net::kfBnetHandler* handler) override;
    int OnProcessPacket(net::kfBnetHandler* handler, net::kfBnetPacket* packet) override;
    int OnProcessPacket(net::kfBnetWsConnection* connection, const net::kfBnetWsPacket* packet) override;

    std::vector<std::string> events;
    std::vector<net::kfBnetHandler*> handlers;
};

class NetTest : public testing::Test {
protected:
    NetTest();
    ~NetTest() override;

    /// Adds a listener to the server and returns its port.
    int Listen(net::FileHandler accept = net::acceptTcpHandlerZazuvo);
    /// Pumps until nothing is left to do.
    void Pump();
    /// Pumps while the clock stands still; false when the condition never comes true.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);
    /// Steps the clock, pumping as it goes.
    void Advance(std::chrono::milliseconds time);
    /// What the peer holds once it has `count` bytes, or its stream has ended.
    std::string Await(Socket& peer, std::size_t count);
    /// Serves while a shell command runs, and returns its output.
    std::string RunPeer(const std::string& command);

    base::ManualClock m_clock;
    RecordingServer m_server;
};
