/*
 * Carries bytes between loopback sockets and the server object, in short pumps that its owner
 * calls. PumpPackets accepts new connections, cuts what each sends into packets for the server,
 * ticks it, and last removes the connections that ended; PumpWeb does the like for HTTP, with one
 * answer per connection. The server replies by calling Send and Close on this same object, even
 * while a pump is walking the peers, so these two only mark a peer as closed and leave the erasing
 * to the end of PumpPackets.
 */
#include "support/LoopbackStandin.h"

#include <http_parser.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace support {
namespace {

standin::Options WithPorts(standin::Options options, const Socket& packets, const Socket& web) {
    options.port = packets.Port();
    options.httpPort = web.Port();
    return options;
}

/// Nothing while the request is incomplete.
std::optional<WebRequest> ParseWebRequest(const std::string& input) {
    struct Progress {
        WebRequest request;
        bool complete = false;
    };
    http_parser_settings settings{};
    settings.on_url = [](http_parser* parser, const char* text, std::size_t length) {
        static_cast<Progress*>(parser->data)->request.path.append(text, length);
        return 0;
    };
    settings.on_body = [](http_parser* parser, const char* text, std::size_t length) {
        static_cast<Progress*>(parser->data)->request.body.append(text, length);
        return 0;
    };
    settings.on_message_complete = [](http_parser* parser) {
        static_cast<Progress*>(parser->data)->complete = true;
        return 0;
    };

    Progress progress;
    http_parser parser;
    http_parser_init(&parser, HTTP_REQUEST);
    parser.data = &progress;
    // A length of zero would tell http_parser that the connection has ended. A malformed request
    // never completes, so it gives nothing, just as an unfinished one does.
    if (!input.empty()) http_parser_execute(&parser, &settings, input.data(), input.size());
    return progress.complete ? std::optional(std::move(progress.request)) : std::nullopt;
}

std::string Serialize(const standin::HttpResponse& response) {
    return "HTTP/1.1 " + std::to_string(response.status) +
           " Stand-in\r\nConnection: close\r\nContent-Type: " + response.contentType +
           "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n\r\n" + response.body;
}

}  // namespace

// The order of the members matters: both listeners are bound before the options take their ports,
// and the server is made last, once everything that it may call back into exists.
LoopbackStandin::LoopbackStandin(standin::Options options)
    : m_options(WithPorts(std::move(options), *m_listener, m_webListener)) {
    m_server.emplace(m_options, static_cast<standin::Transport&>(*this));
}

void LoopbackStandin::Stop() {
    if (!IsRunning()) return;
    m_peers.clear();
    m_listener.reset();
    ++m_activity;
}

void LoopbackStandin::Start(Restart restart) {
    if (IsRunning()) return;
    m_listener.emplace(Socket::Listen(m_port));
    // Lobby and store are taken out before emplace destroys the old server. The store goes into a
    // copy of the options, so that a later fresh start does not inherit it.
    standin::Lobby lobby = m_server->GetLobby();
    standin::Options options = m_options;
    if (restart == Restart::kSameStore) options.store = m_server->GetStore();
    m_server.emplace(std::move(options), static_cast<standin::Transport&>(*this));
    m_server->GetLobby() = std::move(lobby);
    ++m_activity;
}

void LoopbackStandin::PumpPackets() {
    if (!IsRunning()) return;
    while (auto socket = m_listener->Accept()) {
        // The peer is in the map before the server hears of it, so a frame sent from within
        // OnConnect finds it. Numbers are not reused, even after a restart.
        m_peers.emplace(++m_lastConnection, Peer{std::move(*socket), {}});
        m_server->OnConnect(m_lastConnection);
        ++m_activity;
    }
    for (auto& [connection, peer] : m_peers) Serve(connection, peer);
    // The workers' hashes are answered in the pump that brought their requests, however fast the workers are.
    m_server->FinishWork();
    m_server->Tick();
    for (auto& [connection, peer] : m_peers) {
        if (std::exchange(peer.failed, false)) m_server->OnDisconnect(connection);
    }
    m_activity += std::erase_if(m_peers, [](const auto& entry) { return entry.second.closed; });
}

void LoopbackStandin::Serve(standin::ConnectionId connection, Peer& peer) {
    peer.socket.Flush();
    std::string input;
    bool open = peer.socket.Receive(input);

    // ParseOnePacket moves the position on. Packets that arrived ahead of the peer's closing are
    // still handed over, but once the peer is marked closed the rest of its input is dropped.
    for (std::size_t position = 0; position < input.size() && !peer.closed;) {
        net::kfBnetPacket packet;
        const auto result = peer.parser.ParseOnePacket(input.data(), input.size(), &packet, position);
        if (result < 0) {
            open = false;
            break;
        }
        if (result != net::kfZazuvoPacketParser::kPacketComplete) continue;
        m_server->OnPacket(connection, packet.Bytes());
        ++m_activity;
    }
    // The server is told once, and not at all when it closed the connection itself; a line that
    // CutAfter made fail is reported by PumpPackets.
    if (!open && !std::exchange(peer.closed, true)) m_server->OnDisconnect(connection);
}

void LoopbackStandin::Send(standin::ConnectionId connection, std::string_view frame) {
    const auto peer = m_peers.find(connection);
    if (peer == m_peers.end() || peer->second.closed) return;
    Peer& to = peer->second;
    // With 10 bytes left, a frame of 16 goes out as its first 10 and the peer is closed; later
    // frames stop at the check above.
    if (to.bytesLeft) {
        const std::size_t passed = std::min(frame.size(), *to.bytesLeft);
        frame = frame.substr(0, passed);
        *to.bytesLeft -= passed;
        if (*to.bytesLeft == 0) to.closed = to.failed = true;
    }
    to.socket.Send(frame);
    ++m_activity;
}

void LoopbackStandin::CutAfter(standin::ConnectionId connection, std::size_t bytes) {
    const auto peer = m_peers.find(connection);
    if (peer == m_peers.end() || peer->second.closed) return;
    peer->second.bytesLeft = bytes;
    if (bytes == 0) peer->second.closed = peer->second.failed = true;
    ++m_activity;
}

void LoopbackStandin::Close(standin::ConnectionId connection) {
    // Only marked, since the server may be in the middle of one of this peer's packets.
    if (const auto peer = m_peers.find(connection); peer != m_peers.end()) peer->second.closed = true;
}

void LoopbackStandin::PumpWeb() {
    if (!IsRunning()) return;
    while (auto socket = m_webListener.Accept()) m_webPeers.push_back({std::move(*socket)});
    for (auto peer = m_webPeers.begin(); peer != m_webPeers.end();) {
        peer = Serve(*peer) ? std::next(peer) : m_webPeers.erase(peer);
    }
}

bool LoopbackStandin::Serve(WebPeer& peer) {
    if (!peer.answered) {
        const bool open = peer.socket.Receive(peer.input);
        const auto request = ParseWebRequest(peer.input);
        if (!request) return open;
        m_webRequests.push_back(*request);
        peer.socket.Send(Serialize(m_server->ServeHttp(request->path, request->body)));
        peer.answered = true;
    }
    // The peer is kept until its answer has been flushed; erasing it then ends the connection, as
    // "Connection: close" announced.
    return !peer.socket.Flush();
}

}  // namespace support
