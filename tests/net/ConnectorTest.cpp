/*
 * Drives a connector over real loopback sockets and checks the events it reports and the bytes it
 * sends. Connection turns each callback into a line of text, and the fixture runs the event loop
 * until enough lines are there, then takes them all for an exact comparison. The far end is a
 * plain socket accepted from m_listener, so a test can cut, delay or break off the stream as it
 * likes. Dial only starts a connection; the loop must run before it is established, which Answer
 * and Establish see to.
 */
#include "net/Connector.h"

#include "net/NetTest.h"
#include "net/util/Sockets.h"

namespace net {
namespace {

struct Connection : kfBnetConnector {
    void OnConnect() override { Record("connect"); }
    void OnDisconnect(int reason) override { Record("disconnect " + std::to_string(reason)); }
    void OnProcessPacket(kfBnetPacket* packet) override {
        // The command type followed by what comes after the header: type 3 with the body "third"
        // gives "3third", and an empty body leaves just the number.
        Record(std::to_string(packet->GetCmdType()) + std::string(packet->Bytes().substr(kfPacketBase::kHeaderSize)));
    }

    void Record(const std::string& event) {
        events.push_back(event);
        // The reaction is taken out of the map before it runs, so it cannot run again if it causes
        // the same event, and it may add new ones. The event is recorded first, so those it causes
        // come after it.
        if (auto reaction = reactions.extract(event)) reaction.mapped()();
    }

    std::vector<std::string> events;
    /// Each runs once, inside the callback that reports its event.
    std::map<std::string, std::function<void()>> reactions;
};

class ConnectorTest : public NetTest {
protected:
    void Dial() { EXPECT_EQ(m_connection->ConnectServer("127.0.0.1", m_listener.Port()), 0); }

    /// The far end of the next connection, once that is established.
    Socket Answer() {
        int fd = -1;
        // Accepting does not block, so it is tried again between turns of the loop until it yields
        // a descriptor.
        EXPECT_TRUE(PumpUntil([&] { return (fd = anetTcpAccept(nullptr, m_listener.Fd(), nullptr, nullptr)) >= 0; }));
        Pump();
        return Socket(fd);
    }

    Socket Establish() {
        Dial();
        Socket peer = Answer();
        EXPECT_THAT(Events(1), ElementsAre("connect"));
        return peer;
    }

    /// Waits for `count` events and takes all that there are.
    std::vector<std::string> Events(std::size_t count) {
        // The count is only a minimum: surplus events are returned too and spoil the exact match.
        // A count of 0 takes what is there.
        EXPECT_TRUE(PumpUntil([&] { return m_connection->events.size() >= count; }));
        return std::exchange(m_connection->events, {});
    }

    Socket m_listener = Socket::Listener();
    std::unique_ptr<Connection> m_connection = std::make_unique<Connection>();
    const kfBnetPacket m_request = MakePacket(9, "request");
};

TEST_F(ConnectorTest, PacketsSplitAtAnyByteArriveOnceAndInOrder) {
    const Socket peer = Establish();
    const std::string stream = Wire(1, "first") + Wire(2) + Wire(3, "third");
    // All cuts use one connection, so a byte left over from one would spoil the packets of the
    // next. Cut 0 sends everything in the second part.
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        peer.Send(stream.substr(0, cut));
        Pump();
        peer.Send(stream.substr(cut));
        EXPECT_THAT(Events(3), ElementsAre("1first", "2", "3third")) << cut;
    }
}

TEST_F(ConnectorTest, RejoinsAServerThatDiedInMidPacket) {
    m_connection->SetAutoReconnect(true);
    m_connection->SetReconnectTime(500);
    const int port = m_listener.Port();
    // The peer is a temporary and closes at the end of this statement, with the packet cut off
    // after 20 bytes.
    Establish().Send(Wire(1, "never finished").substr(0, 20));
    // Closes the listener as well, so the first attempt to rejoin is refused.
    m_listener = Socket();
    EXPECT_THAT(Events(1), ElementsAre("disconnect 1"));

    Advance(400ms);
    // 400 ms is short of the 500 set above; the next 100 ms bring the attempt, whose failure is
    // the "disconnect 2".
    EXPECT_THAT(Events(0), IsEmpty());
    Advance(100ms);
    EXPECT_THAT(Events(1), ElementsAre("disconnect 2"));

    // The same port as before, since the connector dials the address it already has.
    m_listener = Socket(anetTcpServer(nullptr, port, "127.0.0.1", 1));
    Advance(500ms);
    const Socket peer = Answer();
    peer.Send(Wire(2, "intact"));
    // Several reconnect periods pass while connected, so a timer still running would add events.
    // The packet arrives whole only if the 20 old bytes were dropped.
    Advance(2s);
    EXPECT_THAT(Events(2), ElementsAre("connect", "2intact"));
}

TEST_F(ConnectorTest, SendsInOrderWhatIsQueuedBeforeTheConnectOrBeyondTheSocketsRoom) {
    // There is no connection yet, so this send is refused; after Dial, packets are queued instead.
    EXPECT_EQ(m_connection->SendPacketAsyn(&m_request), -1);
    Dial();
    std::string expected;
    // The bodies alone come to 600 × 16369 = 9,821,400 bytes, and nothing is read until all are
    // handed over. Type and filling change with `i`, so a swap would show.
    for (int i = 0; i < 600; ++i) {
        const kfBnetPacket packet = MakePacket(i, std::string(16384 - 15, static_cast<char>(i)));
        m_connection->Send(&packet);
        expected += packet.Bytes();
    }
    Socket peer = Answer();
    // Compares inside EXPECT_TRUE, so a mismatch does not print megabytes.
    EXPECT_TRUE(Await(peer, expected.size()) == expected);
}

TEST_F(ConnectorTest, CloseFlushesAndReportsOnlyAnEstablishedConnection) {
    Socket peer = Establish();
    m_connection->Send(&m_request);
    m_connection->CloseConnection();
    // The event is there without a turn of the loop, so closing reports it directly. It is only
    // looked at here, not taken.
    EXPECT_THAT(m_connection->events, ElementsAre("disconnect 0"));
    EXPECT_EQ(Await(peer, 1000), m_request.Bytes());

    Dial();
    m_connection->CloseConnection();
    // This is still the event of the first close; abandoning an attempt that was not yet
    // established added none.
    EXPECT_THAT(Events(1), ElementsAre("disconnect 0"));
    // No descriptor is left registered with the loop.
    EXPECT_EQ(server.loop->maxFd, -1);
}

TEST_F(ConnectorTest, AttemptThatFailsAtOnceIsRetriedWithoutADisconnect) {
    m_connection->SetAutoReconnect(true);
    const int setSize = aeGetSetSize(server.loop);
    // The loop now takes no descriptor above 0, so the new socket cannot be registered and the
    // attempt fails inside ConnectServer. The size is restored before the retry, which would
    // otherwise fail too.
    aeResizeSetSize(server.loop, 1);
    EXPECT_EQ(m_connection->ConnectServer("127.0.0.1", m_listener.Port()), 1);
    aeResizeSetSize(server.loop, setSize);
    Advance(2s);
    EXPECT_THAT(Events(1), ElementsAre("connect"));
}

TEST_F(ConnectorTest, OverlongPacketClosesAfterThoseBeforeIt) {
    const Socket peer = Establish();
    // The second packet breaks off after 15 bytes, so it is refused without its body having come.
    // The third, though complete, is not delivered.
    peer.Send(Wire(1) + Wire(2, std::string(16384 - 15, 'x')).substr(0, 15) + Wire(3));
    EXPECT_THAT(Events(2), ElementsAre("1", "disconnect 0"));
}

TEST_F(ConnectorTest, CallbacksMayCloseAndConnectAgain) {
    const Socket old = Establish();
    // Dials from inside the packet callback, which closes the old connection. The rest of its
    // bytes, "stale" included, must be dropped and not mixed into the new stream.
    m_connection->reactions["1"] = [&] { Dial(); };
    old.Send(Wire(1) + Wire(2, "stale") + Wire(3).substr(0, 7));
    const Socket fresh = Answer();
    fresh.Send(Wire(4));
    EXPECT_THAT(Events(4), ElementsAre("1", "disconnect 0", "connect", "4"));

    // Closing dials again, and that connection closes itself as soon as it is up. Each reaction
    // runs once, so the second "disconnect 0" ends the chain.
    m_connection->reactions["disconnect 0"] = [&] { Dial(); };
    m_connection->reactions["connect"] = [&] { m_connection->CloseConnection(); };
    m_connection->CloseConnection();
    EXPECT_THAT(Events(3), ElementsAre("disconnect 0", "connect", "disconnect 0"));
    EXPECT_FALSE(m_connection->IsConnected());
}

TEST_F(ConnectorTest, BlockingCallsKeepWhatArrivesBehindTheReply) {
    m_connection->SetAsyn(false);
    Dial();
    Socket peer = Answer();
    // All four packets are sent before the request, so the blocking calls find their replies
    // waiting.
    peer.Send(Wire(1) + Wire(2) + Wire(3) + Wire(4));
    EXPECT_EQ(m_connection->Send(&m_request, true)->GetCmdType(), 1u);
    EXPECT_EQ(m_connection->GetReplyPacket()->GetCmdType(), 2u);
    // The two replies were returned to the caller and do not appear as events; what arrived behind
    // them goes to the callback.
    EXPECT_THAT(Events(2), ElementsAre("3", "4"));
    EXPECT_EQ(peer.Received(), m_request.Bytes());

    // Assigning an empty socket closes the peer, so the blocking call ends with null instead of
    // waiting on.
    peer = Socket();
    EXPECT_EQ(m_connection->GetReplyPacket(), nullptr);
    EXPECT_THAT(Events(1), ElementsAre("disconnect 0"));
}

TEST_F(ConnectorTest, DestructorLeavesNothingRegistered) {
    Socket peer = Establish();
    peer.Send(Wire(1) + Wire(2));
    // Takes only the first packet, so the connector is destroyed with another behind it and with
    // its reconnect timer started.
    m_connection->GetReplyPacket();
    m_connection->SetAutoReconnect(true);
    m_connection->StartReconnectTimer();
    m_connection.reset();
    EXPECT_EQ(server.loop->maxFd, -1);
    // The one timer left is not the connector's. Time then moves on, so that a timer left behind
    // would fire on the destroyed object.
    EXPECT_EQ(server.loop->timeEvents.size(), 1u);
    Advance(3s);
    EXPECT_TRUE(peer.Ended());
}

}  // namespace
}  // namespace net
