#include "standin/program/Listener.h"

#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "base/Clock.h"
#include "net/EventLoop.h"
#include "net/Handler.h"
#include "net/Log.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"

namespace standin {
namespace {

/// After this much silence the library sends a heartbeat, and drops a peer that does not answer it.
constexpr int kIdleSeconds = 30;
/// A packet comes whole within moments on loopback; one that does not is somebody holding a place.
constexpr int kFrameTimeMs = 5'000;
/// An upload of the largest picture takes well under a second on loopback.
constexpr int kRequestTimeMs = 20'000;
constexpr int kInputStallMs = 5'000;
/// Connections that have not logged in. Past this the one heard from least recently makes room for a newcomer, so
/// that a crowd of them can neither use up the open files nor keep a player out.
constexpr int kMaxStrangers = 1'024;
/// Every pass of the loop serves the players who have logged in, the listening sockets and the loop's own wake-ups
/// that are ready, and of the connections not vouched for no more than so many, and accepts no more than so many
/// newcomers. A crowd that is all ready at once so waits its turn behind a seated player's packet, not the other way
/// round, and takes its own turns in order.
constexpr int kMostStrangersPerPass = 32;
constexpr int kMostAcceptedPerPass = 16;
/// Room for three uploads of the largest picture at once; a fourth is told to try again later.
constexpr std::size_t kBodiesInAll = std::size_t{32} << 20;

/// The library numbers its connections from 0.
ConnectionId IdOf(const net::kfBnetHandler* handler) {
    return handler->GetID() + 1;
}

/// The options, with the workers waking the loop.
Options Waking(Options options, int fd) {
    options.onWorkDone = [fd] {
        const std::uint64_t one = 1;
        // A full counter means that the loop has yet to wake anyway.
        [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
    };
    return options;
}

void Answer(net::kfBnetHttpConnection* connection, HttpResponse response) {
    connection->send(response.status, std::move(response.body), {{"Content-Type", response.contentType}});
}

int NewEventFd() {
    const int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) throw std::runtime_error("no event descriptor for the workers");
    return fd;
}

int NewTimerFd() {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) throw std::runtime_error("no timer descriptor for the loop");
    return fd;
}

/// Rings the descriptor at the time on the one clock, or never.
void Arm(int fd, std::optional<std::int64_t> dueMs) {
    itimerspec when{};
    if (dueMs) {
        constexpr std::int64_t kMsPerSecond = 1000;
        constexpr std::int64_t kNsPerMs = 1'000'000;
        // Zero would disarm it: what is due already rings at once.
        const std::int64_t inMs = std::max<std::int64_t>(*dueMs - base::TickMilliseconds(), 0);
        when.it_value.tv_sec = inMs / kMsPerSecond;
        when.it_value.tv_nsec = std::max<std::int64_t>((inMs % kMsPerSecond) * kNsPerMs, 1);
    }
    timerfd_settime(fd, 0, &when, nullptr);
}

}  // namespace

Listener::Listener(const Options& options)
    : m_wakeFd(NewEventFd()), m_dueFd(NewTimerFd()), m_core(Waking(options, m_wakeFd), *this) {
    net::server.verbosity = net::kLogSilent;
    AddBindAddr(options.host.c_str());
    SetListenPort(options.port);
    SetMaxIdleTime(kIdleSeconds);
    net::server.frameTimeMs = kFrameTimeMs;
    net::server.requestTimeMs = kRequestTimeMs;
    net::server.inputStallMs = kInputStallMs;
    net::server.maxUntrustedClients = kMaxStrangers;
    net::server.maxAcceptsPerEvent = kMostAcceptedPerPass;
    net::kfBnetHttpConnection::ms_maxBodiesInAll = kBodiesInAll;
}

void Listener::Serve() {
    net::aeEventLoop* loop = net::server.loop;
    if (net::aeCreateFileEvent(loop, m_wakeFd, net::kReadable, &Listener::OnWoken, this) != 0) {
        throw std::runtime_error("the loop cannot watch the workers");
    }
    if (net::aeCreateFileEvent(loop, m_dueFd, net::kReadable, &Listener::OnWoken, this) != 0) {
        throw std::runtime_error("the loop cannot watch its timer");
    }
    std::vector<int> favoured = {m_wakeFd, m_dueFd};
    favoured.insert(favoured.end(), net::server.tcpSockets.begin(), net::server.tcpSockets.end());
    favoured.insert(favoured.end(), net::server.httpSockets.begin(), net::server.httpSockets.end());
    bool bounded = net::aeSetMostOthersPerPass(loop, kMostStrangersPerPass) == 0;
    for (const int fd : favoured) bounded = bounded && net::aeSetFileEventFavoured(loop, fd, true) == 0;
    if (!bounded) throw std::runtime_error("the loop cannot put its players first");
    // A pass waits no longer than the library's 100 ms cron, or than the workers' next result; a signal cuts the
    // wait short.
    while (net::ShutdownSignal() == 0) {
        Arm(m_dueFd, m_core.NextDueMs());
        RunServerOnce();
        m_core.Tick();
        AnswerUploads();
    }
}

void Listener::OnWoken(net::aeEventLoop*, int fd, void*, int) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
}

void Listener::OnConnect(net::kfBnetHandler* handler) {
    m_handlers[IdOf(handler)] = handler;
    m_core.OnConnect(IdOf(handler));
}

void Listener::OnDisconnect(net::kfBnetHandler* handler) {
    m_handlers.erase(IdOf(handler));
    m_core.OnDisconnect(IdOf(handler));
}

int Listener::OnProcessPacket(net::kfBnetHandler* handler, kfBnetPacket* packet) {
    const ConnectionId connection = IdOf(handler);
    m_core.OnPacket(connection, packet->Bytes());
    // A login that waits for its hash is vouched for with the connection's next packet.
    if (const Peer* peer = m_core.Wire().Find(connection); peer && peer->userId != 0) handler->Trust();
    return 0;
}

void Listener::OnConnect(net::kfBnetHttpConnection* connection) {
    m_webConnections[IdOf(connection)] = connection;
}

void Listener::OnDisconnect(net::kfBnetHttpConnection* connection) {
    m_webConnections.erase(IdOf(connection));
}

void Listener::AnswerUploads() {
    for (auto& [ticket, response] : m_core.TakeUploadAnswers()) {
        const auto node = m_uploads.extract(ticket);
        if (node.empty()) continue;
        const auto found = m_webConnections.find(node.mapped());
        if (found == m_webConnections.end()) continue;  // It went while it waited.
        Answer(found->second, std::move(response));
        found->second->CloseSocket();
    }
}

int Listener::OnProcessPacket(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) {
    // An upload's picture is found and kept by a worker, and its answer waits for that.
    if (request->path == "/upload") {
        auto posted = m_core.PostUpload(connection->TakeBody());
        if (const auto* ticket = std::get_if<Server::UploadTicket>(&posted)) {
            m_uploads[*ticket] = IdOf(connection);
            connection->DeferAnswer();
            return 0;
        }
        Answer(connection, std::get<HttpResponse>(std::move(posted)));
        return 0;
    }
    // With its query, which names the language of a payment page.
    const std::string target = request->query.empty() ? request->path : request->path + "?" + request->query;
    Answer(connection, m_core.ServeHttp(target, request->body));
    return 0;
}

int Listener::OnRequestBody(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) {
    // Marked once its sender has been seen to be the account's, so that the rest of the body is not looked at.
    if (connection->GetUserData()) return 0;
    UploadVerdict verdict = m_core.ScreenUpload(request->path, request->body);
    if (verdict.refusal) {
        Answer(connection, std::move(*verdict.refusal));
        return -1;
    }
    if (verdict.passed) connection->SetUserData(this);
    return 0;
}

void Listener::Send(ConnectionId connection, std::string_view frame) {
    if (const auto found = m_handlers.find(connection); found != m_handlers.end()) {
        found->second->Send(frame.data(), frame.size());
    }
}

void Listener::Close(ConnectionId connection) {
    if (const auto found = m_handlers.find(connection); found != m_handlers.end()) found->second->CloseSocket();
}

}  // namespace standin
