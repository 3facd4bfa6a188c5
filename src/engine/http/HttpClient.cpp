#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "engine/platform/OpenUrl.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr std::ptrdiff_t kMostRunning = 6;
constexpr const char* kProtocols = "http,https";

}  // namespace

class HttpClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~Session() {
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    CURLM* multi() const { return m_multi; }

private:
    CURLM* m_multi;
};

/// One request, from the queue to its response.
class HttpClient::Transfer {
public:
    enum class State { kQueued, kRunning, kEnded };

    Transfer(HttpRequest request, Callback callback) : m_request(std::move(request)), m_callback(std::move(callback)) {
        m_response.tag = m_request.tag;
        if (!isWebUrl(m_request.url)) fail("not an http or https address");
    }

    ~Transfer() {
        if (m_easy) curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    State state() const { return m_state; }

    void start(CURLM* multi) {
        m_easy = curl_easy_init();
        if (!m_easy) return fail("out of memory");
        configure();
        m_multi = multi;
        curl_multi_add_handle(multi, m_easy);
        m_deadline = base::TickMilliseconds() + m_request.timeout.count();
        m_state = State::kRunning;
    }

    void end(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        m_response.succeeded = status / 100 == 2;
        if (!m_response.succeeded) m_response.error = "status " + std::to_string(status);
        m_state = State::kEnded;
    }

    void checkDeadline() {
        if (m_state == State::kRunning && base::TickMilliseconds() >= m_deadline) fail("timed out");
    }

    /// The call that tells of new progress, or an empty one. It stays valid when the call cancels this transfer.
    std::function<void()> takeProgress() {
        if (!m_easy || !m_request.onProgress) return {};
        curl_off_t size = 0;
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        if (size <= 0) return {};
        const auto percent = static_cast<int>(static_cast<curl_off_t>(m_response.body.size()) * 100 / size);
        if (std::exchange(m_percent, percent) == percent) return {};
        return [onProgress = m_request.onProgress, percent] { onProgress(percent); };
    }

    /// The call that hands over the response. It does not need this transfer any more.
    std::function<void()> takeResponse() {
        return [callback = std::move(m_callback), response = std::move(m_response)] {
            if (callback) callback(response);
        };
    }

private:
    void configure() {
        curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // A proxy cannot reach this machine's own loopback.
        if (isLoopback()) curl_easy_setopt(m_easy, CURLOPT_PROXY, "");

        for (const auto& line : m_request.headers) m_headers = curl_slist_append(m_headers, line.c_str());
        m_headers = curl_slist_append(m_headers, "Expect:");  // Or a large body waits for a go-ahead that few send.
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);

        if (m_request.method == HttpRequest::Method::kPost) {
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            // With a null body curl would read standard input.
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body.empty() ? "" : asText(m_request.body).data());
        }
    }

    bool isLoopback() const {
        return m_request.url.starts_with("http://127.0.0.1:") || m_request.url.starts_with("http://localhost:");
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        Bytes& body = transfer.m_response.body;
        if (body.size() + count > transfer.m_request.maxResponseSize) return 0;
        body.insert(body.end(), data, data + count);
        return count;
    }

    void fail(std::string error) {
        m_response.error = std::move(error);
        m_response.body.clear();
        m_percent = 0;  // So that the emptied body is not reported as progress.
        m_state = State::kEnded;
    }

    HttpRequest m_request;
    Callback m_callback;
    HttpResponse m_response;
    State m_state = State::kQueued;
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    std::int64_t m_deadline = 0;
    int m_percent = 0;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    static auto* instance = new HttpClient;
    return instance;
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback) {
    m_transfers.emplace(++m_lastId, std::make_unique<Transfer>(std::move(request), std::move(callback)));
    return m_lastId;
}

// The transfer leaves the map before it is destroyed, since what its callback holds may cancel other requests.
void HttpClient::cancel(RequestId id) {
    m_transfers.extract(id);
}

void HttpClient::startQueued() {
    if (!m_session) m_session = std::make_unique<Session>();
    auto running = std::ranges::count(m_transfers, Transfer::State::kRunning,
                                      [](const auto& entry) { return entry.second->state(); });
    for (const auto& [id, transfer] : m_transfers) {
        if (running >= kMostRunning) break;
        if (transfer->state() != Transfer::State::kQueued) continue;
        transfer->start(m_session->multi());
        ++running;
    }
}

void HttpClient::pump() {
    if (m_transfers.empty()) return;
    startQueued();

    int count = 0;
    curl_multi_perform(m_session->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_session->multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->end(message->data.result);
    }

    // Callbacks may send and cancel, so the map is looked at afresh for each.
    std::vector<RequestId> ids;
    for (const auto& entry : m_transfers) ids.push_back(entry.first);
    for (const RequestId id : ids) report(id);
}

void HttpClient::report(RequestId id) {
    if (!m_transfers.contains(id)) return;
    m_transfers[id]->checkDeadline();
    if (const auto progress = m_transfers[id]->takeProgress()) progress();

    if (!m_transfers.contains(id) || m_transfers[id]->state() != Transfer::State::kEnded) return;
    const auto respond = m_transfers[id]->takeResponse();
    cancel(id);
    respond();
}

void HttpClient::waitForActivity(std::chrono::milliseconds atMost) {
    if (m_transfers.empty()) return;
    startQueued();
    curl_multi_wait(m_session->multi(), nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

void HttpClient::shutdown() {
    while (!m_transfers.empty()) cancel(m_transfers.begin()->first);
    m_session.reset();
}

}  // namespace engine
