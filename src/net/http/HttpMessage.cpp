/*
 * Splits a request's URL into parts and parameters, and writes requests and responses out as a
 * first line, headers, an empty line and the body. Writing a request parses its URL first, since
 * the target and the "Host" header are built from the parts. Both kinds of message derive the
 * body's length at the moment of writing, so the body must be final by then.
 */
#include "net/http/HttpMessage.h"

#include <ctime>

#include "base/Clock.h"
#include "net/StringUtil.h"

namespace net {
namespace {

std::string Serialise(std::string firstLine, const HttpHeaders& headers, const std::string& body) {
    std::string text = std::move(firstLine) + "\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    // The empty line is written even when there are no headers, since it marks the end of the
    // head.
    return std::move(text) + "\r\n" + body;
}

// Erasing first removes the old headers of that name; emplace alone would leave an old one in
// place.
void ReplaceHeader(HttpHeaders& headers, const std::string& name, std::string value) {
    headers.erase(name);
    headers.emplace(name, std::move(value));
}

}  // namespace

void kfBnetHttpRequest::parseUrl() {
    http_parser_url parts{};
    // A set schema serves as the mark of a URL already parsed. A URL of only a path and query,
    // such as "/a?b=1", leaves it empty and is parsed again by the next call.
    if (!schema.empty() || http_parser_parse_url(url.data(), url.size(), 0, &parts) != 0) return;

    const auto has = [&](http_parser_url_fields field) { return (parts.field_set & (1 << field)) != 0; };
    const auto take = [&](http_parser_url_fields field, std::string& member) {
        // A part that the URL lacks leaves its member as it was.
        if (has(field)) member = url.substr(parts.field_data[field].off, parts.field_data[field].len);
    };
    take(UF_SCHEMA, schema);
    take(UF_HOST, host);
    take(UF_PATH, path);
    take(UF_QUERY, query);

    const bool secure =
        StringUtil::equalsIgnoringCase(schema, "https") || StringUtil::equalsIgnoringCase(schema, "wss");
    port = has(UF_PORT) ? parts.port : secure ? kSecurePort : kPlainPort;
    if (has(UF_QUERY)) parseQuery();
}

void kfBnetHttpRequest::parseQuery() {
    if (!params.empty()) return;
    // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its name or value.
    // In "a=1&&b=" the empty piece is dropped, and "b=" splits into one piece, so it gets an empty
    // value.
    for (const std::string& piece : StringUtil::split(query, "&")) {
        auto pair = StringUtil::split(piece, "=");
        if (pair.size() == 1) pair.emplace_back();
        if (pair.size() == 2) params.emplace(kfBnetHttpUtil::unescape(pair[0]), kfBnetHttpUtil::unescape(pair[1]));
    }
}

std::string kfBnetHttpRequest::getHeaderValue(const std::string& name) const {
    const auto [first, end] = headers.equal_range(name);
    return first == end ? "" : first->second;
}

std::string kfBnetHttpRequest::hostAndPort() const {
    return port == kPlainPort || port == kSecurePort ? host : host + ":" + std::to_string(port);
}

std::string kfBnetHttpRequest::dump() {
    parseUrl();
    if (path.empty()) path = "/";
    // Replaces a "Host" that the caller set or that came with a received request, so that it
    // agrees with the URL's parts.
    ReplaceHeader(headers, "Host", hostAndPort());
    if (method == HTTP_POST || method == HTTP_PUT)
        ReplaceHeader(headers, "Content-Length", std::to_string(body.size()));

    const std::string target = query.empty() ? path : path + "?" + query;
    const std::string version = std::to_string(majorVersion) + "." + std::to_string(minorVersion);
    return Serialise(kfBnetHttpUtil::methodStr(method) + (" " + target) + " HTTP/" + version, headers, body);
}

void kfBnetHttpResponse::setContentType(const std::string& type) {
    headers.emplace("Content-Type", type);
}

void kfBnetHttpResponse::setKeepAlive(bool on) {
    headers.emplace("Connection", on ? "Keep-Alive" : "close");
}

void kfBnetHttpResponse::enableDate() {
    const std::time_t now = base::WallSeconds();
    std::tm utc{};
    // gmtime_r fills the local structure, whereas gmtime would return storage shared between
    // threads.
    gmtime_r(&now, &utc);
    char text[128];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S %Z", &utc);
    headers.emplace("Date", text);
}

std::string kfBnetHttpResponse::dump() {
    // The length is in bytes, as HTTP requires, and is sent even for an empty body, as 0.
    headers.emplace("Content-Length", std::to_string(body.size()));
    return Serialise("HTTP/1.1 " + std::to_string(statusCode) + " " + kfBnetHttpUtil::codeReason(statusCode), headers,
                     body);
}

}  // namespace net
