/*
 * Wraps a single non-blocking IPv4 TCP descriptor, either a listener made by `Listen` or a peer
 * that `Accept` returns. Input goes straight from the kernel into the caller's string, while
 * output passes through `m_output`: `Send` queues behind what is still waiting, and `Flush` takes
 * from the front, so the byte order holds.
 */
#include "support/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace support {

Socket Socket::Listen(std::uint16_t port) {
    // The descriptor has an owner from here on, so the throw below closes it. A failed `socket`
    // gives -1, which makes `bind` fail and ends in the same throw.
    Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(listener.m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(listener.m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.m_descriptor, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    return listener;
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
Socket::Socket(Socket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_output(std::move(other.m_output)) {}

Socket::~Socket() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

std::uint16_t Socket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<Socket> Socket::Accept() {
    const int peer = ::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (peer < 0) return std::nullopt;
    // Loopback delivers within the sender's call unless small packets are held back, which takes real time.
    const int on = 1;
    ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return Socket(peer);
}

bool Socket::Receive(std::string& input) {
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t count = ::recv(m_descriptor, buffer.data(), buffer.size(), 0);
        // A count of 0 is the peer's orderly close; EAGAIN only means that the queue is drained.
        // Bytes read before a close are already in `input`, even when this returns false.
        if (count <= 0) return count < 0 && (errno == EAGAIN || errno == EINTR);
        input.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

void Socket::Send(std::string_view bytes) {
    m_output += bytes;
    Flush();
}

bool Socket::Flush() {
    while (!m_output.empty()) {
        const ssize_t count = ::send(m_descriptor, m_output.data(), m_output.size(), MSG_NOSIGNAL);
        // On EAGAIN the unsent bytes stay queued and the answer is false. Another error, such as
        // EPIPE, answers true although `m_output` is not empty.
        if (count < 0) return errno != EAGAIN && errno != EINTR;
        // The kernel may take only a part: of 10 bytes with 4 taken, 6 stay for the next round.
        m_output.erase(0, static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace support
