#include "net/http/HttpConnection.h"

#include <utility>

#include "net/Result.h"
#include "net/http/HttpServer.h"
#include "net/server/Client.h"

namespace net {

kfBnetHttpConnection::kfBnetHttpConnection(kfBnetHttpServer* server)
    : kfBnetHttpParser(http_parser_type_cpp::kRequest), m_server(server) {
    m_closeTimer.SetCallback(this, kCloseTimerId);
}

int kfBnetHttpConnection::send(std::string_view text) {
    return Send(text.data(), text.size());
}

int kfBnetHttpConnection::send(kfBnetHttpResponse& response) {
    return send(response.dump());
}

int kfBnetHttpConnection::send(int code, std::string body, HttpHeaders headers) {
    kfBnetHttpResponse response(code, std::move(headers), std::move(body));
    return send(response);
}

long kfBnetHttpConnection::onMessageBegin() {
    if (Client* client = GetContext()) NoteUnfinishedInput(client);
    m_request.clear();
    return kOk;
}

long kfBnetHttpConnection::onUrl(const char* data, std::size_t length) {
    m_request.url.append(data, length);
    return kOk;
}

long kfBnetHttpConnection::onHeader(const std::string& name, const std::string& value) {
    if (HeadSize() >= ms_maxHeaderSize) return RefuseAsTooLarge();
    m_request.headers.emplace(name, value);
    return kOk;
}

long kfBnetHttpConnection::onHeadersComplete() {
    m_request.majorVersion = State().http_major;
    m_request.minorVersion = State().http_minor;
    m_request.method = State().method;
    m_request.parseUrl();
    return kOk;
}

long kfBnetHttpConnection::onBody(const char* data, std::size_t length) {
    if (m_request.body.size() + length > ms_maxBodySize) return RefuseAsTooLarge();
    m_request.body.append(data, length);
    return kOk;
}

long kfBnetHttpConnection::onMessageComplete() {
    if (State().upgrade) return kOk;
    if (Client* client = GetContext()) client->unfinishedSinceMs.reset();
    m_readStatus = kMessageComplete;
    m_server->onRequest(this, m_request, RequestEvent::kComplete, {});
    return kOk;
}

long kfBnetHttpConnection::onUpgrade(const char* data, std::size_t length) {
    if (Client* client = GetContext()) client->unfinishedSinceMs.reset();
    m_readStatus = kUpgradeRequested;
    m_server->onRequest(this, m_request, RequestEvent::kUpgrade, std::string_view(data, length));
    return kOk;
}

long kfBnetHttpConnection::onError(const kfBnetHttpError& error) {
    m_server->onRequest(this, m_request, RequestEvent::kError, error);
    return kOk;
}

long kfBnetHttpConnection::RefuseAsTooLarge() {
    SetFailureStatus(kHttpEntityTooLarge);
    return kFailed;
}

}  // namespace net
