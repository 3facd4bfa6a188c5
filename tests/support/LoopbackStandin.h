// The stand-in server behind two loopback ports, one for packets and one for HTTP. It has no thread of its own and
// waits only for its workers' hashes: its owner, a scenario, pumps it.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/PacketParser.h"
#include "standin/Server.h"
#include "support/Socket.h"

namespace support {

/// One request that the stand-in's web side has answered.
struct WebRequest {
    std::string path;
    std::string body;
};

class LoopbackStandin : private standin::Transport {
public:
    /// The options' ports are replaced by free ones.
    explicit LoopbackStandin(standin::Options options);

    standin::Server& Server() { return *m_server; }
    std::uint16_t Port() const { return m_port; }
    std::uint16_t WebPort() const { return m_webListener.Port(); }

    /// Ends the server as a killed process ends: every connection drops, unannounced, and the port refuses new ones
    /// until `Start`. Web requests wait. What it logged can still be read.
    void Stop();
    /// What a new server finds of the old one's.
    enum class Restart {
        kFresh,      ///< Nothing but the options and the lobby, as the stand-in's first run.
        kSameStore,  ///< Also the accounts, as the stand-in that reopens its database.
    };
    /// A new server on the same ports, which knows no connection, table or hand, only the lobby that the old one had
    /// been given and the options, and with `kSameStore` the old one's store.
    void Start(Restart restart = Restart::kFresh);
    bool IsRunning() const { return m_listener.has_value(); }

    /// Hands the server what has arrived and lets it do what has fallen due.
    void PumpPackets();
    void PumpWeb();

    /// Lets only this many more bytes through to the client, and then drops the connection as a failing line would:
    /// in the middle of a packet, unannounced. The server learns of it on the next pump.
    void CutAfter(standin::ConnectionId connection, std::size_t bytes);

    /// Grows with every packet and every connection opened or closed.
    std::size_t Activity() const { return m_activity; }
    std::vector<WebRequest>& WebRequests() { return m_webRequests; }

private:
    struct Peer {
        Socket socket;
        net::kfZazuvoCPacketParser parser;
        bool closed = false;
        std::optional<std::size_t> bytesLeft;  ///< Until the line fails.
        bool failed = false;
    };
    struct WebPeer {
        Socket socket;
        std::string input;
        bool answered = false;
    };

    void Send(standin::ConnectionId connection, std::string_view frame) override;
    void Close(standin::ConnectionId connection) override;
    void Serve(standin::ConnectionId connection, Peer& peer);
    /// False when the connection is finished with.
    bool Serve(WebPeer& peer);

    std::optional<Socket> m_listener = Socket::Listen();
    const std::uint16_t m_port = m_listener->Port();
    Socket m_webListener = Socket::Listen();
    standin::Options m_options;
    std::map<standin::ConnectionId, Peer> m_peers;
    std::list<WebPeer> m_webPeers;
    standin::ConnectionId m_lastConnection = standin::kNoConnection;
    std::size_t m_activity = 0;
    std::vector<WebRequest> m_webRequests;
    std::optional<standin::Server> m_server;  ///< A stopped one stays, for what it logged, until `Start`.
};

}  // namespace support
