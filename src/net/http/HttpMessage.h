// An HTTP request and an HTTP response, as plain values that can write themselves out.
#pragma once

#include <http_parser.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "net/http/HttpUtil.h"

namespace net {

struct kfBnetHttpRequest {
    static constexpr std::uint16_t kPlainPort = 80;
    static constexpr std::uint16_t kSecurePort = 443;

    void clear() { *this = {}; }
    /// Fills the URL's parts and `params` from `url`, unless it is malformed or `schema` is already set.
    void parseUrl();
    /// Fills `params` from `query`, unless it has some already.
    void parseQuery();
    /// The first header of that name; empty when there is none.
    std::string getHeaderValue(const std::string& name) const;
    /// The host, and the port unless it is one of the two usual ones.
    std::string hostAndPort() const;
    /// The request as text. It sets the path, "Host" and, for POST and PUT, "Content-Length" on the way.
    std::string dump();

    std::string url;
    std::string body;
    std::string schema;
    std::string host;
    std::string path;
    std::string query;
    HttpHeaders headers;
    std::multimap<std::string, std::string> params;
    std::uint16_t majorVersion = 1;
    std::uint16_t minorVersion = 1;
    int method = HTTP_GET;
    std::uint16_t port = kPlainPort;
};

/// Each setter adds a header, beside any of the same name.
struct kfBnetHttpResponse {
    kfBnetHttpResponse() = default;
    kfBnetHttpResponse(int code, HttpHeaders extraHeaders, std::string content)
        : statusCode(code), body(std::move(content)), headers(std::move(extraHeaders)) {}

    void clear() { *this = {}; }
    void setContentType(const std::string& type);
    void setKeepAlive(bool on);
    void enableDate();
    /// The response as text. Each call adds a "Content-Length" header, so there should be only one.
    std::string dump();

    int statusCode = kHttpOk;
    std::string body;
    HttpHeaders headers;
};

}  // namespace net
