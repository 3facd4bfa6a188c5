/*
 * Runs the bytes a client has buffered through the HTTP or WebSocket parser and hands the outcome
 * to a registered callback or to the TCP server. `PraserData` drives both kinds of connection and
 * empties the buffer afterwards. An HTTP request's outcome enters at `onRequest`, which routes it,
 * upgrades it or answers with an error. An upgrade gives the client a new handler, so `PraserData`
 * compares handlers after parsing to learn whether the old connection must go. The route maps and
 * the checks share the exact path as their key.
 */
#include "net/http/HttpServer.h"

#include <utility>

#include "net/Log.h"
#include "net/Result.h"
#include "net/Server.h"
#include "net/http/HttpConnection.h"
#include "net/http/WsUtil.h"
#include "net/server/Client.h"

namespace net {
namespace {

constexpr int kCloseAfterRefusalMs = 1000;

// A result of 0 from `onRead` only means that the bytes ended inside a field, so it counts as
// success. A protocol error closes at once, without the delay that a refused upgrade gets.
int Feed(kfBnetWsConnection* connection, std::string_view bytes) {
    if (connection->onRead(bytes.data(), bytes.size()) >= 0) return kOk;
    connection->shutDown();
    return kFailed;
}

}  // namespace

void kfBnetHttpServer::setHttpCallback(const std::string& path, HttpCallback callback, AccessCheck check) {
    m_httpRoutes[path] = std::move(callback);
    // An empty check leaves an earlier one for this path in force, even one that was set together
    // with a WebSocket callback.
    if (check) m_checks[path] = std::move(check);
}

void kfBnetHttpServer::setWsCallback(const std::string& path, WsCallback callback, AccessCheck check) {
    m_wsRoutes[path] = std::move(callback);
    if (check) m_checks[path] = std::move(check);
}

void kfBnetHttpServer::OnConnect(kfBnetHttpConnection* connection) {
    m_tcpServer->OnConnect(connection);
}

void kfBnetHttpServer::OnDisconnect(kfBnetHttpConnection* connection) {
    m_tcpServer->OnDisconnect(connection);
}

void kfBnetHttpServer::OnDisconnect(kfBnetWsConnection* connection) {
    m_tcpServer->OnDisconnect(connection);
}

int kfBnetHttpServer::OnProcessPacket(kfBnetWsConnection* connection, const kfBnetWsPacket* packet) {
    return m_tcpServer->OnProcessPacket(connection, packet);
}

int kfBnetHttpServer::PraserData(kfBnetHttpConnection* connection) {
    Client* client = connection->GetContext();
    // This is a view into the buffer and not a copy, so the buffer may be cleared only after
    // `execute` has returned.
    const std::string_view input = client->queryBuffer.View();
    // An HTTP connection outlives its upgrade request only when that was refused, and what follows is not HTTP; nor
    // is anything read on a connection that waits for its answer.
    const bool ignored =
        connection->GetReadStatus() == kfBnetHttpConnection::kUpgradeRequested || connection->IsAnswerDeferred();
    const int failure = ignored ? 0 : connection->execute(input.data(), input.size());
    client->queryBuffer.Clear();

    if (failure != 0) bnetLog(kLogWarning, "Parser Http Error, Code: [%d]", failure);
    // After an upgrade the client's handler is the WebSocket connection. The old one is deleted
    // here, once `execute` has returned and no longer needs it.
    if (client->netHandler != connection) {
        delete connection;
    } else if (failure != 0 || (connection->GetReadStatus() == kfBnetHttpConnection::kMessageComplete &&
                                !connection->IsAnswerDeferred())) {
        // A connection serves one request: it closes after a failure or a complete request, unless
        // the answer is still to come.
        connection->CloseSocket();
    }
    return failure;
}

int kfBnetHttpServer::PraserData(kfBnetWsConnection* connection) {
    Sds& input = connection->GetContext()->queryBuffer;
    // The parser keeps an unfinished field itself, so no input has to stay buffered for the next
    // call.
    const int result = Feed(connection, input.View());
    input.Clear();
    return result;
}

int kfBnetHttpServer::onBody(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request) {
    return m_httpRoutes.contains(request.path) ? kOk : m_tcpServer->OnRequestBody(connection, &request);
}

void kfBnetHttpServer::onRequest(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request, RequestEvent event,
                                 const RequestData& data) {
    // `data` must hold the type that the event calls for, or `std::get` throws; a complete request
    // reads nothing from it.
    switch (event) {
        case RequestEvent::kComplete:
            return Route(connection, request);
        case RequestEvent::kUpgrade:
            return onWebsocket(connection, request, std::get<std::string_view>(data));
        case RequestEvent::kError:
            return onErrorReponse(connection, std::get<kfBnetHttpError>(data));
    }
}

void kfBnetHttpServer::Route(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request) {
    if (const auto route = m_httpRoutes.find(request.path); route != m_httpRoutes.end()) {
        // A refused request has already been answered by `authRequest`, so the callback must not
        // run and answer again.
        if (authRequest(connection, request)) route->second(connection, &request);
    } else if (m_tcpServer->OnProcessPacket(connection, &request) != kOk) {
        onErrorReponse(connection, {kHttpNotFound, ""});
    }
}

// Only a verdict of exactly 200 passes: 403 is sent as the answer and gives false, and so would
// 201. A path without a check passes.
bool kfBnetHttpServer::authRequest(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request) {
    const auto check = m_checks.find(request.path);
    if (check == m_checks.end()) return true;
    const kfBnetHttpError verdict = check->second(request);
    if (verdict.code != kHttpOk) onErrorReponse(connection, verdict);
    return verdict.code == kHttpOk;
}

void kfBnetHttpServer::onWebsocket(kfBnetHttpConnection* connection, const kfBnetHttpRequest& request,
                                   std::string_view firstFrames) {
    // The refusal has been sent by `authRequest`, so only the close is left; `onError` below does
    // both.
    if (!authRequest(connection, request)) return connection->shutDown(kCloseAfterRefusalMs);

    kfBnetHttpResponse response;
    if (const kfBnetHttpError verdict = kfBnetWsUtil::handshake(request, response); verdict.code != kHttpOk) {
        return onError(connection, verdict);
    }
    // The acceptance goes out before the handover, because the new connection may send frames as
    // soon as it is open.
    connection->send(response);

    const auto route = m_wsRoutes.find(request.path);
    auto* webSocket = new kfBnetWsConnection(this, route == m_wsRoutes.end() ? WsCallback() : route->second);
    m_tcpServer->UpgradeWebsocket(connection, webSocket);
    // The open event follows the handover, so its handler can already send, and precedes the first
    // frames, so it sees the request before any message.
    webSocket->onOpen(request);
    Feed(webSocket, firstFrames);
}

void kfBnetHttpServer::onError(kfBnetHttpConnection* connection, const kfBnetHttpError& error) {
    onErrorReponse(connection, error);
    connection->shutDown(kCloseAfterRefusalMs);
}

void kfBnetHttpServer::onErrorReponse(kfBnetHttpConnection* connection, const kfBnetHttpError& error) {
    connection->send(error.code, error.message);
}

}  // namespace net
