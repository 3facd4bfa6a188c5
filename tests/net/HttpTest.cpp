#include <sys/socket.h>

#include "net/NetTest.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"
#include "net/http/HttpServer.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

using testing::Pair;

TEST(HttpUtil, EncodesNamesAndTexts) {
    EXPECT_EQ(kfBnetHttpUtil::normalizeHeader("content-TYPE--x"), "Content-Type--X");
    EXPECT_EQ(kfBnetHttpUtil::escape("a b/~\xE9"), "a%20b%2F%7E%E9");
    EXPECT_EQ(kfBnetHttpUtil::unescape("%41%4a%zz+%4"), "AJ%zz+%4");
    EXPECT_STREQ(kfBnetHttpUtil::codeReason(306), "Unknown Error");
}

TEST(HttpMessage, RequestParsesItsUrlAndWritesItself) {
    kfBnetHttpRequest request{.url = "wss://h/p?a=1&b&c=2=3&&d=%41"};
    request.parseUrl();
    EXPECT_EQ(request.port, 443);
    EXPECT_THAT(request.params, ElementsAre(Pair("a", "1"), Pair("b", ""), Pair("d", "A")));

    request = {.url = "http://h:8080?b=1", .body = "xyz", .headers = {{"host", "old"}}, .method = HTTP_POST};
    EXPECT_EQ(request.dump(), "POST /?b=1 HTTP/1.1\r\nContent-Length: 3\r\nHost: h:8080\r\n\r\nxyz");
}

TEST(HttpMessage, ResponseWritesItself) {
    const base::ManualClock clock;
    kfBnetHttpResponse response(404, {}, "x");
    response.enableDate();
    response.setKeepAlive(false);
    EXPECT_EQ(response.dump(),
              "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 1\r\n"
              "Date: Sat, 15 Jun 2024 12:00:00 GMT\r\n\r\nx");
}

TEST(HttpParser, ReportsEachHeaderAndTrailerOnceHoweverItIsCut) {
    struct Recorder : kfBnetHttpParser {
        using kfBnetHttpParser::kfBnetHttpParser;
        long onHeader(const std::string& name, const std::string& value) override {
            headers.push_back(name + "=" + value);
            return 0;
        }
        std::vector<std::string> headers;
    } parser(http_parser_type_cpp::kRequest);

    for (const char byte :
         "POST / HTTP/1.1\r\nempty:\r\ntransfer-encoding: chunked\r\n\r\n"
         "1\r\nx\r\n0\r\nsum: 1\r\nlast: 2\r\n\r\n"s) {
        ASSERT_EQ(parser.execute(&byte, 1), 0);
    }
    EXPECT_THAT(parser.headers, ElementsAre("Empty=", "Transfer-Encoding=chunked", "Sum=1", "Last=2"));
}

class HttpServerTest : public NetTest {
protected:
    HttpServerTest() {
        const auto echo = [](kfBnetHttpConnection* connection, const kfBnetHttpRequest* request) {
            connection->send(kHttpOk, request->query + request->body);
        };
        m_server.GetHttpServer()->setHttpCallback("/echo", echo);
        m_server.GetHttpServer()->setHttpCallback("/guarded", echo, [](const kfBnetHttpRequest& request) {
            return request.getHeaderValue("token") == "yes" ? kfBnetHttpError{} : kfBnetHttpError{kHttpForbidden, "no"};
        });
    }

    /// The body and the status, as curl sees them.
    std::string Curl(const std::string& path, const std::string& options = "", const std::string& input = "true") {
        return RunPeer(input + " | curl -q -sS -m 120 --noproxy '*' -H Expect: -w ' %{http_code}' " + options +
                       " 'http://127.0.0.1:" + std::to_string(m_port) + path + "'");
    }

    /// Everything that the server says before it closes.
    std::string Exchange(const std::string& bytes) {
        Socket peer = Socket::To(m_port);
        peer.Send(bytes);
        Advance(100ms);
        EXPECT_TRUE(peer.Ended());
        return peer.Received();
    }

    int m_port = Listen();
};

TEST_F(HttpServerTest, RoutesCurlsRequests) {
    EXPECT_EQ(Curl("/echo?a=1", "-d body"), "a=1body 200");
    EXPECT_EQ(Curl("/guarded?a", "-H 'TOKEN: yes'"), "a 200");
    EXPECT_EQ(Curl("/guarded?a"), "no 403");
    EXPECT_EQ(Curl("/echo/"), " 404");
}

TEST_F(HttpServerTest, CarriesTenMegabytesEachWayForCurlAndNotAByteMore) {
    const auto post = [&](std::size_t size) {
        return Curl("/echo", "--data-binary @-", "head -c " + std::to_string(size) + " /dev/zero");
    };
    constexpr std::size_t kLimit = 10485760;
    const std::string answer = post(kLimit);
    ASSERT_EQ(answer.find_first_not_of('\0'), kLimit);
    EXPECT_EQ(answer.substr(kLimit), " 200");
    EXPECT_THAT(post(kLimit + 1), testing::EndsWith(" 413"));
    // A length beyond the limit is refused with its head, before a byte of the body is read.
    EXPECT_THAT(Exchange("POST /echo HTTP/1.1\r\nContent-Length: " + std::to_string(kLimit + 1) + "\r\n\r\n"),
                StartsWith("HTTP/1.1 413 Request Entity Too Large"));
}

TEST_F(HttpServerTest, AnswersWhatOneReadBringsAndThenCloses) {
    EXPECT_EQ(Exchange("GET /echo?ok HTTP/1.1\r\n\r\nGET /x HTTP/1.1\r\n\r\n"),
              "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THAT(Exchange("BREW / HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 400 Bad Request"));
    // The leading blank lines make the first read count as HTTP.
    EXPECT_THAT(Exchange("\r\n\r\nGET /echo HTTP/1.1\r\nLong: " + std::string(90'000, 'x') + "\r\n\r\n"),
                StartsWith("HTTP/1.1 413 Request Entity Too Large"));
}

TEST_F(HttpServerTest, HoldsNoMoreBodiesInAllThanItsBoundAndTurnsTheNextAwayBeforeItsBody) {
    struct Bound {
        Bound() { kfBnetHttpConnection::ms_maxBodiesInAll = 1000; }
        ~Bound() { kfBnetHttpConnection::ms_maxBodiesInAll = 0; }
    } bound;
    const std::string head = "POST /echo HTTP/1.1\r\nContent-Length: 600\r\n\r\n";
    const std::string body(600, 'b');
    Socket first = Socket::To(m_port);
    first.Send(head + body.substr(0, 100));
    Pump();
    Socket second = Socket::To(m_port);
    second.Send(head);
    Socket chunked = Socket::To(m_port);
    chunked.Send("POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1f4\r\n" + std::string(500, 'c'));
    Advance(100ms);
    EXPECT_TRUE(second.Ended());
    EXPECT_THAT(second.Received(), StartsWith("HTTP/1.1 503 Service Unavailable"));
    EXPECT_TRUE(chunked.Ended());
    EXPECT_THAT(chunked.Received(), StartsWith("HTTP/1.1 503 Service Unavailable")) << "it grew past the bound";
    EXPECT_EQ(kfBnetHttpConnection::BodiesHeld(), 600u);

    first.Send(body.substr(100));
    Advance(100ms);
    EXPECT_THAT(first.Received(), testing::EndsWith(body));
    EXPECT_EQ(kfBnetHttpConnection::BodiesHeld(), 0u);
    Socket third = Socket::To(m_port);
    third.Send(head + body);
    Advance(100ms);
    EXPECT_THAT(third.Received(), StartsWith("HTTP/1.1 200 OK"));
}

TEST_F(HttpServerTest, AnAnswerThatIsPutOffKeepsTheConnectionUntilItIsSent) {
    kfBnetHttpConnection* waiting = nullptr;
    std::string body;
    m_server.GetHttpServer()->setHttpCallback("/later", [&](kfBnetHttpConnection* connection, auto*) {
        body = connection->TakeBody();
        connection->DeferAnswer();
        waiting = connection;
    });
    Socket peer = Socket::To(m_port);
    peer.Send("POST /later HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc");
    Advance(1s);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(body, "abc");
    EXPECT_FALSE(peer.Ended());
    peer.Send("GET /later HTTP/1.1\r\n\r\n");
    Advance(100ms);
    EXPECT_FALSE(peer.Ended()) << "what comes while it waits is not read";
    waiting->send(kHttpOk, "done");
    waiting->CloseSocket();
    Advance(100ms);
    EXPECT_TRUE(peer.Ended());
    EXPECT_EQ(peer.Received(), "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ndone");

    // A request behind it in the same read speaks out of turn, and closes the connection.
    Socket pipelining = Socket::To(m_port);
    pipelining.Send("GET /later HTTP/1.1\r\n\r\nGET /later HTTP/1.1\r\n\r\n");
    Advance(100ms);
    EXPECT_TRUE(pipelining.Ended());
    EXPECT_EQ(pipelining.Received(), "");
}

TEST_F(HttpServerTest, AHeadMayComeInPiecesAndIsRefusedOnlyWhenTooLong) {
    const auto exchangeInPieces = [&](const std::string& bytes, std::size_t piece) {
        Socket peer = Socket::To(m_port);
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            peer.Send(std::string_view(bytes).substr(at, piece));
            Pump();
        }
        Advance(100ms);
        EXPECT_TRUE(peer.Ended());
        return peer.Received();
    };
    const std::string request = "GET /echo?split HTTP/1.1\r\nHost: h\r\n\r\n";
    for (const std::size_t piece : {1, 2, 7}) {
        EXPECT_EQ(exchangeInPieces(request, piece), "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nsplit") << piece;
    }
    const std::string longHead = "GET /echo HTTP/1.1\r\nLong: " + std::string(90'000, 'x') + "\r\n\r\n";
    EXPECT_THAT(exchangeInPieces(longHead, 1000), StartsWith("HTTP/1.1 413 Request Entity Too Large"));
    EXPECT_THAT(exchangeInPieces("GET /echo HTTP/1.1\r\nEndless: " + std::string(200'000, 'x'), 32768),
                StartsWith("HTTP/1.1 413 Request Entity Too Large"));
}

TEST_F(HttpServerTest, APeerThatDownloadsSlowlyButSteadilyGetsItAllAboveTheSoftLimit) {
    server.outputSoftLimit = 1 << 20;
    server.outputSoftSeconds = 10;
    const std::string picture(8 << 20, 'x');
    m_server.GetHttpServer()->setHttpCallback("/picture",
                                              [&](kfBnetHttpConnection* connection, const kfBnetHttpRequest*) {
                                                  anetSetSendBuffer(nullptr, connection->GetSocketFD(), 1 << 16);
                                                  connection->send(kHttpOk, picture);
                                              });
    Socket peer = Socket::To(m_port);
    const int window = 512 << 10;
    setsockopt(peer.Fd(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    peer.Send("GET /picture HTTP/1.1\r\nHost: h\r\n\r\n");

    std::size_t taken = 0;
    for (int second = 0; second < 60 && taken < picture.size(); ++second) {
        Advance(1s);
        for (int take = 0; take < 16; ++take) taken = peer.TakeSome(16 << 10);
    }
    EXPECT_GT(taken, picture.size());
    EXPECT_THAT(peer.Received(), testing::EndsWith("\r\n\r\n" + picture));
}

TEST_F(HttpServerTest, SilentPeerIsClosedWithoutAHeartbeat) {
    m_server.SetMaxIdleTime(1);
    Socket peer = Socket::To(m_port);
    peer.Send("POST /echo HTTP/1.1\r\nContent-Length: 5\r\n\r\n");
    Advance(14s);
    EXPECT_TRUE(peer.Ended());
    EXPECT_EQ(peer.Received(), "");
}

}  // namespace
}  // namespace net
