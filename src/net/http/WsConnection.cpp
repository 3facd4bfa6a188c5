/*
 * Delivers the parser's events to the connection's own callback or else to its HTTP server.
 */
#include "net/http/WsConnection.h"

#include <utility>

#include "net/http/HttpServer.h"

namespace net {

kfBnetWsConnection::kfBnetWsConnection(kfBnetHttpServer* server, WsCallback callback)
    : m_callback(std::move(callback)), m_server(server) {
    m_closeTimer.SetCallback(this, kCloseTimerId);
}

void kfBnetWsConnection::handleWsPacket(WsEvent event, const void* data) {
    if (m_callback) {
        m_callback(this, event, data);
    } else if (m_server) {
        // The packet lives on the stack, so a receiver must not keep its address after the call.
        const kfBnetWsPacket packet{data, event};
        m_server->OnProcessPacket(this, &packet);
    }
}

}  // namespace net
