/*
 * Carries packets from the server to its connections, with two places where they may stop on the
 * way. Send looks up the faults and either parks a packet in m_held or passes it to Deliver;
 * Release and Tick move parked packets on to Deliver later. Deliver writes to the transport, or
 * between Hold and Flush appends to m_waiting, from which Drop can still take entries out. A
 * packet enters the sent log only when it goes to the transport.
 */
#include "standin/Switchboard.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Clock.h"

namespace standin {
namespace {

template <typename Command>
std::vector<Logged> OnlyOf(const std::vector<Logged>& log, Command command) {
    std::vector<Logged> found;
    std::ranges::copy_if(log, std::back_inserter(found), [command](const Logged& entry) { return entry.Is(command); });
    return found;
}

}  // namespace

// Skips Send and so the delays, but Deliver still queues the packet while Hold is in force.
void Switchboard::Push(Channel channel, const Message& message) {
    for (const ConnectionId connection : Connections(channel)) Deliver(connection, message.Frame());
}

void Switchboard::Release(Reply reply) {
    m_delays.erase(reply);
    DeliverHeld([reply](const Held& held) { return held.reply == reply; });
}

std::vector<Logged> Switchboard::Received(Request request) const {
    return OnlyOf(m_received, request);
}

std::vector<Logged> Switchboard::Sent(Reply reply) const {
    return OnlyOf(m_sent, reply);
}

void Switchboard::ClearLog() {
    m_received.clear();
    m_sent.clear();
    m_refusals.clear();
}

std::vector<ConnectionId> Switchboard::Connections(Channel channel) const {
    std::vector<ConnectionId> found;
    for (const auto& [connection, peer] : m_peers) {
        if (peer.channel == channel) found.push_back(connection);
    }
    return found;
}

// The pointer stays good until Remove, since a map does not move its entries.
Peer* Switchboard::Find(ConnectionId connection) {
    const auto found = m_peers.find(connection);
    return found == m_peers.end() ? nullptr : &found->second;
}

ConnectionId Switchboard::ConnectionOf(int userId, Channel channel) const {
    for (const auto& [connection, peer] : m_peers) {
        if (peer.userId == userId && peer.channel == channel) return connection;
    }
    return kNoConnection;
}

void Switchboard::Close(ConnectionId connection) {
    // During Hold a closing queues behind the packets already waiting, so that Flush sends those
    // first.
    if (!m_holding) return m_transport.Close(connection);
    const auto peer = m_peers.find(connection);
    m_waiting.push_back({connection, peer == m_peers.end() ? Channel::kHall : peer->second.channel, std::nullopt});
}

// Each connection is returned once, and one with only a closing is left out: with a packet and a
// closing for 5 and a closing for 7, dropping both returns just 5.
std::vector<ConnectionId> Switchboard::Drop(const std::vector<ConnectionId>& connections) {
    std::vector<ConnectionId> dropped;
    std::erase_if(m_waiting, [&](const Waiting& waiting) {
        if (std::ranges::find(connections, waiting.connection) == connections.end()) return false;
        if (waiting.frame && std::ranges::find(dropped, waiting.connection) == dropped.end()) {
            dropped.push_back(waiting.connection);
        }
        return true;
    });
    return dropped;
}

void Switchboard::Flush() {
    m_holding = false;
    // The list is moved out and m_holding cleared first, so nothing sent during the loop can touch
    // the vector being walked.
    for (const Waiting& waiting : std::exchange(m_waiting, {})) {
        if (!waiting.frame) {
            m_transport.Close(waiting.connection);
            continue;
        }
        // The channel was stored when the packet was queued, because the peer may have been
        // removed since.
        Log(m_sent, waiting.connection, waiting.channel, *waiting.frame);
        m_transport.Send(waiting.connection, *waiting.frame);
    }
}

void Switchboard::NoteReceived(ConnectionId connection, std::string_view frame) {
    Log(m_received, connection, m_peers.at(connection).channel, frame);
}

void Switchboard::NoteRefusal(std::string what) {
    if (m_keepLog) m_refusals.push_back(std::move(what));
}

void Switchboard::Send(ConnectionId connection, const Message& message) {
    if (!m_peers.contains(connection)) return;
    const auto fault = m_delays.find(static_cast<Reply>(message.Command()));
    if (fault == m_delays.end()) return Deliver(connection, message.Frame());

    const auto& [reply, delay] = *fault;
    // Fixed now, so a later Delay does not change packets already held; without a due time Tick
    // passes them over and only Release sends them.
    const auto due = delay ? std::optional(base::TickMilliseconds() + delay->count()) : std::nullopt;
    m_held.push_back({connection, reply, due, message.Frame()});
}

void Switchboard::Broadcast(const Message& message) {
    for (const auto& [connection, peer] : m_peers) {
        if (peer.channel == Channel::kHall && peer.userId != 0) Send(connection, message);
    }
}

void Switchboard::Tick() {
    const std::int64_t now = base::TickMilliseconds();
    DeliverHeld([now](const Held& held) { return held.dueMilliseconds && *held.dueMilliseconds <= now; });
}

// Packets leave in the order they were held, and those of a vanished connection are discarded
// unsent. isDue runs twice per entry and must answer alike both times, which is why Tick reads the
// clock once.
template <typename IsDue>
void Switchboard::DeliverHeld(IsDue isDue) {
    for (const Held& held : m_held) {
        if (isDue(held) && m_peers.contains(held.connection)) Deliver(held.connection, held.frame);
    }
    std::erase_if(m_held, isDue);
}

// The connection must be in m_peers, or at() throws; the callers see to that.
void Switchboard::Deliver(ConnectionId connection, std::string_view frame) {
    const Channel channel = m_peers.at(connection).channel;
    if (m_holding) {
        m_waiting.push_back({connection, channel, std::string(frame)});
        return;
    }
    Log(m_sent, connection, channel, frame);
    m_transport.Send(connection, frame);
}

void Switchboard::Log(std::vector<Logged>& log, ConnectionId connection, Channel channel, std::string_view frame) {
    if (!m_keepLog) return;
    log.push_back({connection, channel, OpenFrame(frame).GetCmdType(), base::TickMilliseconds(), std::string(frame)});
}

}  // namespace standin
