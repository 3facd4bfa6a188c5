// Turns a stream of HTTP bytes, split anywhere, into calls of its virtual functions. A connection derives from it.
#pragma once

#include <http_parser.h>

#include <cstddef>
#include <string>

#include "net/http/HttpUtil.h"

namespace net {

enum class http_parser_type_cpp { kRequest = HTTP_REQUEST, kResponse = HTTP_RESPONSE, kBoth = HTTP_BOTH };

class kfBnetHttpParser {
public:
    enum class Event {
        kMessageBegin = 0,
        kUrl = 1,
        kStatusComplete = 2,
        kHeaderField = 3,
        kHeaderValue = 4,
        kHeadersComplete = 5,
        kBody = 6,
        kMessageComplete = 7,
    };

    explicit kfBnetHttpParser(http_parser_type_cpp type);
    kfBnetHttpParser(const kfBnetHttpParser&) = delete;
    kfBnetHttpParser& operator=(const kfBnetHttpParser&) = delete;
    virtual ~kfBnetHttpParser() = default;

    // Each returns 0 to go on and, but for `onHeader`, -1 to stop the parser.
    virtual long onMessageBegin() { return 0; }
    virtual long onUrl(const char* /*data*/, std::size_t /*length*/) { return 0; }
    /// Once for each whole header or trailer, with its name normalised.
    virtual long onHeader(const std::string& /*name*/, const std::string& /*value*/) { return 0; }
    virtual long onHeadersComplete() { return 0; }
    virtual long onBody(const char* /*data*/, std::size_t /*length*/) { return 0; }
    virtual long onMessageComplete() { return 0; }
    /// The bytes are those behind the request, which belong to the new protocol.
    virtual long onUpgrade(const char* /*data*/, std::size_t /*length*/) { return 0; }
    virtual long onError(const kfBnetHttpError& /*error*/) { return 0; }

    /// Returns 0, or the status code of a failure. A failure is final, and is reported to `onError` once.
    int execute(const char* data, std::size_t length);
    http_parser_type_cpp getType() const { return static_cast<http_parser_type_cpp>(m_state.type); }
    long onParser(Event event, const char* data, std::size_t length);

protected:
    const http_parser& State() const { return m_state; }
    /// The bytes of this message's URL and headers so far. http-parser's own count lags inside its callbacks.
    std::size_t HeadSize() const { return m_headSize; }
    /// The status to report, in place of 400, if this message fails.
    void SetFailureStatus(int status) { m_failureStatus = status; }

private:
    void FlushHeader();

    http_parser m_state{};
    std::string m_headerName;
    std::string m_headerValue;
    bool m_lastWasValue = true;
    bool m_inMessage = false;
    std::size_t m_headSize = 0;
    int m_failureStatus = 0;
};

/// The callback table that leads from http-parser to `kfBnetHttpParser::onParser`.
class HttpParserSettings {
public:
    static const http_parser_settings ms_settings;

    static int onMessageBegin(http_parser* state);
    static int onUrl(http_parser* state, const char* data, std::size_t length);
    static int onStatusComplete(http_parser* state, const char* data, std::size_t length);
    static int onHeaderField(http_parser* state, const char* data, std::size_t length);
    static int onHeaderValue(http_parser* state, const char* data, std::size_t length);
    static int onHeadersComplete(http_parser* state);
    static int onBody(http_parser* state, const char* data, std::size_t length);
    static int onMessageComplete(http_parser* state);
};

}  // namespace net
