// A small HTTP server on a free loopback port, with a thread of its own. Owned by a test. Header only, so that the
// tests of any layer can use it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/http/HttpClient.h"

namespace support {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The header lines as they came, each ending in CR LF.
        std::string headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// Further header lines, each ending in CR LF.
        std::string headers;
        /// Announces more bytes than it sends, as when a connection breaks.
        bool cutShort = false;
        /// Is held back until `release`.
        bool withheld = false;
    };

    LoopbackHttpServer() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(m_listener, generic, size) != 0 || ::listen(m_listener, SOMAXCONN) != 0 ||
            ::getsockname(m_listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            for (int peer; (peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) answer(peer);
        });
    }

    ~LoopbackHttpServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
        for (const auto& [peer, reply] : m_withheld) ::close(peer);
    }

    /// `path` starts with a slash.
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    /// Any other path is answered with 404.
    void serve(const std::string& path, std::string body) { serveReply(path, {std::move(body)}); }

    void serveReply(const std::string& path, Reply reply) {
        const std::lock_guard lock(m_mutex);
        m_replies[path] = std::move(reply);
    }

    /// Sends the replies that were held back, and holds back no more.
    void release() {
        const std::lock_guard lock(m_mutex);
        for (auto& [path, reply] : m_replies) reply.withheld = false;
        for (const auto& [peer, reply] : std::exchange(m_withheld, {})) sendAndClose(peer, reply);
    }

    std::vector<Request> requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    int requestCount(const std::string& path) const {
        return static_cast<int>(std::ranges::count(requests(), path, &Request::path));
    }

private:
    static bool receiveMore(int peer, std::string& data) {
        constexpr timeval kPatience{.tv_sec = 5};
        ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        char buffer[16384];
        const ssize_t count = ::recv(peer, buffer, sizeof buffer, 0);
        if (count > 0) data.append(buffer, static_cast<std::size_t>(count));
        return count > 0;
    }

    static bool receive(int peer, Request& request) {
        std::string data;
        while (data.find("\r\n\r\n") == std::string::npos) {
            if (!receiveMore(peer, data)) return false;
        }
        const auto headersAt = data.find("\r\n") + 2;
        const auto bodyAt = data.find("\r\n\r\n") + 4;
        std::istringstream(data) >> request.method >> request.path;
        request.headers = data.substr(headersAt, bodyAt - 2 - headersAt);
        request.body = data.substr(bodyAt);

        const std::string lengthField = "Content-Length:";
        const auto lengthAt = request.headers.find(lengthField);
        if (lengthAt == std::string::npos) return true;
        const auto length = std::stoul(request.headers.substr(lengthAt + lengthField.size()));
        while (request.body.size() < length) {
            if (!receiveMore(peer, request.body)) return false;
        }
        return true;
    }

    static void sendAndClose(int peer, const Reply& reply) {
        const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n" +
                                 "Content-Length: " + std::to_string(reply.body.size() + (reply.cutShort ? 1 : 0)) +
                                 "\r\n" + reply.headers + "\r\n" + reply.body;
        ::send(peer, text.data(), text.size(), MSG_NOSIGNAL);
        ::close(peer);
    }

    void answer(int peer) {
        Request request;
        if (!receive(peer, request)) {
            ::close(peer);
            return;
        }
        std::unique_lock lock(m_mutex);
        m_requests.push_back(request);
        const auto found = m_replies.find(request.path);
        const Reply reply = found == m_replies.end() ? Reply{.body = "not found", .status = 404} : found->second;
        if (reply.withheld) {
            m_withheld.emplace_back(peer, reply);
        } else {
            lock.unlock();
            sendAndClose(peer, reply);
        }
    }

    int m_listener;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::vector<Request> m_requests;
    std::vector<std::pair<int, Reply>> m_withheld;
};

/// Pumps the engine's HTTP client until `done` holds. False when it has not after a long while.
inline bool PumpHttpUntil(const std::function<bool()>& done) {
    constexpr int kMostRounds = 4000;
    auto* client = engine::HttpClient::getInstance();
    for (int round = 0; round < kMostRounds && !done(); ++round) {
        client->waitForActivity(std::chrono::milliseconds(5));
        client->pump();
    }
    return done();
}

/// Pumps until every request has been answered, including those that the answers lead to.
inline bool FinishHttpRequests() {
    return PumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; });
}

}  // namespace support
