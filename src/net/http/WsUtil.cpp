/*
 * Checks and answers a client's upgrade request, and builds such a request for the client's side.
 * `handshake` lets `checkHeader` judge first and fills the response only on success, deriving the
 * accept value from the client's key. `buildRequest` is the counterpart, with a key from `calcKey`
 * and an origin derived from the request's own URL.
 */
#include "net/http/WsUtil.h"

#include <cstdlib>

#include "net/ByteOrder.h"
#include "net/Result.h"
#include "net/StringUtil.h"

namespace net {
namespace {

constexpr const char* kKeyHeader = "Sec-Websocket-Key";
constexpr const char* kProtocolHeader = "Sec-Websocket-Protocol";
constexpr const char* kVersionHeader = "Sec-Websocket-Version";
constexpr const char* kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr std::size_t kKeySize = 16;

// Searches for a part of the value, so "keep-alive, Upgrade" satisfies "upgrade". The word must be
// given in lower case, since only the header is converted.
bool HeaderContains(const kfBnetHttpRequest& request, const char* name, const char* lowerCaseWord) {
    return StringUtil::lower(request.getHeaderValue(name)).find(lowerCaseWord) != std::string::npos;
}

void AddUpgradeHeaders(HttpHeaders& headers) {
    headers.emplace("Upgrade", "websocket");
    headers.emplace("Connection", "Upgrade");
}

}  // namespace

kfBnetHttpError checkHeader(const kfBnetHttpRequest& request) {
    if (request.method != HTTP_GET) return {kHttpMethodNotAllowed, ""};
    if (!HeaderContains(request, "Upgrade", "websocket")) {
        return {kHttpBadRequest, R"(Can "Upgrade" only to "websocket")"};
    }
    if (!HeaderContains(request, "Connection", "upgrade"))
        return {kHttpBadRequest, R"("Connection" must be "upgrade")"};

    // A missing or non-numeric version reads as 0 and is refused below.
    const long version = std::strtol(request.getHeaderValue(kVersionHeader).c_str(), nullptr, 10);
    if (version != 7 && version != 8 && version != 13) return {kHttpUpgradeRequired, "Sec-WebSocket-Version: 13"};
    if (request.getHeaderValue(kKeyHeader).empty()) return {kHttpBadRequest, R"("Sec-WebSocket-Key" is missing)"};
    return {};
}

std::string calcKey() {
    std::string key;
    // Four rounds of four bytes give the 16 that the protocol requires, which base64 turns into 24
    // characters.
    while (key.size() < kKeySize) {
        const auto bytes = ToBigEndian(static_cast<std::uint32_t>(random()));
        key.append(bytes.rbegin(), bytes.rend());
    }
    return StringUtil::base64Encode(key);
}

std::string getOrigin(kfBnetHttpRequest& request) {
    // Must come first, since the scheme read next is a part of the URL. "ws" becomes "http", "wss"
    // becomes "https", and another scheme stays as it is.
    request.parseUrl();
    const std::string schema = StringUtil::lower(request.schema);
    return (schema == "ws" ? "http" : schema == "wss" ? "https" : request.schema) + "://" + request.hostAndPort();
}

kfBnetHttpError kfBnetWsUtil::handshake(const kfBnetHttpRequest& request, kfBnetHttpResponse& response) {
    kfBnetHttpError verdict = checkHeader(request);
    if (verdict.code != kHttpOk) return verdict;

    response.statusCode = kHttpSwitchingProtocols;
    AddUpgradeHeaders(response.headers);
    // The key is hashed as the text that was sent, not decoded. The raw 20-byte digest is encoded,
    // not its hex form.
    const std::string proof = StringUtil::sha1Bin(request.getHeaderValue(kKeyHeader) + kAcceptGuid);
    response.headers.emplace("Sec-Websocket-Accept", StringUtil::base64Encode(proof));
    // Of several protocols offered the first is accepted; without an offer the header is left out.
    if (const auto offered = StringUtil::split(request.getHeaderValue(kProtocolHeader), ","); !offered.empty()) {
        response.headers.emplace(kProtocolHeader, offered.front());
    }
    return verdict;
}

int kfBnetWsUtil::buildRequest(kfBnetHttpRequest& request) {
    // The header map admits duplicates, so calling this twice on one request would send each
    // header twice.
    AddUpgradeHeaders(request.headers);
    request.headers.emplace(kProtocolHeader, "chat");
    request.headers.emplace(kVersionHeader, "13");
    request.headers.emplace(kKeyHeader, calcKey());
    request.headers.emplace("Origin", getOrigin(request));
    return kOk;
}

}  // namespace net
