/*
 * Runs the server inside the test process and checks its start-up, its signals and its limits over
 * real sockets. A test on the fixture typically gets a port from `Listen`, connects with
 * `Socket::To`, sends bytes, and turns the event loop with `Await`, `Pump` or `Advance` before it
 * looks at the peer or at `m_server`. Time comes from a manual clock, so a limit is tested just
 * short of its end and just past it. Limits are fields of the global `server`, which a test sets
 * before it connects its peers. Cases that end the process run in death-test children and report
 * through the exit status.
 */
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <filesystem>

#include "net/Handler.h"
#include "net/NetTest.h"
#include "net/server/ClientOutput.h"
#include "net/util/Sockets.h"
#include "support/TempFolder.h"

namespace net {
namespace {

using namespace std::string_view_literals;

// Two rounds use the same port and the same socket path, so the second passes only if the first
// server's shutdown has given both back.
TEST(ServerStartUp, ListensWhereConfiguredAndCanStartAgain) {
    const TempFolder folder;
    const std::string path = folder.path() + "socket";
    Socket occupant = Socket::Listener();
    const int port = occupant.Port();
    for (int round = 0; round < 2; ++round) {
        RecordingServer listening;
        listening.SetListenPort(port);
        listening.AddBindAddr("127.0.0.1");
        listening.SetUnixSocket(path.c_str());
        listening.SetUnixSocketPerm("600");
        if (round == 0) {
            // The occupant still holds the port, so this start must fail. Once the port is free,
            // the same object must be able to start, which shows that a failed start leaves
            // nothing behind that blocks the next.
            EXPECT_FALSE(listening.InitServer());
            occupant = Socket();
        }
        ASSERT_TRUE(listening.InitServer());
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

        const Socket peers[] = {Socket::To(port), Socket(anetUnixConnect(nullptr, path.c_str()))};
        std::vector<std::string> addresses;
        for (const Socket& peer : peers) {
            // Each peer adds one handler, so the loop below turns the server until there is one
            // more handler than recorded addresses. The last handler then belongs to this peer.
            peer.Send(Wire(1));
            while (listening.handlers.size() == addresses.size()) listening.RunServerOnce();
            addresses.push_back(listening.GetPeerAddress(listening.handlers.back()));
        }
        // A TCP peer is named by its own address and port. A peer on the Unix socket has neither,
        // so it gets the socket's path and port 0.
        EXPECT_THAT(addresses, ElementsAre("127.0.0.1:" + std::to_string(peers[0].Port()), path + ":0"));
        listening.OnShutDown();
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(server.clients.length, 0u);
}

// The first server is a temporary, gone by the end of its own statement. The successor's run
// handles no event at first and exactly one after 100 ms; a cron left over from the first server
// would make it two.
TEST(ServerStartUp, ASuccessorTakesOverTheLoopWithOneCron) {
    base::ManualClock clock;
    ASSERT_TRUE(kfBnetServer().InitServer());
    kfBnetServer successor;
    ASSERT_TRUE(successor.InitServer());
    EXPECT_EQ(successor.RunServerWhileBlocked(3), 0);
    clock.Advance(100ms);
    EXPECT_EQ(successor.RunServerWhileBlocked(3), 1);
    successor.OnShutDown();
}

/// Ends with 0 when the server started and holds `clients` (or any number, for 0) in its event loop.
void StartUnderFileLimit(rlim_t soft, rlim_t hard, int maxClients, int clients) {
    // EXPECT_EXIT matches its pattern against stderr, while the log goes to stdout, so the two are
    // joined here.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // The limit is set before the change of user, since raising a hard limit takes privileges that
    // are then given up.
    const rlimit limit{soft, hard};
    setrlimit(RLIMIT_NOFILE, &limit);
    // Root could raise the hard limit again.
    if (getuid() == 0 && setuid(65534) != 0) std::_Exit(2);
    kfBnetServer starting;
    if (maxClients != 0) starting.SetMaxClient(maxClients);
    // Statuses 2, 3 and 4 tell which step failed. Status 1 is not used here, so a test that
    // expects it knows that the server itself ended the process.
    if (!starting.InitServer()) std::_Exit(3);
    const bool fits = clients == 0 || (server.maxClients == clients &&
                                       aeGetSetSize(server.loop) == clients + ServerConfig::kSpareLoopSlots);
    std::_Exit(fits ? 0 : 4);
}

// The server keeps 32 files for itself: a limit of 192 leaves 160 clients, and 5000 leaves 4968. A
// limit of 20 does not even cover its own files, so it exits with 1.
TEST(ServerStartUpDeathTest, FitsTheClientsToTheOpenFileLimit) {
    EXPECT_EXIT(StartUnderFileLimit(100, 200, 1024, 160), testing::ExitedWithCode(0),
                "is 192. maxclients has been reduced to 160");
    EXPECT_EXIT(StartUnderFileLimit(20, 20, 1024, 0), testing::ExitedWithCode(1), "too low to start");
    // Unless told otherwise it takes what the hard limit allows, short of the files that it needs itself.
    EXPECT_EXIT(StartUnderFileLimit(100, 5000, 0, 5000 - 32), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(StartUnderFileLimit(20, 20, 0, 0), testing::ExitedWithCode(1), "too low to start");

    // A maximum of zero clients is refused by a plain false, without ending the process.
    kfBnetServer useless;
    useless.SetMaxClient(0);
    EXPECT_FALSE(useless.InitServer());
}

// The text printed after the signal proves that the signal alone does not end the process. If
// `next` returned instead of exiting, the death test would fail.
void RaiseThen(int signal, void (*next)(kfBnetServer&)) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    kfBnetServer running;
    running.InitServer();
    std::raise(signal);
    std::fputs("still here\n", stderr);
    next(running);
}

// The stop takes place at the next turn of the loop or at an explicit `ShutDownIfSignalled`.
// SIGTERM ends with status 0 and SIGINT with 1, and the pattern wants "still here" before the
// engine's farewell.
TEST(ServerSignalDeathTest, ShutsDownOnTheMainThreadWithTheSignalsStatus) {
    constexpr const char* kOutput = "still here.*The network engine has stopped";
    EXPECT_EXIT(RaiseThen(SIGTERM, [](auto& s) { s.RunServerWhileBlocked(1); }), testing::ExitedWithCode(0), kOutput);
    EXPECT_EXIT(RaiseThen(SIGTERM, [](auto& s) { s.RunServer(); }), testing::ExitedWithCode(0), kOutput);
    EXPECT_EXIT(RaiseThen(SIGINT, [](auto&) { ShutDownIfSignalled(); }), testing::ExitedWithCode(1), kOutput);
}

/// Ends with 0 when two signals that came while the program keeps them have left only the note of the last.
void KeepThenRaise() {
    // The signals are claimed before any server exists, and `InitServer` runs between the two, so
    // a signal from before the start and one from after it are both covered. The later SIGTERM
    // replaces the noted SIGINT.
    KeepShutdownSignals();
    std::raise(SIGINT);
    kfBnetServer running;
    running.InitServer();
    std::raise(SIGTERM);
    running.RunServerWhileBlocked(1);
    ShutDownIfSignalled();
    std::_Exit(ShutdownSignal() == SIGTERM ? 0 : 4);
}

TEST(ServerSignalDeathTest, LeavesTheStopToAProgramThatKeepsTheSignals) {
    EXPECT_EXIT(KeepThenRaise(), testing::ExitedWithCode(0), "");
}

// Adds trusted peers to the common fixture, for tests in which players and strangers are treated
// differently.
class ServerTest : public NetTest {
protected:
    /// A peer whose packet the server has answered and which it has then vouched for, as for a logged-in player.
    Socket TrustedPeer(int port, std::uint32_t command) {
        // The order matters: the handler is there once the server has answered, and as the newest
        // it is the last in the list. An empty-bodied packet takes 15 bytes on the wire.
        Socket peer = Socket::To(port);
        peer.Send(Wire(command));
        EXPECT_EQ(Await(peer, 15), Wire(command));
        m_server.handlers.back()->Trust();
        return peer;
    }
};

// The notice lies below the chosen level and is dropped. The warning gets the process, the time
// and a mark before it and a line break after it, while `kLogAlways` text goes out exactly as
// given.
TEST_F(ServerTest, LogsByLevel) {
    m_server.SetLogLevel("WARNING");
    m_clock.Advance(123ms);
    testing::internal::CaptureStdout();
    bnetLog(kLogNotice, "dropped");
    bnetLog(kLogWarning, "x%d", 1);
    bnetLog(kLogAlways, "raw");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("\\[[0-9]+\\] 1[56] Jun [0-9:]{8}\\.123 # x1\nraw"));
}

TEST_F(ServerTest, HandsOnWholeFramesAndSkipsThoseThatAreNoPackets) {
    Socket peer = Socket::To(Listen());
    // Between the packets lie an empty frame and a frame with a single byte, neither of which may
    // be echoed or end the connection. The stream goes out byte by byte and then in one piece, so
    // frames are both put together from many reads and taken several from one.
    const std::string stream = Wire(1, "a") + FromHex("0000") + FromHex("0001 FF") + Wire(2) + Wire(3, "c");
    for (const char byte : stream) {
        peer.Send({&byte, 1});
        Pump();
    }
    peer.Send(stream);
    const std::string echo = Wire(1, "a") + Wire(2) + Wire(3, "c");
    EXPECT_EQ(Await(peer, 2 * echo.size()), echo + echo);
    peer = Socket();
    ASSERT_TRUE(PumpUntil([&] { return m_server.events.back() == "disconnect"; }));
}

// The length is two bytes, high byte first, so 8000 announces 32768 bytes. An empty frame is
// skipped after a packet but closes a peer that opens with it. A peer closed before its first
// packet causes no events at all, not even "connect". After the refused command, the packet behind
// it is not handed over.
TEST_F(ServerTest, ClosesAPeerThatBreaksTheFraming) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {FromHex("0000"), {}},
        {FromHex("8000"), {}},
        {FromHex("FFFF"), {}},
        {Wire(1) + FromHex("8000"), {"connect", "packet 1", "disconnect"}},
        {Wire(RecordingServer::kRefusedCommand) + Wire(2), {"connect", "packet 666", "disconnect"}},
    };
    const int port = Listen();
    for (const auto& [bytes, events] : cases) {
        Socket peer = Socket::To(port);
        peer.Send(bytes);
        Advance(100ms);
        EXPECT_TRUE(peer.Ended());
        // Taking the events out leaves the list empty for the next case, as all cases share one
        // server.
        EXPECT_EQ(std::exchange(m_server.events, {}), events);
    }
}

TEST_F(ServerTest, AnswersAPolicyRequestAndThenTakesPackets) {
    Socket peer = Socket::To(Listen());
    // The request ends in a zero byte; the `s` suffix keeps it, where a plain literal would be cut
    // off there.
    peer.Send("<policy-file-request/>\0"s);
    EXPECT_THAT(Await(peer, 88), StartsWith("<cross-domain-policy>"));
    peer.Send(Wire(1));
    // `Await` counts and returns everything received since the connection began, so the echo
    // starts behind the 88 bytes of the policy.
    EXPECT_EQ(Await(peer, 88 + 15).substr(88), Wire(1));
}

TEST_F(ServerTest, WaitsForWhatAPeerSpeaksUntilItsFirstBytesTellOrItsTimeIsUp) {
    m_server.SetMaxIdleTime(30);
    const int port = Listen();
    Socket policy = Socket::To(port);
    for (const std::string_view piece : {"<pol"sv, "icy-file-req"sv, "uest/>\0"sv}) {
        policy.Send(piece);
        Pump();
    }
    EXPECT_THAT(Await(policy, 88), StartsWith("<cross-domain-policy>"));

    // None of these three has shown what it speaks: one is silent, one has an HTTP head without
    // its closing empty line, and one has sent half a length.
    Socket silent = Socket::To(port);
    Socket unfinishedHead = Socket::To(port);
    unfinishedHead.Send("GET / HTTP/1.1\r\nHost: x\r\n");
    Socket oneByte = Socket::To(port);
    oneByte.Send("\x01"s);
    Advance(29'900ms);
    Socket player = Socket::To(port);
    player.Send(Wire(1));
    EXPECT_EQ(Await(player, 15), Wire(1));
    for (Socket* peer : {&silent, &unfinishedHead, &oneByte}) EXPECT_FALSE(peer->Ended());

    // The three are now 31.1 s old, past the limit of 30, and are closed without a heartbeat, so
    // they have received nothing. The player spoke 1.2 s ago.
    Advance(1'200ms);
    for (Socket* peer : {&silent, &unfinishedHead, &oneByte}) {
        EXPECT_TRUE(peer->Ended());
        EXPECT_EQ(peer->Received(), "");
    }
    EXPECT_FALSE(player.Ended()) << "a peer that has spoken has the idle time from its last frame";
    EXPECT_FALSE(policy.Ended());
}

TEST_F(ServerTest, DropsAPacketOrRequestThatIsNotWholeInTimeOrStalls) {
    // A frame must be whole within 3 s and a request within 20 s, and neither may pause for more
    // than 2.5 s while unfinished.
    server.frameTimeMs = 3'000;
    server.requestTimeMs = 20'000;
    server.inputStallMs = 2'500;
    const int port = Listen();
    const std::string packet = Wire(1, "body");
    Socket halfHeader = Socket::To(port);
    halfHeader.Send(packet.substr(0, 7));
    Socket oneByte = Socket::To(port);
    oneByte.Send(packet.substr(0, 1));
    Socket slowHead = Socket::To(port);
    slowHead.Send("GET / HTTP/1.1\r\n");
    Socket trickle = Socket::To(port);
    Socket slowBody = Socket::To(port);
    slowBody.Send("POST /up HTTP/1.1\r\nContent-Length: 100\r\n\r\n");
    Socket player = Socket::To(port);
    // The player's packets each come in two pieces a second apart; the trickle's one packet comes a byte a second,
    // never stalling, and the body a byte a second for eight seconds.
    for (int second = 0; second < 12; ++second) {
        player.Send(second % 2 == 0 ? packet.substr(0, 9) : packet.substr(9));
        if (second < 3) trickle.Send(packet.substr(second, 1));
        if (second < 8) slowBody.Send("x");
        Advance(1s);
        if (second == 1) {
            for (Socket* peer : {&halfHeader, &oneByte, &slowHead, &trickle}) EXPECT_FALSE(peer->Ended());
        }
        // Four seconds have passed. The first three have been still for all of them, beyond 2.5 s.
        // The trickle's last byte came 2 s ago, so just the 3 s for a whole frame can have closed
        // it.
        if (second == 3) {
            for (Socket* peer : {&halfHeader, &oneByte, &slowHead}) EXPECT_TRUE(peer->Ended()) << "stalled";
            EXPECT_TRUE(trickle.Ended()) << "its packet is not whole in time, though it never stalled";
            EXPECT_FALSE(slowBody.Ended()) << "a request has more time";
        }
        // Nine seconds in, the body's last byte is 2 s old, within the stall time. By the end of
        // the loop it is 5 s old, while the request's 20 s are not yet up.
        if (second == 8) {
            EXPECT_FALSE(slowBody.Ended());
        }
    }
    EXPECT_TRUE(slowBody.Ended()) << "its body stalled";
    EXPECT_FALSE(player.Ended());
    EXPECT_EQ(Await(player, 6 * packet.size()), packet + packet + packet + packet + packet + packet);
}

TEST_F(ServerTest, AStrangerBeyondTheBoundTakesThePlaceOfTheOneHeardFromLeast) {
    server.maxUntrustedClients = 3;
    // The trusted player is connected first, so the three places for strangers go to the quiet,
    // the talking and the halfway peer.
    const int port = Listen();
    Socket player = TrustedPeer(port, 1);
    Socket quiet = Socket::To(port);
    Socket talking = Socket::To(port);
    talking.Send(Wire(2));
    Await(talking, 15);
    Socket halfway = Socket::To(port);
    halfway.Send(FromHex("00"));
    Pump();
    talking.Send(Wire(3));
    Await(talking, 30);

    // Three strangers already: the newcomer takes the place of the one that holds half a packet, then the quiet one's,
    // which was heard from least.
    std::vector<Socket> newcomers;
    for (const Socket* gone : {&halfway, &quiet}) {
        newcomers.push_back(Socket::To(port));
        newcomers.back().Send(Wire(4));
        EXPECT_EQ(Await(newcomers.back(), 15), Wire(4));
        EXPECT_TRUE(const_cast<Socket*>(gone)->Ended());
    }
    EXPECT_FALSE(talking.Ended());
    player.Send(Wire(5));
    EXPECT_EQ(Await(player, 30), Wire(1) + Wire(5)) << "the trusted player does not count";
    // What remains is the talking peer and the two newcomers.
    EXPECT_EQ(server.untrustedClients.length, 3u);
}

TEST_F(ServerTest, WhenItsPlacesAreFullANewcomerTakesAStrangersPlaceAndOnlyPlayersKeepHimOut) {
    // The bound on strangers is set too high to matter, so the three places in total decide.
    server.maxUntrustedClients = 10;
    server.maxClients = 3;
    const int port = Listen();
    Socket player = TrustedPeer(port, 1);
    Socket first = Socket::To(port);
    first.Send(FromHex("00"));
    Socket second = Socket::To(port);
    second.Send(FromHex("00"));
    Pump();

    // The places are full of strangers, not of players: each newcomer is served in a stranger's place.
    Socket newcomer = TrustedPeer(port, 2);
    EXPECT_TRUE(first.Ended());
    EXPECT_FALSE(second.Ended());
    Socket another = TrustedPeer(port, 3);
    EXPECT_TRUE(second.Ended());
    // By now the player, the newcomer and the other one are trusted, which leaves no stranger to
    // make way.
    Socket last = Socket::To(port);
    last.Send(Wire(4));
    EXPECT_EQ(Await(last, 15), "") << "all three places are players'";
    EXPECT_FALSE(player.Ended());
    EXPECT_FALSE(newcomer.Ended());
}

TEST_F(ServerTest, APeerThatDoesNotReadIsClosedAtItsOutputLimitsAndNobodyElse) {
    server.outputHardLimit = 4 << 20;
    server.outputSoftLimit = 1 << 20;
    server.outputSoftSeconds = 10;
    const int port = Listen();
    std::vector<Socket> peers;
    std::vector<kfBnetHandler*> handlers;
    for (int i = 0; i < 3; ++i) {
        peers.push_back(Socket::To(port));
        peers.back().Send(Wire(1));
        Await(peers.back(), 15);
        handlers.push_back(m_server.handlers.back());
        // A small send buffer keeps the output in the server's own memory, where the limits count
        // it, instead of in the kernel.
        anetSetSendBuffer(nullptr, handlers.back()->GetSocketFD(), 1 << 16);
    }
    Socket& overHard = peers[0];
    Socket& overSoft = peers[1];
    Socket& reader = peers[2];
    const std::string chunk(64 << 10, 'x');
    const auto queue = [&](kfBnetHandler* handler, std::size_t bytes) {
        for (std::size_t sent = 0; sent < bytes; sent += chunk.size()) handler->Send(chunk.data(), chunk.size());
    };

    // Five megabytes cross the hard limit of four during the sending itself, before the loop has
    // turned. The handler must bear the sends that still follow.
    queue(handlers[0], 5 << 20);
    EXPECT_EQ(getClientOutputBufferMemoryUsage(handlers[0]->GetContext()), 0u) << "its output is dropped at once";
    // Both go over the soft limit of 1 MB, but the reader takes everything and so falls below it
    // again before its ten seconds run out.
    queue(handlers[1], 2 << 20);
    queue(handlers[2], 2 << 20);
    EXPECT_EQ(Await(reader, 15 + (2 << 20)).size(), 15 + (2 << 20));
    Advance(100ms);
    EXPECT_TRUE(overHard.Ended());
    EXPECT_LT(overHard.Received().size(), std::size_t{4} << 20);

    // Looked at from the server's side, since a read would be the peer taking bytes.
    Advance(9'700ms);
    EXPECT_THAT(m_server.handlers, testing::Contains(handlers[1]));
    Advance(400ms);
    EXPECT_TRUE(overSoft.Ended());
    EXPECT_FALSE(reader.Ended());
    reader.Send(Wire(2));
    EXPECT_EQ(Await(reader, 30 + (2 << 20)).substr(15 + (2 << 20)), Wire(2));
}

TEST_F(ServerTest, APeerThatReadsSlowlyButSteadilyIsServedToTheEndAboveTheSoftLimit) {
    server.outputHardLimit = 16 << 20;
    server.outputSoftLimit = 1 << 20;
    server.outputSoftSeconds = 10;
    Socket slow = Socket::To(Listen());
    // Room for a few segments, so that the kernel opens the window again as the peer reads.
    const int window = 512 << 10;
    setsockopt(slow.Fd(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    slow.Send(Wire(1));
    Await(slow, 15);
    kfBnetHandler* handler = m_server.handlers.back();
    anetSetSendBuffer(nullptr, handler->GetSocketFD(), 1 << 16);
    const std::string output(8 << 20, 'x');
    handler->Send(output.data(), output.size());

    // Above the soft limit for twice its time, and never still.
    std::size_t taken = 15;
    for (int second = 0; second < 60 && taken < 15 + output.size(); ++second) {
        Advance(1s);
        // Sixteen takes of 16 KB are 256 KB a second, so 8 MB last some 32 of the 60 rounds.
        // `TakeSome` returns the total so far, which ends the loop.
        for (int take = 0; take < 16; ++take) taken = slow.TakeSome(16 << 10);
    }
    EXPECT_EQ(taken, 15 + output.size());
    EXPECT_FALSE(slow.Ended());
}

// With one place, the second peer is closed with nothing received. The first one's packet of 223
// bytes then breaks the query buffer's limit of 100. The log is set to debug so that a leak of the
// packet's text would show.
TEST_F(ServerTest, EnforcesItsLimitsWithoutLoggingThePeersBytes) {
    server.maxClients = 1;
    server.maxQueryBuffer = 100;
    server.verbosity = kLogDebug;
    testing::internal::CaptureStdout();
    const int port = Listen();
    Socket first = Socket::To(port);
    Socket second = Socket::To(port);
    EXPECT_EQ(Await(second, 1), "");
    EXPECT_FALSE(first.Ended());
    first.Send(Wire(1, "password" + std::string(200, 'x')));
    EXPECT_EQ(Await(first, 1), "");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::AllOf(HasSubstr("max query buffer length"), testing::Not(HasSubstr("password"))));
}

TEST_F(ServerTest, SilentPeerGetsAHeartbeatAndTwelveSecondsToAnswer) {
    m_server.SetMaxIdleTime(30);
    Socket peer = Socket::To(Listen());
    peer.Send(Wire(1));
    Advance(29'900ms);
    EXPECT_EQ(peer.Received(), Wire(1));
    // At 40.9 s the heartbeat has gone out, and the peer has until 42 s to answer.
    Advance(11s);
    EXPECT_EQ(peer.Received(), Wire(1) + Wire(0));

    // An empty frame is no packet but counts as a sign of life, so the full 30 and 12 seconds
    // begin again: open after 41.9 s, closed after 42.1 s.
    peer.Send(FromHex("0000"));
    Advance(41'900ms);
    EXPECT_FALSE(peer.Ended());
    Advance(200ms);
    EXPECT_TRUE(peer.Ended());
}

TEST_F(ServerTest, QueuedCloseWaitsForOutputButNotForeverAndHoldsNobodyUp) {
    server.outputSoftLimit = 0;  // The slow peer takes its time.
    const int port = Listen();
    const std::string output(16 << 20, 'x');
    Socket stalled = Socket::To(port);
    Socket slow = Socket::To(port);
    Socket quick = Socket::To(port);
    for (Socket* peer : {&stalled, &slow, &quick}) {
        peer->Send(Wire(1));
        Await(*peer, 15);
        kfBnetHandler* handler = m_server.handlers.back();
        anetSetSendBuffer(nullptr, handler->GetSocketFD(), 1 << 18);
        // The quick peer has nothing queued, so its close need not wait.
        if (peer != &quick) handler->Send(output.data(), output.size());
        handler->CloseSocket();
    }
    Advance(100ms);
    EXPECT_TRUE(quick.Ended());

    // Eleven seconds are within the limit of twelve, so the two peers with output left are still
    // held, and the slow one can yet read its 16 MB to the end.
    Advance(11s);
    EXPECT_EQ(m_server.handlers.size(), 2u);
    EXPECT_EQ(Await(slow, 15 + output.size()).size(), 15 + output.size());
    // Twice the limit, since the kernel may take a last few bytes late.
    Advance(24s);
    EXPECT_THAT(m_server.handlers, IsEmpty());
}

}  // namespace
}  // namespace net
