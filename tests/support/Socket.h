// A non-blocking TCP socket on the loopback interface, closed with its owner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace support {

class Socket {
public:
    /// Listens on this port, or on a free one for 0. A port that a closed listener held is taken again at once.
    static Socket Listen(std::uint16_t port = 0);

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&&) = delete;
    ~Socket();

    std::uint16_t Port() const;
    /// Nothing when nobody waits.
    std::optional<Socket> Accept();

    /// Appends what has arrived. False once the peer has closed.
    bool Receive(std::string& input);
    /// Sends what the socket takes now, and keeps the rest for `Flush`.
    void Send(std::string_view bytes);
    /// True when nothing is left to send, or the peer is gone.
    bool Flush();

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
    std::string m_output;
};

}  // namespace support
