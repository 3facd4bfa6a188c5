// Routes each HTTP request by its exact path, applies the path's access check, and upgrades requests to WebSocket.
// A `kfBnetServer` owns one, and receives whatever has no route.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "net/http/HttpMessage.h"
#include "net/http/WsConnection.h"

namespace net {

class kfBnetHttpConnection;
class kfBnetServer;

enum class RequestEvent { kUpgrade = 0, kComplete = 1, kError = 2 };

class kfBnetHttpServer {
public:
    /// Answers through the connection before it returns; the connection then closes.
    using HttpCallback = std::function<void(kfBnetHttpConnection* connection, const kfBnetHttpRequest* request)>;
    /// Lets a request pass with `kHttpOk`; anything else is the answer. A path has one, for both kinds of route.
    using AccessCheck = std::function<kfBnetHttpError(const kfBnetHttpRequest& request)>;
    /// For an upgrade the bytes behind the request, for an error the error.
    using RequestData = std::variant<std::string_view, kfBnetHttpError>;

    explicit kfBnetHttpServer(kfBnetServer* tcpServer) : m_tcpServer(tcpServer) {}
    virtual ~kfBnetHttpServer() = default;

    kfBnetServer* GetTcpServer() const { return m_tcpServer; }
    void setHttpCallback(const std::string& path, HttpCallback callback, AccessCheck check = {});
    void setWsCallback(const std::string& path, WsCallback callback, AccessCheck check = {});

    /// These pass the event on to the TCP server.
    virtual void OnConnect(kfBnetHttpConnection* connection);
    virtual void OnDisconnect(kfBnetHttpConnection* connection);
    virtual void OnDisconnect(kfBnetWsConnection* connection);
    int OnProcessPacket(kfBnetWsConnection* connection, const kfBnetWsPacket* packet);

    /// Each consumes what the client has buffered. The first deletes the connection when it has been upgraded.
    int PraserData(kfBnetHttpConnection* connection);
    int PraserData(kfBnetWsConnection* connection);

    /// After each piece of a body, with all of it so far in the request: any result but 0 has answered the request,
    /// and ends it. Only requests without a route go to the TCP server.
    int onBody(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request);
    void onRequest(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request, RequestEvent event,
                   const RequestData& data);
    /// Answers a request that may not pass.
    bool authRequest(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request);
    void onWebsocket(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request, std::string_view firstFrames);
    /// Answers with the error and closes a second later.
    void onError(kfBnetHttpConnection* connection, const kfBnetHttpError& error);
    /// Only answers.
    void onErrorReponse(kfBnetHttpConnection* connection, const kfBnetHttpError& error);

private:
    void Route(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request);

    kfBnetServer* m_tcpServer;
    std::map<std::string, HttpCallback> m_httpRoutes;
    std::map<std::string, WsCallback> m_wsRoutes;
    std::map<std::string, AccessCheck> m_checks;
};

}  // namespace net
