#include "net/server/Dispatch.h"

#include <utility>

#include "net/Handler.h"
#include "net/Packet.h"
#include "net/Result.h"
#include "net/Server.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"
#include "net/http/HttpServer.h"
#include "net/http/WsConnection.h"
#include "net/server/Client.h"

namespace net {
namespace {

bool SpeaksHttp(const Client* client) {
    return client->clientType == ClientType::kHttp || client->clientType == ClientType::kWebSocket;
}

void DeleteHandler(Client* client) {
    delete std::exchange(client->netHandler, nullptr);
}

/// `kind` leads each log line.
void Connect(Client* client, kfBnetHandler* handler, const char* kind) {
    if (client->netHandler) bnetLog(kLogWarning, "%sOnconnect Error, fd:%d Onconnect", kind, client->fd);
    DeleteHandler(client);
    AttachHandler(client, handler);
    bnetLog(kLogWarning, "%sfd:%d Onconnect", kind, client->fd);
}

bool HasHandlerToDisconnect(const Client* client, const char* kind) {
    if (client->netHandler) return true;
    bnetLog(kLogWarning, "%sDisconnect Error, netHandler NULL, fd:%d Disconnect", kind, client->fd);
    return false;
}

void FinishDisconnect(Client* client, const char* kind) {
    DeleteHandler(client);
    bnetLog(kLogWarning, "%sfd:%d Disconnect", kind, client->fd);
}

}  // namespace

void handle_net_onconnect(kfBnetServer* owner, Client* client) {
    if (SpeaksHttp(client)) return handle_http_onconnect(owner, client);
    Connect(client, new kfBnetHandler, "");
    owner->OnConnect(client->netHandler);
    StartIdleTimeOutClient(client->netHandler);
}

int handle_net_packet(kfBnetServer* owner, Client* client, std::string_view data) {
    if (client->clientType != ClientType::kBinary) return handle_http_packet(owner, client);
    if (!client->netHandler) return kFailed;
    StartIdleTimeOutClient(client->netHandler);
    return ProcessData(owner, client->netHandler, data);
}

void handle_net_disconnect(kfBnetServer* owner, Client* client) {
    if (SpeaksHttp(client)) return handle_http_disconnect(owner, client);
    if (!HasHandlerToDisconnect(client, "")) return;
    owner->OnDisconnect(client->netHandler);
    FinishDisconnect(client, "");
}

void handle_http_onconnect(kfBnetServer* owner, Client* client) {
    auto* connection = new kfBnetHttpConnection(owner->GetHttpServer());
    Connect(client, connection, "Http ");
    owner->GetHttpServer()->OnConnect(connection);
    StartIdleTimeOutClient(connection);
}

int handle_http_packet(kfBnetServer* owner, Client* client) {
    if (!SpeaksHttp(client) || !client->netHandler) {
        bnetLog(kLogWarning, "Not Support Http Client");
        freeClientAsync(client);
        return kFailed;
    }
    StartIdleTimeOutClient(client->netHandler);
    kfBnetHttpServer* http = owner->GetHttpServer();
    return client->clientType == ClientType::kWebSocket
               ? http->PraserData(static_cast<kfBnetWsConnection*>(client->netHandler))
               : http->PraserData(static_cast<kfBnetHttpConnection*>(client->netHandler));
}

void handle_http_disconnect(kfBnetServer* owner, Client* client) {
    if (client->clientType == ClientType::kWebSocket) {
        if (!HasHandlerToDisconnect(client, "Web Socket ")) return;
        owner->GetHttpServer()->OnDisconnect(static_cast<kfBnetWsConnection*>(client->netHandler));
        FinishDisconnect(client, "WebSocket ");
    } else {
        if (!HasHandlerToDisconnect(client, "Http ")) return;
        owner->GetHttpServer()->OnDisconnect(static_cast<kfBnetHttpConnection*>(client->netHandler));
        FinishDisconnect(client, "Http ");
    }
}

void shutDown(kfBnetServer* owner) {
    owner->OnShutDown();
}

void AttachHandler(Client* client, kfBnetHandler* handler) {
    handler->SetSocketFD(client->fd);
    handler->SetID(static_cast<std::uint32_t>(client->id));
    handler->SetContext(client);
    handler->SetUserData(nullptr);
    client->netHandler = handler;
}

int ProcessData(kfBnetServer* owner, kfBnetHandler* handler, std::string_view frame) {
    kfBnetPacket packet;
    return packet.Copy(frame.data(), static_cast<int>(frame.size())) ? owner->OnProcessPacket(handler, &packet) : kOk;
}

void StartIdleTimeOutClient(kfBnetHandler* handler) {
    if (server.maxIdleTime > 0) handler->StartIdleTimer();
}

}  // namespace net
