#include "standin/program/Listener.h"

#include "net/Handler.h"
#include "net/Log.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"

namespace standin {
namespace {

/// After this much silence the library sends a heartbeat, and drops a peer that does not answer it.
constexpr int kIdleSeconds = 30;

/// The library numbers its connections from 0.
ConnectionId IdOf(const net::kfBnetHandler* handler) {
    return handler->GetID() + 1;
}

}  // namespace

Listener::Listener(const Options& options) : m_core(options, *this) {
    net::server.verbosity = net::kLogSilent;
    AddBindAddr(options.host.c_str());
    SetListenPort(options.port);
    SetMaxIdleTime(kIdleSeconds);
}

void Listener::Serve() {
    // A pass waits no longer than the library's 100 ms cron.
    while (true) {
        RunServerOnce();
        net::ShutDownIfSignalled();
        m_core.Tick();
    }
}

void Listener::OnConnect(net::kfBnetHandler* handler) {
    m_handlers[IdOf(handler)] = handler;
    m_core.OnConnect(IdOf(handler));
}

void Listener::OnDisconnect(net::kfBnetHandler* handler) {
    m_handlers.erase(IdOf(handler));
    m_core.OnDisconnect(IdOf(handler));
}

int Listener::OnProcessPacket(net::kfBnetHandler* handler, kfBnetPacket* packet) {
    m_core.OnPacket(IdOf(handler), packet->Bytes());
    return 0;
}

int Listener::OnProcessPacket(net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) {
    // With its query, which names the language of a payment page.
    const std::string target = request->query.empty() ? request->path : request->path + "?" + request->query;
    HttpResponse response = m_core.ServeHttp(target, request->body);
    connection->send(response.status, std::move(response.body), {{"Content-Type", response.contentType}});
    return 0;
}

void Listener::Send(ConnectionId connection, std::string_view frame) {
    if (const auto found = m_handlers.find(connection); found != m_handlers.end()) {
        found->second->Send(frame.data(), frame.size());
    }
}

void Listener::Close(ConnectionId connection) {
    if (const auto found = m_handlers.find(connection); found != m_handlers.end()) found->second->CloseSocket();
}

}  // namespace standin
