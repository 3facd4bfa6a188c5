#include "bench/Crowd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <memory>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Long enough that a member which the program keeps closing does not spin.
constexpr auto kReopenAfter = 20ms;
constexpr auto kLongestPoll = 20ms;

struct Member {
    int fd = -1;
    bool connecting = false;
    std::deque<Sending::Piece> out;
    std::size_t sent = 0;  ///< Of the first piece.
    std::unique_ptr<net::kfZazuvoCPacketParser> parser;
    Clock::time_point openAt{};
    Clock::time_point nextBeat{};
};

class Run {
public:
    Run(std::uint16_t port, const Script& script) : m_script(script), m_members(script.members) {
        m_address = {
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        for (Member& member : m_members) Shut(member);
    }

    std::uint64_t Until(const std::stop_token& stop, Clock::time_point until) {
        std::vector<pollfd> polled;
        std::vector<int> owners;
        while (!stop.stop_requested() && Clock::now() < until) {
            const auto now = Clock::now();
            polled.clear();
            owners.clear();
            for (int index = 0; index < static_cast<int>(m_members.size()); ++index) {
                Member& member = m_members[static_cast<std::size_t>(index)];
                if (member.fd < 0 && now >= member.openAt) Open(member);
                if (member.fd >= 0 && !member.connecting && m_script.onBeat && now >= member.nextBeat) {
                    member.nextBeat += m_script.beat;
                    Queue(member, m_script.onBeat(index));
                    if (!Flush(index)) Shut(member);
                }
                if (member.fd < 0) continue;
                const bool writing = member.connecting || !member.out.empty();
                polled.push_back(
                    {.fd = member.fd, .events = static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), .revents = 0});
                owners.push_back(index);
            }
            if (poll(polled.data(), polled.size(), static_cast<int>(kLongestPoll.count())) <= 0) continue;
            for (std::size_t at = 0; at < polled.size(); ++at) {
                if (polled[at].revents != 0) Serve(owners[at], polled[at].revents);
            }
        }
        return m_openings;
    }

private:
    void Open(Member& member) {
        member.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A reset on closing, so that the bench leaves no connections waiting out their time behind it.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(member.fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        const int result = connect(member.fd, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address);
        if (result != 0 && errno != EINPROGRESS) return Shut(member);
        member.connecting = true;
        member.parser = std::make_unique<net::kfZazuvoCPacketParser>();
    }

    void Shut(Member& member) {
        if (member.fd >= 0) close(member.fd);
        member.fd = -1;
        member.connecting = false;
        member.out.clear();
        member.sent = 0;
        member.openAt = Clock::now() + kReopenAfter;
    }

    static void Queue(Member& member, Sending sending) {
        for (Sending::Piece& piece : sending.pieces) {
            if (!piece.View().empty()) member.out.push_back(std::move(piece));
        }
    }

    /// Sends what the socket takes; false once the connection has gone.
    bool Flush(int index) {
        Member& member = m_members[static_cast<std::size_t>(index)];
        while (!member.out.empty()) {
            const std::string_view piece = member.out.front().View().substr(member.sent);
            const ssize_t written = send(member.fd, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            member.sent += static_cast<std::size_t>(written);
            if (member.sent == member.out.front().View().size()) {
                member.out.pop_front();
                member.sent = 0;
            }
            if (member.out.empty() && m_script.onSent) Queue(member, m_script.onSent(index));
        }
        return true;
    }

    void Serve(int index, short events) {
        Member& member = m_members[static_cast<std::size_t>(index)];
        if (member.connecting) {
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(member.fd, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0 || (events & (POLLERR | POLLHUP)) != 0) return Shut(member);
            if ((events & POLLOUT) == 0) return;
            member.connecting = false;
            member.nextBeat = Clock::now() + m_script.beat;
            ++m_openings;
            if (m_script.open) Queue(member, m_script.open(index));
        }
        if ((events & POLLIN) != 0 && !Read(index)) return Shut(member);
        if ((events & (POLLERR | POLLHUP)) != 0 && (events & POLLIN) == 0) return Shut(member);
        if (member.fd >= 0 && !Flush(index)) Shut(member);
    }

    /// Takes what has come; false when the connection is to close.
    bool Read(int index) {
        Member& member = m_members[static_cast<std::size_t>(index)];
        const ssize_t length = recv(member.fd, m_chunk.data(), m_chunk.size(), MSG_DONTWAIT);
        if (length < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
        if (length == 0 || m_script.http) return false;
        for (std::size_t position = 0; position < static_cast<std::size_t>(length);) {
            net::kfBnetPacket packet;
            const auto result =
                member.parser->ParseOnePacket(m_chunk.data(), static_cast<std::size_t>(length), &packet, position);
            if (result < 0) return false;
            if (result != net::kfZazuvoPacketParser::kPacketComplete || !m_script.onPacket) continue;
            std::optional<Sending> answer = m_script.onPacket(index, packet);
            if (!answer) return false;
            Queue(member, std::move(*answer));
        }
        return true;
    }

    const Script& m_script;
    std::vector<Member> m_members;
    sockaddr_in m_address{};
    std::uint64_t m_openings = 0;
    std::vector<char> m_chunk = std::vector<char>(65536);
};

}  // namespace

Sending& Sending::Then(std::string own) {
    pieces.push_back({.own = std::move(own), .kept = {}});
    return *this;
}

Sending& Sending::ThenKept(std::string_view kept) {
    pieces.push_back({.own = {}, .kept = kept});
    return *this;
}

std::uint64_t RunCrowd(std::uint16_t port, const Script& script, const std::stop_token& stop, Clock::time_point until) {
    Run run(port, script);
    return run.Until(stop, until);
}

}  // namespace bench
