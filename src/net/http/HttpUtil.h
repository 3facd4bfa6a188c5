// HTTP's vocabulary: status codes, methods, header maps and percent-encoding.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace net {

enum HttpStatus : int {
    kHttpSwitchingProtocols = 101,
    kHttpOk = 200,
    kHttpBadRequest = 400,
    kHttpForbidden = 403,
    kHttpNotFound = 404,
    kHttpMethodNotAllowed = 405,
    kHttpEntityTooLarge = 413,
    kHttpUpgradeRequired = 426,
    kHttpServiceUnavailable = 503,
};

/// A verdict on its way to the side that answers it; `kHttpOk` means no error.
struct kfBnetHttpError {
    int code = kHttpOk;
    std::string message;
};

struct CaseKeyCmp {
    bool operator()(const std::string& a, const std::string& b) const;
};

/// Headers of one name keep the order in which they were added.
using HttpHeaders = std::multimap<std::string, std::string, CaseKeyCmp>;

class kfBnetHttpUtil {
public:
    /// RFC 2616's phrase, or "Unknown Error".
    static const char* codeReason(int code);
    /// The name of one of http-parser's method numbers.
    static const char* methodStr(int method);
    /// Encodes every byte but ASCII letters and digits.
    static std::string escape(std::string_view text);
    /// Leaves a plus sign, and a percent sign without two hex digits, as they are.
    static std::string unescape(std::string_view text);
    /// Content-Type for content-TYPE.
    static std::string normalizeHeader(std::string_view name);
};

}  // namespace net
