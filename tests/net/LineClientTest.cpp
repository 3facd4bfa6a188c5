#include "net/server/LineClient.h"

#include <fcntl.h>

#include <cmath>

#include "net/NetTest.h"
#include "net/server/ClientOutput.h"

namespace net {
namespace {

class LineClientTest : public NetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(PumpUntil([] { return server.clients.head; }));
        m_client = server.clients.head->value;
    }

    void ExpectOutput(const std::string& expected) {
        EXPECT_EQ(Await(m_peer, expected.size()), expected);
        EXPECT_EQ(getClientOutputBufferMemoryUsage(m_client), 0u);
        EXPECT_EQ(aeGetFileEvents(server.loop, m_client->fd), kReadable);
    }

    int m_port = Listen(acceptTcpHandler);
    Socket m_peer = Socket::To(m_port);
    Client* m_client = nullptr;
};

TEST_F(LineClientTest, WritesTypedReplies) {
    addReplyErrorFormat(m_client, "bad\r\n%d", 1);
    addReplyStatus(m_client, "OK");
    addReplyLongLong(m_client, -5);
    addReplyMultiBulkLen(m_client, 2);
    addReplyBulk(m_client, Sds("abc"));
    addReplyBulkCString(m_client, nullptr);
    addReplyDouble(m_client, 1.5);
    addReplyDouble(m_client, -INFINITY);
    EXPECT_THAT(getAllClientsInfoString(),
                testing::EndsWith("flags=N qbuf=0 qbuf-free=0 obl=60 oll=0 omem=0 events=rw\n"));
    ExpectOutput("-ERR bad  1\r\n+OK\r\n:-5\r\n*2\r\n$3\r\nabc\r\n$-1\r\n$3\r\n1.5\r\n$4\r\n-inf\r\n");
}

TEST_F(LineClientTest, OverflowKeepsItsOrderIsJoinedAndIsCopied) {
    const std::string almostFull(Client::kOutputBufferSize - 4, 'a');
    addReplyString(m_client, almostFull);
    addReply(m_client, Sds("0123456789"));
    addReplyString(m_client, "z");
    EXPECT_EQ(m_client->replies.length, 1u);

    Client* copy = createClient(-1);
    copyClientOutputBuffer(copy, m_client);
    ExpectOutput(almostFull + "0123456789z");
    EXPECT_EQ(copy->replies.head->value->View(), "0123456789z");
    freeClient(copy);
}

TEST_F(LineClientTest, DeferredLengthsStayInFrontOfTheirElements) {
    auto* outer = addDeferredMultiBulkLength(m_client);
    auto* inner = addDeferredMultiBulkLength(m_client);
    addReplyLongLong(m_client, 7);
    addReplyLongLong(m_client, 8);
    setDeferredMultiBulkLength(m_client, outer, 1);
    setDeferredMultiBulkLength(m_client, inner, 2);
    ExpectOutput("*1\r\n*2\r\n:7\r\n:8\r\n");
}

TEST_F(LineClientTest, ProtocolErrorIsTheLastReply) {
    m_client->queryBuffer = Sds("get \"a b\"\r\n");
    EXPECT_EQ(processInlineBuffer(m_client), 0);
    m_client->queryBuffer = Sds("get \"a b\r\n");
    EXPECT_EQ(processInlineBuffer(m_client), -1);
    addReplyStatus(m_client, "too late");
    EXPECT_EQ(Await(m_peer, 1000), "-ERR Protocol error: unbalanced quotes in request\r\n");
}

TEST_F(LineClientTest, TurnsAwayWhatItHasNoRoomFor) {
    server.maxClients = 1;
    Socket excess = Socket::To(m_port);
    EXPECT_EQ(Await(excess, 1000), "-ERR max number of clients reached\r\n");

    const int unwatchable = open("/dev/null", O_RDONLY);
    EXPECT_EQ(createClient(unwatchable), nullptr);
    EXPECT_EQ(fcntl(unwatchable, F_GETFD), -1);
    EXPECT_EQ(server.clients.length, 1u);
}

}  // namespace
}  // namespace net
