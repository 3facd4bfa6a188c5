#include "net/NetTest.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "net/Handler.h"
#include "net/http/WsConnection.h"
#include "net/util/ByteConverters.h"
#include "net/util/Sockets.h"

namespace {

constexpr auto kPollStep = 5ms;
constexpr int kMaxFruitlessPolls = 4000;

/// False when the step passed without anything for the library to do.
bool WaitForSockets() {
    return net::aeWait(net::server.loop->epollFd, net::kReadable, kPollStep.count()) > 0;
}

}  // namespace

std::string FromHex(const std::string& digits) {
    std::string bytes(digits.size(), '\0');
    bytes.resize(net::Hex2Ascii(digits.c_str(), reinterpret_cast<unsigned char*>(bytes.data())));
    return bytes;
}

net::kfBnetPacket MakePacket(std::uint32_t command, std::string_view body) {
    net::kfBnetPacket packet;
    packet.Begin(command);
    packet.WriteBody(body.data(), static_cast<int>(body.size()));
    packet.End();
    return packet;
}

std::string Wire(std::uint32_t command, std::string_view body) {
    return std::string(MakePacket(command, body).Bytes());
}

Socket::Socket(int fd) : m_fd(fd) {
    net::anetNonBlock(nullptr, fd);
    net::anetEnableTcpNoDelay(nullptr, fd);
}

Socket::Socket(Socket&& other) noexcept : m_fd(-1) {
    *this = std::move(other);
}

Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    std::swap(m_received, other.m_received);
    std::swap(m_ended, other.m_ended);
    return *this;
}

Socket::~Socket() {
    if (m_fd >= 0) close(m_fd);
}

Socket Socket::Listener() {
    return Socket(net::anetTcpServer(nullptr, 0, "127.0.0.1", 16));
}

Socket Socket::To(int port) {
    return Socket(net::anetTcpConnect(nullptr, "127.0.0.1", port));
}

int Socket::Port() const {
    int port = 0;
    net::anetSockName(m_fd, nullptr, &port);
    return port;
}

void Socket::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        ASSERT_TRUE(written > 0 || errno == EAGAIN);
        if (written > 0) {
            bytes.remove_prefix(written);
        } else {
            net::aeProcessEvents(net::server.loop, net::kFileEvents | net::kDontWait);
        }
    }
}

const std::string& Socket::Received() {
    char bytes[65536];
    ssize_t count = 0;
    while ((count = read(m_fd, bytes, sizeof bytes)) > 0) m_received.append(bytes, count);
    m_ended = m_ended || count == 0 || errno != EAGAIN;
    return m_received;
}

std::size_t Socket::TakeSome(std::size_t most) {
    std::string bytes(most, '\0');
    const ssize_t count = read(m_fd, bytes.data(), bytes.size());
    if (count > 0) m_received.append(bytes, 0, static_cast<std::size_t>(count));
    m_ended = m_ended || count == 0 || (count < 0 && errno != EAGAIN);
    return m_received.size();
}

bool Socket::Ended() {
    Received();
    return m_ended;
}

void RecordingServer::OnConnect(net::kfBnetHandler* handler) {
    events.push_back("connect");
    handlers.push_back(handler);
}

void RecordingServer::OnDisconnect(net::kfBnetHandler* handler) {
    events.push_back("disconnect");
    std::erase(handlers, handler);
}

int RecordingServer::OnProcessPacket(net::kfBnetHandler* handler, net::kfBnetPacket* packet) {
    events.push_back("packet " + std::to_string(packet->GetCmdType()));
    return packet->GetCmdType() == kRefusedCommand ? -1 : handler->Send(packet);
}

int RecordingServer::OnProcessPacket(net::kfBnetWsConnection*, const net::kfBnetWsPacket* packet) {
    events.push_back("websocket " + std::to_string(static_cast<int>(packet->event)));
    return 0;
}

NetTest::NetTest() {
    net::server.verbosity = net::kLogSilent;
    EXPECT_TRUE(m_server.InitServer());
}

NetTest::~NetTest() {
    m_server.OnShutDown();
}

int NetTest::Listen(net::FileHandler accept) {
    const Socket listener = Socket::Listener();
    const int fd = net::server.tcpSockets.emplace_back(dup(listener.Fd()));
    EXPECT_EQ(net::aeCreateFileEvent(net::server.loop, fd, net::kReadable, accept, nullptr), 0);
    return listener.Port();
}

void NetTest::Pump() {
    m_server.RunServerWhileBlocked(1000);
}

bool NetTest::PumpUntil(const std::function<bool()>& condition) {
    for (int fruitless = 0; fruitless < kMaxFruitlessPolls; fruitless += !WaitForSockets()) {
        Pump();
        if (condition()) return true;
    }
    return false;
}

void NetTest::Advance(std::chrono::milliseconds time) {
    Pump();
    for (; time > 0ms; time -= 10ms) {
        m_clock.Advance(10ms);
        Pump();
    }
}

std::string NetTest::Await(Socket& peer, std::size_t count) {
    EXPECT_TRUE(PumpUntil([&] { return peer.Ended() || peer.Received().size() >= count; }));
    return peer.Received();
}

std::string NetTest::RunPeer(const std::string& command) {
    std::FILE* child = popen((command + " 2>&1").c_str(), "r");
    Socket output(dup(fileno(child)));
    while (!output.Ended()) {
        Pump();
        // The clock moves only while both sides wait, so a slow machine trips no time limit early.
        if (!WaitForSockets()) m_clock.Advance(kPollStep);
    }
    pclose(child);
    return output.Received();
}
