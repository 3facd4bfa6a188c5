/*
 * Feeds bytes to http-parser and turns its callbacks into virtual calls on the object that owns
 * the parser state. Each callback passes through Forward to onParser, which joins split header
 * names and values and hands on a header once it is whole. The execute method then looks at the
 * parser's error state, settles the status of a failure and reports it, or hands over the bytes
 * that follow an upgrade request.
 */
#include "net/http/HttpParser.h"

#include "net/Log.h"

namespace net {
namespace {

using Event = kfBnetHttpParser::Event;

/// Every refusal becomes -1, since http-parser gives 1 and 2 meanings of their own at the end of the headers.
int Forward(http_parser* state, Event event, const char* data = nullptr, std::size_t length = 0) {
    return static_cast<kfBnetHttpParser*>(state->data)->onParser(event, data, length) == 0 ? 0 : -1;
}

}  // namespace

kfBnetHttpParser::kfBnetHttpParser(http_parser_type_cpp type) {
    http_parser_init(&m_state, static_cast<http_parser_type>(type));
    // The callbacks get only the http_parser, and find their object through this pointer. It holds
    // the object's address, so the object must stay where it is.
    m_state.data = this;
}

int kfBnetHttpParser::execute(const char* data, std::size_t length) {
    // http-parser keeps its error, so later input is not read and gets the same status again,
    // without a second onError.
    if (HTTP_PARSER_ERRNO(&m_state) != HPE_OK) return m_failureStatus;

    const std::size_t consumed = http_parser_execute(&m_state, &HttpParserSettings::ms_settings, data, length);
    const http_errno failure = HTTP_PARSER_ERRNO(&m_state);
    if (failure == HPE_OK) {
        // The upgrade flag is already set when the headers end, while a body may still be due, so
        // the message must be complete too. If 80 of 100 bytes were consumed, the last 20 go to
        // onUpgrade.
        if (m_state.upgrade && !m_inMessage) onUpgrade(data + consumed, length - consumed);
        return 0;
    }

    // http-parser's own limit on the head takes precedence; next comes a status that a handler set
    // before refusing, and 400 is used when there is none.
    if (failure == HPE_HEADER_OVERFLOW) m_failureStatus = kHttpEntityTooLarge;
    if (m_failureStatus == 0) m_failureStatus = kHttpBadRequest;
    const kfBnetHttpError error{m_failureStatus, http_errno_description(failure)};
    bnetLog(kLogWarning, "parser error %s", error.message.c_str());
    onError(error);
    return error.code;
}

long kfBnetHttpParser::onParser(Event event, const char* data, std::size_t length) {
    switch (event) {
        case Event::kMessageBegin:
            m_headerName.clear();
            m_headerValue.clear();
            // Starting as if a value had just ended sends the first name through FlushHeader,
            // which finds nothing to report. The resets matter because one parser can read several
            // messages in turn.
            m_lastWasValue = m_inMessage = true;
            m_headSize = 0;
            m_failureStatus = 0;
            return onMessageBegin();
        case Event::kUrl:
            m_headSize += length;
            return onUrl(data, length);
        case Event::kHeaderField:
            // A name after a value means that the previous header is whole. A name that comes in
            // two pieces, "Ho" and "st", has no value between them and is simply joined.
            if (m_lastWasValue) FlushHeader();
            m_headerName.append(data, length);
            m_lastWasValue = false;
            return 0;
        case Event::kHeaderValue:
            m_headerValue.append(data, length);
            m_lastWasValue = true;
            return 0;
        case Event::kHeadersComplete:
            // No further name follows the last header, so it is flushed here, before the handler
            // looks at the headers.
            FlushHeader();
            return onHeadersComplete();
        case Event::kBody:
            return onBody(data, length);
        case Event::kMessageComplete:
            FlushHeader();  // The last trailer of a chunked body.
            m_inMessage = false;
            return onMessageComplete();
        // Takes the status text of a response, which is dropped.
        default:
            return 0;
    }
}

void kfBnetHttpParser::FlushHeader() {
    // The size grows before onHeader is called, so a handler that checks HeadSize sees this header
    // included. Only names and values count, not the separators or line ends.
    m_headSize += m_headerName.size() + m_headerValue.size();
    // An empty name means that nothing is pending, as at the end of a message without trailers.
    if (!m_headerName.empty()) onHeader(kfBnetHttpUtil::normalizeHeader(m_headerName), m_headerValue);
    m_headerName.clear();
    m_headerValue.clear();
}

// The table is a compile-time constant, so a parser inside a static object can use it during
// start-up. Callbacks not listed are null, and http-parser skips those.
constinit const http_parser_settings HttpParserSettings::ms_settings = {
    .on_message_begin = onMessageBegin,
    .on_url = onUrl,
    .on_status = onStatusComplete,
    .on_header_field = onHeaderField,
    .on_header_value = onHeaderValue,
    .on_headers_complete = onHeadersComplete,
    .on_body = onBody,
    .on_message_complete = onMessageComplete,
};

int HttpParserSettings::onMessageBegin(http_parser* state) {
    return Forward(state, Event::kMessageBegin);
}

int HttpParserSettings::onUrl(http_parser* state, const char* data, std::size_t length) {
    return Forward(state, Event::kUrl, data, length);
}

int HttpParserSettings::onStatusComplete(http_parser* state, const char* data, std::size_t length) {
    return Forward(state, Event::kStatusComplete, data, length);
}

int HttpParserSettings::onHeaderField(http_parser* state, const char* data, std::size_t length) {
    return Forward(state, Event::kHeaderField, data, length);
}

int HttpParserSettings::onHeaderValue(http_parser* state, const char* data, std::size_t length) {
    return Forward(state, Event::kHeaderValue, data, length);
}

int HttpParserSettings::onHeadersComplete(http_parser* state) {
    return Forward(state, Event::kHeadersComplete);
}

int HttpParserSettings::onBody(http_parser* state, const char* data, std::size_t length) {
    return Forward(state, Event::kBody, data, length);
}

int HttpParserSettings::onMessageComplete(http_parser* state) {
    return Forward(state, Event::kMessageComplete);
}

}  // namespace net
