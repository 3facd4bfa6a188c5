// One accepted WebSocket client. It replaces the HTTP connection at the upgrade; the server core owns it from then on.
#pragma once

#include <functional>

#include "net/Handler.h"
#include "net/http/WsParser.h"

namespace net {

class kfBnetHttpServer;
class kfBnetWsConnection;

using WsCallback = std::function<void(kfBnetWsConnection* connection, WsEvent event, const void* data)>;

class kfBnetWsConnection : public kfBnetHandler, public kfBnetWsParser {
public:
    /// Without a callback, the events go to the server.
    kfBnetWsConnection(kfBnetHttpServer* server, WsCallback callback);

    void handleWsPacket(WsEvent event, const void* data) override;
    /// Closes the connection after a delay, which must be positive.
    void shutDown(int milliseconds) override { m_closeTimer.Start(milliseconds); }
    void shutDown() { CloseSocket(); }
    int SendWebSocketData(const char* data, std::size_t length) override { return Send(data, length); }

protected:
    void SendHeartbeat() override { ping({}); }

private:
    WsCallback m_callback;
    CDWTimerEvent m_closeTimer;
    kfBnetHttpServer* m_server;
};

}  // namespace net
