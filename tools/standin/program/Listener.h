// The stand-in's core behind the network library's server side: game packets and HTTP on one loopback port. `main`
// owns it.
#pragma once

#include <map>

#include "net/Server.h"
#include "standin/Server.h"

namespace standin {

class Listener : public net::kfBnetServer, private Transport {
public:
    explicit Listener(const Options& options);

    /// Serves until a signal ends the process.
    [[noreturn]] void Serve();

    Lobby& GetLobby() { return m_core.GetLobby(); }

    using kfBnetServer::OnConnect;
    using kfBnetServer::OnDisconnect;
    using kfBnetServer::OnProcessPacket;
    void OnConnect(net::kfBnetHandler* handler) override;
    void OnDisconnect(net::kfBnetHandler* handler) override;
    int OnProcessPacket(net::kfBnetHandler* handler, kfBnetPacket* packet) override;
    int OnProcessPacket(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) override;

private:
    void Send(ConnectionId connection, std::string_view frame) override;
    void Close(ConnectionId connection) override;

    Server m_core;
    std::map<ConnectionId, net::kfBnetHandler*> m_handlers;
};

}  // namespace standin
