// The stand-in's connections: who is on each, what went over them, and the faults that a scenario asks for. The
// server owns it.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Message.h"

namespace standin {

/// Chosen by the transport; never 0, and never used twice.
using ConnectionId = std::uint32_t;
inline constexpr ConnectionId kNoConnection = 0;

/// Router, hall and room share one port. A connection counts as the hall's until it sends a room login.
enum class Channel { kHall, kRoom };

/// The sockets, or whatever stands for them.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(ConnectionId connection, std::string_view frame) = 0;
    virtual void Close(ConnectionId connection) = 0;
};

/// One packet that went over a connection.
struct Logged {
    ConnectionId connection = kNoConnection;
    Channel channel = Channel::kHall;
    std::uint32_t command = 0;
    std::int64_t tickMilliseconds = 0;
    std::string frame;

    bool Is(Request request) const { return command == static_cast<std::uint32_t>(request); }
    bool Is(Reply reply) const { return command == static_cast<std::uint32_t>(reply); }
    std::string Body() const { return frame.substr(kfBnetPacket::kHeaderSize); }
    /// A packet to read the fields from.
    kfBnetPacket Open() const { return OpenFrame(frame); }
};

struct Peer {
    Channel channel = Channel::kHall;
    int userId = 0;                  ///< 0 until it has logged in.
    std::int64_t playedUntilMs = 0;  ///< The tick up to which the account has been given its play time.

    bool operator==(const Peer&) const = default;
};

class Switchboard {
public:
    Switchboard(Transport& transport, bool keepLog) : m_transport(transport), m_keepLog(keepLog) {}

    // What a scenario may do.

    /// Sends any packet to every connection of the channel, past all faults.
    void Push(Channel channel, const Message& message);
    /// Holds back every reply of this kind until `Release`.
    void Withhold(Reply reply) { m_delays[reply] = std::nullopt; }
    /// Sends every reply of this kind late, while the others overtake it.
    void Delay(Reply reply, std::chrono::milliseconds delay) { m_delays[reply] = delay; }
    /// Ends `Withhold` or `Delay` and sends what waits.
    void Release(Reply reply);

    const std::vector<Logged>& Received() const { return m_received; }
    std::vector<Logged> Received(Request request) const;
    const std::vector<Logged>& Sent() const { return m_sent; }
    std::vector<Logged> Sent(Reply reply) const;
    /// A line for each thing that the server would not have: an illegal play, a request before the login.
    const std::vector<std::string>& Refusals() const { return m_refusals; }
    void ClearLog();
    std::vector<ConnectionId> Connections(Channel channel) const;

    // What the server does.

    void Add(ConnectionId connection) { m_peers[connection] = {}; }
    void Remove(ConnectionId connection) { m_peers.erase(connection); }
    void Close(ConnectionId connection);
    /// What is sent and closed from now on waits for `Flush`, which the server calls once the change is kept.
    void Hold() { m_holding = true; }
    /// Forgets the packets and the closings that wait for these connections, and returns those that had packets.
    std::vector<ConnectionId> Drop(const std::vector<ConnectionId>& connections);
    /// Sends what waits, in order, and ends `Hold`.
    void Flush();
    const std::map<ConnectionId, Peer>& Peers() const { return m_peers; }
    Peer* Find(ConnectionId connection);
    /// `kNoConnection` when the user has none on that channel.
    ConnectionId ConnectionOf(int userId, Channel channel) const;

    void NoteReceived(ConnectionId connection, std::string_view frame);
    void NoteRefusal(std::string what);
    /// Does nothing for a connection that is gone.
    void Send(ConnectionId connection, const Message& message);
    /// To every hall connection that has logged in.
    void Broadcast(const Message& message);
    /// Sends the delayed replies that have fallen due.
    void Tick();

private:
    struct Held {
        ConnectionId connection;
        Reply reply;
        std::optional<std::int64_t> dueMilliseconds;
        std::string frame;
    };

    /// A packet, or a closing when `frame` is null, that waits for the change to be kept.
    struct Waiting {
        ConnectionId connection;
        Channel channel;
        std::optional<std::string> frame;
    };

    template <typename IsDue>
    void DeliverHeld(IsDue isDue);
    void Deliver(ConnectionId connection, std::string_view frame);
    void Log(std::vector<Logged>& log, ConnectionId connection, Channel channel, std::string_view frame);

    Transport& m_transport;
    bool m_keepLog;
    std::map<ConnectionId, Peer> m_peers;
    std::map<Reply, std::optional<std::chrono::milliseconds>> m_delays;
    std::vector<Held> m_held;
    std::vector<Logged> m_received;
    std::vector<Logged> m_sent;
    std::vector<std::string> m_refusals;
    bool m_holding = false;
    std::vector<Waiting> m_waiting;
};

}  // namespace standin
