#include "net/NetTest.h"
#include "net/WsRecorder.h"
#include "net/http/HttpServer.h"
#include "net/http/WsUtil.h"

namespace net {
namespace {

TEST(WsParser, ReportsTheSameForWholeFramesAndSingleBytes) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"81 85 37FA213D 7F9F4D5158", {"message Hello"}},
        {"01 03 48656C  89 00  80 02 6C6F", {"sent 8a00", "message Hello"}},
        {"01 00  80 01 78", {"message x"}},
        {"89 80 01020304  8A 01 78", {"sent 8a00", "pong x"}},
        {"88 00", {"close", "shut down in 500"}},
        {"C1 00  81 00", {"error"}},                      // A reserved bit; nothing behind it counts.
        {"80 00", {"error"}},                             // A continuation of nothing.
        {"01 00  81 00", {"error"}},                      // A message inside a message.
        {"09 00", {"error"}},                             // A fragmented ping.
        {"89 7E", {"error"}},                             // A long ping.
        {"83 00", {"error"}},                             // An unknown opcode.
        {"82 7F FFFFFFFFFFFFFFFF", {"error"}},            // Too long.
        {"01 01 78  80 7F 0000000000A00000", {"error"}},  // Too long only as a whole.
    };
    for (const auto& [hex, events] : cases) {
        const std::string bytes = FromHex(hex);
        WsRecorder whole;
        EXPECT_EQ(whole.onRead(bytes.data(), bytes.size()) < 0, events.back() == "error") << hex;
        EXPECT_EQ(whole.events, events) << hex;

        WsRecorder bytewise;
        for (const char byte : bytes) bytewise.onRead(&byte, 1);
        EXPECT_EQ(bytewise.events, events) << hex;
    }
}

TEST(WsParser, WritesTheShortestLength) {
    WsRecorder parser;
    for (const std::size_t size : {125, 126, 65535, 65536}) parser.send(std::string(size, 'x'));
    EXPECT_THAT(parser.events, ElementsAre(StartsWith("sent 827d78"), StartsWith("sent 827e007e78"),
                                           StartsWith("sent 827effff78"), StartsWith("sent 827f000000000001000078")));
}

kfBnetHttpRequest UpgradeRequest(const std::string& path) {
    kfBnetHttpRequest request{.url = "ws://h:81" + path};
    kfBnetWsUtil::buildRequest(request);
    return request;
}

kfBnetHttpRequest With(const std::string& header, const std::string& value) {
    kfBnetHttpRequest request = UpgradeRequest("/echo");
    request.headers.erase(header);
    if (!value.empty()) request.headers.emplace(header, value);
    return request;
}

TEST(WsHandshake, AcceptsTheExampleOfTheRfc) {
    kfBnetHttpResponse response;
    const kfBnetHttpRequest request = With("Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ==");
    EXPECT_EQ(request.getHeaderValue("Origin"), "http://h:81");
    EXPECT_EQ(kfBnetWsUtil::handshake(request, response).code, 200);
    EXPECT_THAT(response.dump(), HasSubstr("Sec-Websocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"));
}

TEST(WsHandshake, RefusesWhatIsNoUpgrade) {
    EXPECT_EQ(checkHeader({.method = HTTP_POST}).code, 405);
    EXPECT_EQ(checkHeader(With("Upgrade", "h2c")).code, 400);
    EXPECT_EQ(checkHeader(With("Connection", "close")).code, 400);
    EXPECT_EQ(checkHeader(With("Sec-WebSocket-Version", "12")).code, 426);
    EXPECT_EQ(checkHeader(With("Sec-WebSocket-Key", "")).code, 400);
}

class WebSocketTest : public NetTest {
protected:
    WebSocketTest() {
        m_server.GetHttpServer()->setWsCallback("/echo", [](kfBnetWsConnection* peer, WsEvent event, const void* data) {
            if (event == WsEvent::kMessage) peer->send(*static_cast<const std::string*>(data));
        });
    }

    Socket Open(kfBnetHttpRequest request, const std::string& firstFrames = "") {
        Socket peer = Socket::To(m_port);
        peer.Send(request.dump() + firstFrames);
        Await(peer, 1);
        return peer;
    }

    int m_port = Listen();
};

TEST_F(WebSocketTest, TalksToNodeWs) {
    EXPECT_EQ(
        RunPeer("NODE_PATH=/usr/share/nodejs timeout 120 node '" NET_TEST_FOLDER "/websocket-peer.js' ws://127.0.0.1:" +
                std::to_string(m_port) + "/echo"),
        "open chat\n"
        "text 9 same\n"
        "binary 0 same\nbinary 125 same\nbinary 126 same\nbinary 65535 same\nbinary 65536 same\n"
        "pong between\ntext 5 same\n"
        "close 1006\n");
}

TEST_F(WebSocketTest, UnroutedPathReportsToTheServerAndClosesOnBadFirstFrames) {
    Socket peer = Open(UpgradeRequest("/other"), FromHex("81 01 78  C1"));
    EXPECT_THAT(peer.Received(), StartsWith("HTTP/1.1 101"));
    EXPECT_THAT(m_server.events, ElementsAre("websocket 0", "websocket 2", "websocket 4"));
    Advance(100ms);
    EXPECT_TRUE(peer.Ended());
}

TEST_F(WebSocketTest, RefusedUpgradeIsAnsweredOnceAndClosedASecondLater) {
    // The check guards the path, though only HTTP has a route there.
    m_server.GetHttpServer()->setHttpCallback(
        "/guarded", [](auto*, auto*) {},
        [](const auto&) {
            return kfBnetHttpError{kHttpForbidden, "no"};
        });

    for (const auto& [request, status] :
         {std::pair(UpgradeRequest("/guarded"), "403"), std::pair(With("Sec-WebSocket-Version", "12"), "426")}) {
        Socket peer = Open(request);
        const std::string answer = peer.Received();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 "s + status));
        peer.Send(UpgradeRequest("/other").dump());
        Advance(900ms);
        EXPECT_FALSE(peer.Ended());
        Advance(200ms);
        EXPECT_TRUE(peer.Ended());
        EXPECT_EQ(peer.Received(), answer);
    }
    EXPECT_THAT(m_server.events, IsEmpty());
}

TEST_F(WebSocketTest, SilentPeerIsPinged) {
    m_server.SetMaxIdleTime(5);
    Socket peer = Open(UpgradeRequest("/echo"));
    const std::size_t head = peer.Received().size();
    Advance(18s);
    EXPECT_EQ(peer.Received().substr(head), FromHex("89 00"));
    EXPECT_TRUE(peer.Ended());
}

}  // namespace
}  // namespace net
