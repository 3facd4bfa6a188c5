#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "net/Handler.h"
#include "net/NetTest.h"
#include "net/util/Sockets.h"
#include "support/TempFolder.h"

namespace net {
namespace {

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
            EXPECT_FALSE(listening.InitServer());
            occupant = Socket();
        }
        ASSERT_TRUE(listening.InitServer());
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

        const Socket peers[] = {Socket::To(port), Socket(anetUnixConnect(nullptr, path.c_str()))};
        std::vector<std::string> addresses;
        for (const Socket& peer : peers) {
            peer.Send(Wire(1));
            while (listening.handlers.size() == addresses.size()) listening.RunServerOnce();
            addresses.push_back(listening.GetPeerAddress(listening.handlers.back()));
        }
        EXPECT_THAT(addresses, ElementsAre("127.0.0.1:" + std::to_string(peers[0].Port()), path + ":0"));
        listening.OnShutDown();
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(server.clients.length, 0u);
}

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

void StartUnderFileLimit(rlim_t soft, rlim_t hard) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const rlimit limit{soft, hard};
    setrlimit(RLIMIT_NOFILE, &limit);
    // Root could raise the hard limit again.
    if (getuid() == 0 && setuid(65534) != 0) std::_Exit(2);
    std::_Exit(kfBnetServer().InitServer() ? 0 : 3);
}

TEST(ServerStartUpDeathTest, FitsTheClientsToTheOpenFileLimit) {
    EXPECT_EXIT(StartUnderFileLimit(100, 200), testing::ExitedWithCode(0),
                "is 192. maxclients has been reduced to 160");
    EXPECT_EXIT(StartUnderFileLimit(20, 20), testing::ExitedWithCode(1), "too low to start");

    kfBnetServer useless;
    useless.SetMaxClient(0);
    EXPECT_FALSE(useless.InitServer());
}

void RaiseThen(int signal, void (*next)(kfBnetServer&)) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    kfBnetServer running;
    running.InitServer();
    std::raise(signal);
    std::fputs("still here\n", stderr);
    next(running);
}

TEST(ServerSignalDeathTest, ShutsDownOnTheMainThreadWithTheSignalsStatus) {
    constexpr const char* kOutput = "still here.*ready to exit";
    EXPECT_EXIT(RaiseThen(SIGTERM, [](auto& s) { s.RunServerWhileBlocked(1); }), testing::ExitedWithCode(0), kOutput);
    EXPECT_EXIT(RaiseThen(SIGTERM, [](auto& s) { s.RunServer(); }), testing::ExitedWithCode(0), kOutput);
    EXPECT_EXIT(RaiseThen(SIGINT, [](auto&) { ShutDownIfSignalled(); }), testing::ExitedWithCode(1), kOutput);
}

using ServerTest = NetTest;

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
        EXPECT_EQ(std::exchange(m_server.events, {}), events);
    }
}

TEST_F(ServerTest, AnswersAPolicyRequestAndThenTakesPackets) {
    Socket peer = Socket::To(Listen());
    peer.Send("<policy-file-request/>\0"s);
    EXPECT_THAT(Await(peer, 88), StartsWith("<cross-domain-policy>"));
    peer.Send(Wire(1));
    EXPECT_EQ(Await(peer, 88 + 15).substr(88), Wire(1));
}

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
    Advance(11s);
    EXPECT_EQ(peer.Received(), Wire(1) + Wire(0));

    peer.Send(FromHex("0000"));
    Advance(41'900ms);
    EXPECT_FALSE(peer.Ended());
    Advance(200ms);
    EXPECT_TRUE(peer.Ended());
}

TEST_F(ServerTest, QueuedCloseWaitsForOutputButNotForeverAndHoldsNobodyUp) {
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
        if (peer != &quick) handler->Send(output.data(), output.size());
        handler->CloseSocket();
    }
    Advance(100ms);
    EXPECT_TRUE(quick.Ended());

    Advance(11s);
    EXPECT_EQ(m_server.handlers.size(), 2u);
    EXPECT_EQ(Await(slow, 15 + output.size()).size(), 15 + output.size());
    // Twice the limit, since the kernel may take a last few bytes late.
    Advance(24s);
    EXPECT_THAT(m_server.handlers, IsEmpty());
}

}  // namespace
}  // namespace net
