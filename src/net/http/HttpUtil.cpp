/*
 * Holds the text rules of HTTP as functions without state: looking up phrases, comparing and
 * normalizing header names, and percent-encoding byte by byte.
 */
#include "net/http/HttpUtil.h"

#include <http_parser.h>
#include <strings.h>

#include <cctype>

#include "net/StringUtil.h"
#include "net/util/ByteConverters.h"

namespace net {
namespace {

struct Reason {
    int code;
    const char* phrase;
};

constexpr Reason Reasons[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Time-out"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request-URI Too Large"},
    {415, "Unsupported Media Type"},
    {416, "Requested range not satisfiable"},
    {417, "Expectation Failed"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Time-out"},
    {505, "HTTP Version not supported"},
};

// Compares ranges instead of calling `isalnum`, whose answer depends on the locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// Names that differ only in case compare as equal, so "content-type" and "Content-Type" fall into
// one range of the multimap. The comparison ends at a NUL byte.
bool CaseKeyCmp::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

// Searches the table from the front, so its order does not matter for the result. A code it lacks,
// such as 306, gets the fallback, and the result is never null.
const char* kfBnetHttpUtil::codeReason(int code) {
    for (const Reason& reason : Reasons) {
        if (reason.code == code) return reason.phrase;
    }
    return "Unknown Error";
}

const char* kfBnetHttpUtil::methodStr(int method) {
    return http_method_str(static_cast<http_method>(method));
}

// Works on bytes, not characters: "a b-c" becomes "a%20b%2Dc", and a letter of two UTF-8 bytes
// becomes two escapes.
std::string kfBnetHttpUtil::escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c)) {
            escaped += c;
        } else {
            escaped += '%' + StringUtil::upper(StringUtil::hex(&c, 1));
        }
    }
    return escaped;
}

std::string kfBnetHttpUtil::unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: in "%41" the last index is 2 and passes, while
        // "%4" is too short and is copied as it stands.
        const bool mayBeEscape = text[i] == '%' && i + 2 < text.size();
        const int high = mayBeEscape ? HexDigitValue(text[i + 1]) : -1;
        const int low = mayBeEscape ? HexDigitValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            plain += text[i];
        } else {
            plain += static_cast<char>(high << 4 | low);
            // Skips the two digits, so decoded text is not decoded again: "%2541" gives "%41", not
            // "A".
            i += 2;
        }
    }
    return plain;
}

std::string kfBnetHttpUtil::normalizeHeader(std::string_view name) {
    std::string normal = StringUtil::lower(name);
    bool startsWord = true;
    for (char& c : normal) {
        // The cast matters because `toupper` is undefined for negative values, which a plain char
        // above 127 may have. "sec-websocket-key" becomes "Sec-Websocket-Key".
        if (startsWord) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        startsWord = c == '-';
    }
    return normal;
}

}  // namespace net
