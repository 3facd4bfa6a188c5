#include "net/http/HttpConnection.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "net/Result.h"
#include "net/http/HttpServer.h"
#include "net/server/Client.h"

namespace net {

kfBnetHttpConnection::kfBnetHttpConnection(kfBnetHttpServer* server)
    : kfBnetHttpParser(http_parser_type_cpp::kRequest), m_server(server) {
    m_closeTimer.SetCallback(this, kCloseTimerId);
}

kfBnetHttpConnection::~kfBnetHttpConnection() {
    ReleaseCharge();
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
    // One request for each connection, and none while its answer is still to come.
    if (m_deferred) {
        m_answered = true;
        return kFailed;
    }
    if (Client* client = GetContext()) NoteUnfinishedInput(client);
    m_request.clear();
    ReleaseCharge();
    m_answered = false;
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
    // A body declared larger than the limit would be refused at its end: it is refused before its first byte, and
    // nothing of it is read. Without a length (a chunked body) the limit holds as the body comes.
    const std::uint64_t declared = State().content_length;
    const bool known = declared != std::numeric_limits<std::uint64_t>::max();
    if (known && declared > ms_maxBodySize) return RefuseAsTooLarge();
    // A declared body is held in one piece from the start, and counted whole, so that the bound is known to hold
    // before its first byte; nor is it copied again as it grows.
    if (ms_maxBodiesInAll == 0 || !known) return kOk;
    if (!Charge(declared)) return RefuseWith(kHttpServiceUnavailable, "busy, try again later\n");
    m_request.body.reserve(declared);
    return kOk;
}

long kfBnetHttpConnection::onBody(const char* data, std::size_t length) {
    const std::size_t size = m_request.body.size() + length;
    if (size > ms_maxBodySize) return RefuseAsTooLarge();
    if (size > m_charged && !Charge(size - m_charged)) {
        return RefuseWith(kHttpServiceUnavailable, "busy, try again later\n");
    }
    m_request.body.append(data, length);
    if (m_server->onBody(this, m_request) != kOk) {
        m_answered = true;
        return kFailed;
    }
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
    if (m_answered) return kOk;
    m_server->onRequest(this, m_request, RequestEvent::kError, error);
    return kOk;
}

bool kfBnetHttpConnection::Charge(std::size_t bytes) {
    if (ms_maxBodiesInAll != 0 && ms_bodiesHeld + bytes > ms_maxBodiesInAll) return false;
    ms_bodiesHeld += bytes;
    m_charged += bytes;
    return true;
}

void kfBnetHttpConnection::ReleaseCharge() {
    ms_bodiesHeld -= std::exchange(m_charged, 0);
}

long kfBnetHttpConnection::RefuseWith(int code, std::string body) {
    send(code, std::move(body));
    m_answered = true;
    return kFailed;
}

long kfBnetHttpConnection::RefuseAsTooLarge() {
    SetFailureStatus(kHttpEntityTooLarge);
    return kFailed;
}

}  // namespace net
