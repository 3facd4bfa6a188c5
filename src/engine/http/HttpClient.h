// Sends HTTP requests without blocking. One process-wide object, for the engine's thread, pumped once a frame.
// It speaks only http and https, also after a redirect, verifies certificates, and bounds time and size.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

struct HttpRequest {
    enum class Method { kGet, kPost };

    std::string url;
    Method method = Method::kGet;
    /// Whole header lines, sent as they stand.
    std::vector<std::string> headers;
    Bytes body;
    /// The caller's own note; it comes back in the response.
    std::string tag;

    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    /// For the whole exchange, counted from the moment the request leaves the queue.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    std::size_t maxResponseSize = 16 << 20;

    /// Told of each new percentage, when the server has announced the size.
    std::function<void(int percent)> onProgress;
};

struct HttpResponse {
    /// The whole body arrived, under a status of 200 to 299.
    bool succeeded = false;
    int status = 0;
    Bytes body;
    std::string tag;
    std::string error;
};

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse& response)>;

    static HttpClient* getInstance();

    /// The callback runs once, from a later `pump`, also on failure. To keep a node alive until then, capture a
    /// counted reference to it.
    RequestId send(HttpRequest request, Callback callback);

    /// Drops the request and its callback. An id that has finished is ignored.
    void cancel(RequestId id);

    /// Moves the transfers on and runs the callbacks of those that have ended.
    void pump();

    /// Sleeps until a transfer has something to do, for callers that are not paced by frames.
    void waitForActivity(std::chrono::milliseconds atMost);

    std::size_t getPendingCount() const { return m_transfers.size(); }

    /// Cancels every request and closes the connections. The client can be used again afterwards.
    void shutdown();

private:
    class Transfer;
    class Session;

    HttpClient();
    ~HttpClient();

    void startQueued();
    void report(RequestId id);

    std::unique_ptr<Session> m_session;
    std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
    RequestId m_lastId = 0;
};

}  // namespace engine
