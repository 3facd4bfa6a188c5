// The opening handshake of WebSocket (RFC 6455), for both sides.
#pragma once

#include <string>

#include "net/http/HttpMessage.h"

namespace net {

/// `kHttpOk` for a well-formed upgrade request, else the answer to give.
kfBnetHttpError checkHeader(const kfBnetHttpRequest& request);
/// A fresh value for "Sec-Websocket-Key".
std::string calcKey();
std::string getOrigin(kfBnetHttpRequest& request);

class kfBnetWsUtil {
public:
    /// Returns `checkHeader`'s verdict and, when that is `kHttpOk`, makes `response` the acceptance.
    static kfBnetHttpError handshake(const kfBnetHttpRequest& request, kfBnetHttpResponse& response);
    /// Adds the headers with which a client asks for the upgrade.
    static int buildRequest(kfBnetHttpRequest& request);
};

}  // namespace net
