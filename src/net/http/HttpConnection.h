// One accepted HTTP client: it collects a request within the size limits, reports it to the HTTP server and sends the
// answer. The server core owns it, until its disconnect or an upgrade to WebSocket.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "net/Handler.h"
#include "net/http/HttpMessage.h"
#include "net/http/HttpParser.h"

namespace net {

class kfBnetHttpServer;

class kfBnetHttpConnection : public kfBnetHttpParser, public kfBnetHandler {
public:
    enum ReadStatus { kReading = 1, kUpgradeRequested = 2, kMessageComplete = 3 };

    static inline std::size_t ms_maxHeaderSize = 80 * 1024;
    static inline std::size_t ms_maxBodySize = 10 * 1024 * 1024;
    /// The most bytes of bodies that all connections together may hold; 0 is no bound. A request whose declared
    /// length would pass it is answered 503 as soon as its head has come, and so is one whose body grows past it.
    static inline std::size_t ms_maxBodiesInAll = 0;
    /// The bytes of bodies held, or promised by their requests' heads.
    static std::size_t BodiesHeld() { return ms_bodiesHeld; }

    explicit kfBnetHttpConnection(kfBnetHttpServer* server);
    ~kfBnetHttpConnection() override;

    const kfBnetHttpRequest& GetRequest() const { return m_request; }
    ReadStatus GetReadStatus() const { return m_readStatus; }
    void SetReadStatus(ReadStatus status) { m_readStatus = status; }

    /// Raw bytes.
    int send(std::string_view text);
    int send(kfBnetHttpResponse& response);
    int send(int code, std::string body = {}, HttpHeaders headers = {});
    /// Closes the connection after a delay, which must be positive.
    void shutDown(int milliseconds) { m_closeTimer.Start(milliseconds); }
    /// Keeps the connection open after its request has been handled, for an answer that comes later; whoever sends
    /// it then closes the connection.
    void DeferAnswer() { m_deferred = true; }
    bool IsAnswerDeferred() const { return m_deferred; }
    /// Hands the whole body over, leaving the request without one. It still counts against the bound on bodies
    /// until the connection goes.
    std::string TakeBody() { return std::move(m_request.body); }

    long onMessageBegin() override;
    long onUrl(const char* data, std::size_t length) override;
    long onHeader(const std::string& name, const std::string& value) override;
    long onHeadersComplete() override;
    long onBody(const char* data, std::size_t length) override;
    long onMessageComplete() override;
    long onUpgrade(const char* data, std::size_t length) override;
    long onError(const kfBnetHttpError& error) override;

protected:
    /// HTTP has no way to ask, so a silent peer just runs out of time.
    void SendHeartbeat() override {}

private:
    long RefuseAsTooLarge();
    /// Counts the bytes against the bound on bodies; false, with nothing counted, when they would pass it.
    bool Charge(std::size_t bytes);
    void ReleaseCharge();
    /// Ends the request with an answer of its own, in place of the parser's.
    long RefuseWith(int code, std::string body);

    static inline std::size_t ms_bodiesHeld = 0;
    std::size_t m_charged = 0;
    bool m_answered = false;
    bool m_deferred = false;

    kfBnetHttpRequest m_request;
    kfBnetHttpServer* m_server;
    CDWTimerEvent m_closeTimer;
    ReadStatus m_readStatus = kReading;
};

}  // namespace net
