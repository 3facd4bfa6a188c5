// The stand-in's core behind the network library's server side: game packets and HTTP on one loopback port. `main`
// owns it.
//
// What runs where: the library's loop, on the main thread, reads and writes every socket and calls the core with each
// packet and request, then lets it tick; all of the core's state lives on that thread. The core's workers hash
// passwords and write uploaded pictures on threads of their own, with copies of what they need, and wake the loop
// through an event descriptor when one is done; the next tick answers its request. So a slow hash holds up only the
// connection that asked for it, whose later requests wait behind it.
#pragma once

#include <map>

#include "net/EventLoop.h"
#include "net/Server.h"
#include "standin/Server.h"

namespace standin {

class Listener : public net::kfBnetServer, private Transport {
public:
    explicit Listener(const Options& options);

    /// Serves until SIGINT or SIGTERM asks it to stop; `net::KeepShutdownSignals` must have been called.
    void Serve();
    /// Counts the play time of everybody connected, as at a logout. Nothing is served after it.
    void Stop() { m_core.Stop(); }

    Lobby& GetLobby() { return m_core.GetLobby(); }

    using kfBnetServer::OnConnect;
    using kfBnetServer::OnDisconnect;
    using kfBnetServer::OnProcessPacket;
    void OnConnect(net::kfBnetHandler* handler) override;
    void OnDisconnect(net::kfBnetHandler* handler) override;
    int OnProcessPacket(net::kfBnetHandler* handler, kfBnetPacket* packet) override;
    int OnProcessPacket(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) override;
    int OnRequestBody(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) override;
    void OnConnect(net::kfBnetHttpConnection* connection) override;
    void OnDisconnect(net::kfBnetHttpConnection* connection) override;

private:
    void Send(ConnectionId connection, std::string_view frame) override;
    void Close(ConnectionId connection) override;

    static void OnWoken(net::aeEventLoop* loop, int fd, void* data, int mask);
    /// Sends the answers of the uploads whose pictures the workers have kept.
    void AnswerUploads();

    /// Written by the workers, read by the loop.
    int m_wakeFd;
    /// Rings when an answer that the core times is due, so that it goes then and not with the next beat.
    int m_dueFd;
    Server m_core;
    std::map<ConnectionId, net::kfBnetHandler*> m_handlers;
    /// The web's, numbered as the others are.
    std::map<ConnectionId, net::kfBnetHttpConnection*> m_webConnections;
    /// The connections whose uploads wait for the workers.
    std::map<Server::UploadTicket, ConnectionId> m_uploads;
};

}  // namespace standin
