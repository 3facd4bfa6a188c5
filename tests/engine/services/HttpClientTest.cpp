/*
 * Runs the shared HttpClient against a server on the loopback interface. Requests are only queued
 * by send; their callbacks run later, while the test pumps the client. The tests cover redirects,
 * uploads, refusals, timeouts, cancelling and queueing.
 */
#include "engine/http/HttpClient.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "support/http/LoopbackHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::FinishHttpRequests;
using support::PumpHttpUntil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Http : public testing::Test {
protected:
    // The client outlives the fixture. This body runs before m_server is destroyed, so requests
    // end while their server still exists.
    ~Http() override { HttpClient::getInstance()->shutdown(); }

    // Sends one request and pumps until it is done, checking that the callback runs exactly once
    // and not inside send. The callback writes to locals of this method, so it must not run after
    // the return.
    HttpResponse fetch(HttpRequest request) {
        HttpResponse result;
        int calls = 0;
        m_client.send(std::move(request), [&](const HttpResponse& response) {
            result = response;
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "never from within send";
        EXPECT_TRUE(FinishHttpRequests());
        EXPECT_EQ(calls, 1);
        return result;
    }

    support::LoopbackHttpServer m_server;
    HttpClient& m_client = *HttpClient::getInstance();
};

TEST_F(Http, FollowsARedirectAndReportsProgress) {
    const std::string body(300'000, 'x');
    m_server.serve("/file", body);
    m_server.serveReply("/old", {.status = 302, .headers = "Location: /file\r\n"});
    std::vector<int> progress;
    const auto response = fetch(
        {.url = m_server.url("/old"), .tag = "note", .onProgress = [&](int percent) { progress.push_back(percent); }});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(asText(response.body), body);
    EXPECT_EQ(response.tag, "note");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(Http, PostsBodyAndHeadersAsTheyStand) {
    m_server.serve("/upload", "ok");
    Bytes body(2'000'000, 7);
    // A zero byte near the start shows up a body that is sent as a C string: it would end after
    // three bytes.
    body[3] = 0;
    EXPECT_TRUE(fetch({m_server.url("/upload"), HttpRequest::Method::kPost, {"Content-Type:a/b;c=d"}, body}).succeeded);
    const auto seen = m_server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_TRUE(seen.body == asText(body));
    EXPECT_THAT(seen.headers, HasSubstr("Content-Type:a/b;c=d\r\n"));
    // HTTP lets a client announce a large body with an Expect header and wait for the go-ahead;
    // this upload must not.
    EXPECT_THAT(seen.headers, Not(HasSubstr("Expect")));
}

TEST_F(Http, FailsOnWhatItMustNotTrust) {
    m_server.serve("/large", std::string(1001, 'x'));
    m_server.serveReply("/cut", {.body = "half", .cutShort = true});
    m_server.serveReply("/local", {.status = 302, .headers = "Location: file:///etc/passwd\r\n"});
    m_server.serveReply("/loop", {.status = 302, .headers = "Location: /loop\r\n"});
    for (const std::string& url :
         {m_server.url("/absent"), m_server.url("/large"), m_server.url("/cut"), m_server.url("/local"),
          m_server.url("/loop"), std::string("file:///etc/passwd"), std::string("127.0.0.1/x"), std::string()}) {
        // The limit is one byte below the 1001 of /large. The other addresses fail through a
        // missing page, a short body, a redirect to a file or without end, or a missing or wrong
        // scheme.
        const auto response = fetch({.url = url, .maxResponseSize = 1000});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST_F(Http, GivesUpOnASilentServer) {
    base::ManualClock clock;
    m_server.serveReply("/silent", {.withheld = true});
    std::string error;
    m_client.send({.url = m_server.url("/silent"), .timeout = 30s},
                  [&](const auto& response) { error = response.error; });
    // Time may move only once the server holds the request; otherwise the test could time out a
    // request that was never sent.
    ASSERT_TRUE(PumpHttpUntil([&] { return m_server.requestCount("/silent") == 1; }));
    clock.Advance(29s);
    m_client.pump();
    EXPECT_EQ(error, "");
    // 29 s must not end the request, and 29 + 1 = 30 s must: reaching the limit is enough.
    clock.Advance(1s);
    m_client.pump();
    EXPECT_EQ(error, "timed out");
}

TEST_F(Http, ACallbackMayCancelAndSend) {
    std::vector<std::string> heard;
    const auto listen = [&](const HttpResponse& response) { heard.push_back(response.tag); };
    // Declared before the first send because that callback reads it by reference. The id is
    // assigned below in time, as callbacks wait for the pump.
    HttpClient::RequestId second = 0;
    m_client.send({.url = "bad"}, [&](const HttpResponse&) {
        m_client.cancel(second);
        // Nothing is served at this address, but a failed request reports its tag as well, so
        // "third" is heard either way.
        m_client.send({.url = m_server.url("/"), .tag = "third"}, listen);
    });
    second = m_client.send({.url = "bad", .tag = "second"}, listen);
    EXPECT_TRUE(FinishHttpRequests());
    EXPECT_THAT(heard, ElementsAre("third"));
}

TEST_F(Http, WorksThroughALongQueue) {
    m_server.serve("/", "x");
    int succeeded = 0;
    // All 40 are sent before the first pump, so the client has to hold them and work them off.
    for (int i = 0; i < 40; ++i) {
        m_client.send({.url = m_server.url("/")},
                      [&](const HttpResponse& response) { succeeded += response.succeeded; });
    }
    EXPECT_TRUE(FinishHttpRequests());
    EXPECT_EQ(succeeded, 40);
}

}  // namespace
}  // namespace engine
