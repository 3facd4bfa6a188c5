/*
 * Takes the client through logging in, losing its connections and getting them back, and checks
 * the order of its requests, its login states and what it leaves in shared settings and queues.
 * Hall and room are separate connections with a status each. A test withholds, intercepts or cuts
 * something at the server, lets time run until the client has reacted, and then reads the recorded
 * requests. Where the history is cleared decides which of them count, so that call must stay ahead
 * of the event under test.
 */
#include <algorithm>

#include "protocol/ProtocolTest.h"

namespace support {
namespace {

using Session = ProtocolTest;

TEST_F(Session, GuestLoginGoesThroughRouterHallAndTheLists) {
    Server().GetLobby().dailyReward = 0;
    Launch();
    // Waiting here puts the login after the router's replies; a login asked for earlier takes
    // another path, tested further down.
    WaitUntil([] { return Controller().m_kaiGuanReceived; });
    Controller().LoginGameByType(LoginType::kGuest);
    Settle();

    std::vector<int> commands;
    for (const Request request : Requests()) commands.push_back(static_cast<int>(request));
    // The main loop's first tick starts the router step over.
    commands.erase(commands.begin(), std::find(commands.begin(), commands.end(), 307) - 1);
    // The erase keeps the one packet ahead of the first 307, so 1025, 1025, 307 is compared as
    // 1025, 307. It needs a 307 that is not the first entry.
    EXPECT_THAT(commands,
                ElementsAre(1025, 307, 308, 259, 1559, 1551, 1553, 1554, 1557, 1556, 1550, 1560, 1569, 1571, 1572));
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Net().m_userId, Server().Player()->id);
    EXPECT_EQ(Host().m_userMoney, Server().Player()->coins);
    EXPECT_EQ(Settings().getIntegerForKey(setting::kLoginType), 1);
    EXPECT_EQ(Settings().getIntegerForKey(setting::kIsFirstLogin), 0);
}

TEST_F(Session, HeartbeatIsAnsweredOnItsOwnConnection) {
    LogIn();
    ConnectRoom();
    for (const Channel channel : {Channel::kRoom, Channel::kHall}) {
        ForgetHistory();
        Push(Message(Reply::kHeartbeat), channel);
        // Exactly one answer is allowed, so one sent on both connections would fail as well.
        EXPECT_THAT(Requests(Request::kHeartbeatAnswer), ElementsAre(Field(&standin::Logged::channel, channel)));
    }
}

TEST_F(Session, LoginAskedForDuringTheRouterStepWaitsForTheHall) {
    // Must come before the launch, or the address could arrive and the login would have nothing to
    // wait for.
    Server().Wire().Withhold(Reply::kHallAddress);
    Launch();
    Settle();
    Controller().LoginGameByType(LoginType::kGuest);
    // The status already says that a login is under way, though no login request has gone out yet.
    EXPECT_EQ(Controller().GetHallLoginStatus(), HallStatus::kLoggingIn);
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());

    Server().Wire().Release(Reply::kHallAddress);
    WaitUntil(IsLoggedIn);
    EXPECT_THAT(Requests(Request::kGuestLogin), SizeIs(1));
}

TEST_F(Session, AfterItsResultALoginGivesWayToTheStoredType) {
    LogIn();
    // The login just made was a guest's. Changing the stored type behind it shows that a
    // reconnection goes by the settings and not by the last login.
    SetSetting(setting::kLoginType, static_cast<int>(LoginType::kPhone));
    SetSetting(setting::kAccountName, standin::kSamplePhone);
    SetSetting(setting::kPassword, standin::kSamplePassword);
    Controller().m_matchSignUpMap[{1}] = 1;
    ForgetHistory();

    Server().Cut(Channel::kHall);
    // The loss has to be seen first; otherwise the later wait for the login would be met at once
    // by the old one.
    WaitUntil([] { return !IsLoggedIn(); });
    EXPECT_THAT(Controller().m_matchSignUpMap, IsEmpty());
    WaitUntil(IsLoggedIn);
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());
    EXPECT_EQ(Server().Player()->phone, standin::kSamplePhone);
}

TEST_F(Session, RefusedLoginFallsBackToGuest) {
    LogIn();
    Server().Intercept(Request::kPhoneLogin, Message(Reply::kLoginResult).Int(1).Text("密码错误"));
    Controller().LoginGameByType(LoginType::kPhone);
    Settle();
    EXPECT_EQ(Controller().GetHallLoginStatus(), HallStatus::kLost);
    EXPECT_THAT(Tips(), Contains("密码错误"));

    WaitUntil(IsLoggedIn);
    // A refused login is not repeated: the stored type turns to guest, so the next attempt cannot
    // run into the same refusal.
    EXPECT_THAT(Requests(Request::kPhoneLogin), SizeIs(1));
    EXPECT_EQ(Settings().getIntegerForKey(setting::kLoginType), static_cast<int>(LoginType::kGuest));
}

TEST_F(Session, OldFacebookTokenLeadsToTheLoginScene) {
    LogIn();
    SetSetting(setting::kLoginType, static_cast<int>(LoginType::kFacebook));
    // One second over an hour is already too old, and the client then asks the player instead of
    // sending the token.
    SetSetting(setting::kFacebookTokenTime, static_cast<int>(base::WallSeconds()) - 3601);
    Server().Cut(Channel::kHall);
    WaitForScene(SceneType::kLogin);
    EXPECT_THAT(Requests(Request::kFacebookLogin), IsEmpty());
}

TEST_F(Session, PurchaseReportsWaitForTheLoginAndKeepTheirOrder) {
    LogIn();
    Server().Intercept(Request::kPurchaseReport);
    // The first report is made with no hall connection and the second while the login is still
    // unanswered. Both have to wait in m_payTaskList, which must be empty after sending, or the
    // next login would report them again.
    Net().CloseHallConnection();
    Net().RequirePostPayInfo("first");
    Server().Wire().Withhold(Reply::kAccountData);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggingIn; });
    Net().RequirePostPayInfo("second");
    Settle();
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());

    ForgetHistory();
    Server().Wire().Release(Reply::kAccountData);
    Settle();
    const auto reports = Requests(Request::kPurchaseReport);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].Open().ReadString(), "first");
    EXPECT_EQ(reports[1].Open().ReadString(), "second");
    EXPECT_THAT(Controller().m_payTaskList, IsEmpty());

    // The reports come after the list requests that follow a login. Were kMatchSignUps absent, its
    // search would give the end and the comparison would fail too.
    const auto all = Requests();
    EXPECT_LT(std::find(all.begin(), all.end(), Request::kMatchSignUps),
              std::find(all.begin(), all.end(), Request::kPurchaseReport));
}

TEST_F(Session, RepliesFromTheWrongConnectionAreDropped) {
    LogIn();
    ConnectRoom();
    ForgetHistory();
    // A login result on the room line, just as the hall goes, must not pass for the hall's.
    Server().Cut(Channel::kHall);
    Push(Message(Reply::kAccountData), Channel::kRoom);
    // The login status alone proves nothing, since the stray reply could have set it. A fresh
    // guest login in the cleared history shows that the hall was really asked again.
    WaitUntil([this] { return IsLoggedIn() && !Requests(Request::kGuestLogin).empty(); }, "a new login to the hall",
              10s);

    // Nor the end of a hand on the hall line for the room's.
    Hand().m_gamePhase = GamePhase::kPlaying;
    Push(Message(Reply::kGameOver), Channel::kHall);
    EXPECT_EQ(Hand().m_gamePhase, GamePhase::kPlaying);
    Push(Message(Reply::kGameOver), Channel::kRoom);
    EXPECT_EQ(Hand().m_gamePhase, GamePhase::kOver);

    // A room is refused in the hall, and also at a table whose player no longer has the coins for it.
    g_RoomConfig.m_roomAddress = "old.example";
    // The old address serves as a marker: it is cleared only if the reply is accepted on the room
    // connection.
    Push(Message(Reply::kRoomAddress).Int(100).Text(""), Channel::kRoom);
    EXPECT_EQ(g_RoomConfig.m_roomAddress, "");
}

TEST_F(Session, HallRequestsWaitForTheLoginAndGoOnce) {
    LogIn();
    Server().Wire().Withhold(Reply::kHallAddress);
    Server().Cut(Channel::kHall);
    ForgetHistory();
    // Back on the router, which knows nothing of versions.
    WaitUntil([this] { return !Requests(Request::kHallAddress).empty(); }, "the router step");
    Net().RequireUpdateVersion();
    // The second call must not queue a second request; one goes out after the login.
    Net().RequireUpdateVersion();
    Settle();
    EXPECT_THAT(Requests(Request::kVersion), IsEmpty());

    Server().Wire().Release(Reply::kHallAddress);
    WaitUntil(IsLoggedIn);
    Settle();
    ASSERT_THAT(Requests(Request::kVersion), SizeIs(1));
    const auto all = Requests();
    EXPECT_LT(std::find(all.begin(), all.end(), Request::kGuestLogin),
              std::find(all.begin(), all.end(), Request::kVersion));
}

TEST_F(Session, LoginElsewhereStopsEverythingUntilTheNextLogin) {
    LogIn();
    ConnectRoom();
    Push(Message(Reply::kKick).Int(800).Text(""));
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_login_other_place")));
    // A cut room connection is back within a second, as the next test shows, so twenty quiet
    // seconds mean that nothing is retrying.
    Wait(20s);
    EXPECT_THAT(Server().Wire().Connections(Channel::kHall), IsEmpty());
    EXPECT_THAT(Server().Wire().Connections(Channel::kRoom), IsEmpty());

    Controller().LoginGameByType(LoginType::kGuest);
    // The player's own login lifts the stop, and the short limit leaves no room for a long retry
    // delay.
    WaitUntil(IsLoggedIn, "the login", 1s);
}

TEST_F(Session, RoomReconnectsByItselfUntilTheServerKicksThePlayer) {
    LogIn();
    ConnectRoom();
    auto login = LastRequest(Request::kRoomLogin).Open();
    EXPECT_EQ(login.ReadInt(), Server().Player()->id);
    EXPECT_EQ(login.ReadString(), Server().Player()->session);

    Server().Cut(Channel::kRoom);
    // The retry is delayed: 0.3 seconds after the cut the room is still lost, and after a full
    // second the second login has gone out. The first of the two counted is the one from
    // ConnectRoom.
    Wait(0.3s);
    EXPECT_EQ(Controller().GetRoomLoginStatus(), RoomStatus::kLost);
    Wait(0.7s);
    EXPECT_THAT(Requests(Request::kRoomLogin), SizeIs(2));

    Push(Message(Reply::kRoomKick).Int(1).Text(""), Channel::kRoom);
    Wait(2s);
    EXPECT_EQ(Controller().GetRoomLoginStatus(), RoomStatus::kLost);
    EXPECT_TRUE(IsLoggedIn());
}

TEST_F(Session, RefusedRoomLeavesNothingBehind) {
    LogIn();
    g_RoomConfig.m_roomAddress = "old.example";
    g_RoomConfig.setQuickStart(true);
    Controller().AddTipMsgInprocess("...", 0);
    Push(Message(Reply::kRoomAddress).Int(100).Text(""));
    // The address, the quick start and the busy tip were all set above; any of them left over
    // would outlive the refused entry.
    EXPECT_EQ(g_RoomConfig.m_roomAddress, "");
    EXPECT_FALSE(g_RoomConfig.getQuickStart());
    EXPECT_FALSE(IsShown(kBusyTipName));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

TEST_F(Session, RedirectAtTheTableConnectsOnlyWhenTheRoomIsLost) {
    SitDown();
    const auto redirect =
        Message(Reply::kRedirect).Int(0).Text("").Text("127.0.0.1").Int(GetOperatorValues().routerPort);
    ForgetHistory();
    Push(redirect);
    // With the room connected the redirect is ignored. The same packet counts once the connection
    // is closed.
    EXPECT_THAT(Requests(Request::kRoomLogin), IsEmpty());

    Net().CloseRoomConnection();
    Push(redirect);
    EXPECT_THAT(Requests(Request::kRoomLogin), SizeIs(1));
}

TEST_F(Session, WithoutANetworkEngineTheTransportDoesNothing) {
    LogIn();
    ReleaseNetEngine();
    // Cleared after the release, so that the final check, which has no filter, covers just the
    // calls below and whatever they might start within the second.
    ForgetHistory();
    Net().ConnectToHall();
    Net().RequirePreInfo();
    Net().UserReady();
    ChangeServer_Room("127.0.0.1", GetOperatorValues().routerPort);
    NetTypeChange_Hall();
    NetTypeChange_Room();
    Wait(1s);
    EXPECT_THAT(Requests(), IsEmpty());
}

}  // namespace
}  // namespace support
