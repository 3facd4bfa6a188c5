/*
 * Tests how the client keeps its connection to the hall and the room through a cut, a kick, a
 * repeated login, time in the background and a change of network. The tests set the scripted
 * server or the client to a state, let time pass, and then count requests, warnings and open
 * connections. ForgetHistory clears both the requests and the tips, so it goes before a count that
 * must not include the launch or the first login.
 */
#include "app/platform/NativeEvents.h"
#include "engine/audio/Audio.h"
#include "foundation/UserDefault.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"

namespace {

using namespace support;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class MainLoop : public ScenarioTest {
protected:
    bool IsLoggedIn() { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }
    bool LogsIn() {
        return Eventually([this] { return IsLoggedIn(); }, 2s);
    }
    std::size_t Connections(Channel channel) { return Server().Wire().Connections(channel).size(); }
    // Compares whole tips with the localized text, so the same warning shown three times counts as
    // three.
    long Warnings() { return std::ranges::count(Tips(), LocalizedIt("str_net_have_problem")); }

    void KickOut() {
        Push(Message(Reply::kKick).Int(800).Text(""));
        // Clears what led up to the kick, so that a test can expect no request at all from here
        // on.
        ForgetHistory();
    }

    void GoAwayFor(std::chrono::seconds duration) {
        EnterBackground();
        // The clock jumps in one go, without the frames in between. The two steps after it are the
        // frames the client runs while still in the background.
        Clock().Advance(duration);
        Step(2);
        EXPECT_EQ(Connections(Channel::kHall) + Connections(Channel::kRoom), 0U);
        EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0);
        EnterForeground();
    }
};

TEST_F(MainLoop, ALostHallIsRetriedEveryThreeSecondsAndWarnedOfEveryEleventh) {
    LogIn();
    Wait(11s);
    ForgetHistory();
    // Set before the cut, so that even the first retry stays without an answer.
    Server().Intercept(Request::kHallAddress);
    Server().Cut(Channel::kHall);
    // Ten requests three seconds apart span 27 seconds and an eleventh would need 30, so 28.5
    // admits ten. Three warnings eleven seconds apart span 22, and a fourth would need 33.
    Wait(28.5s);
    EXPECT_THAT(Requests(Request::kHallAddress), SizeIs(10));
    EXPECT_EQ(Warnings(), 3);

    Server().StopIntercepting(Request::kHallAddress);
    // Leaves time for the next retry, at most three seconds away, and for the login that follows
    // it.
    EXPECT_TRUE(Eventually([this] { return IsLoggedIn(); }, 4s));
    ForgetHistory();
    Wait(15s);
    EXPECT_THAT(Requests(Request::kHallAddress), IsEmpty());
    EXPECT_EQ(Warnings(), 0);
}

// Until the hall is reached; one that is up is kept (see the login scene's tests).
TEST_F(MainLoop, TheLoginSceneReconnectsWithoutAWarning) {
    Server().Wire().Withhold(Reply::kHallAddress);
    Launch();
    Wait(1s);
    ForgetHistory();
    Wait(12s);
    // One request every three seconds makes four in twelve, the same pace as in the lobby but
    // without the warning.
    EXPECT_THAT(Requests(Request::kHallAddress), SizeIs(4));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(MainLoop, AFirstLoginAskedForDuringTheRouterStepGoesOutOnceAtTheHall) {
    Server().Wire().Withhold(Reply::kHallAddress);
    Launch();
    CLandlordPlayer* host = CLandlordMain::instance()->GetHostPlayer();
    host->SetNickName("小明");
    host->m_headerId = 2;
    host->m_sex = 0;
    Controller().LoginGameByType(LoginType::kGuest);
    // With the address withheld there is no hall to send to, so the login has to be kept until the
    // release below, then sent once.
    Wait(1s);
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());

    Server().Wire().Release(Reply::kHallAddress);
    ASSERT_TRUE(LogsIn());
    const Message expected =
        Message(Request::kGuestLogin).Byte(1).Text(Controller().GetUUID()).Text("小明").Int(1).Int(1).Int(2).Int(0);
    ASSERT_THAT(Requests(Request::kGuestLogin), SizeIs(1));
    EXPECT_EQ(LastRequest(Request::kGuestLogin).Body(), standin::Logged{.frame = expected.Frame()}.Body());
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType), 1);
}

TEST_F(MainLoop, ALoginIsNotRepeatedButAnotherTypeTakesOver) {
    SetSetting(setting::kAccountName, standin::kSamplePhone);
    SetSetting(setting::kPassword, standin::kSamplePassword);
    LogIn();
    ForgetHistory();
    // The guest is logged in already, so the first call sends nothing. The second changes the type
    // and sends the phone login, and the third finds that type already asked for.
    for (const LoginType type : {LoginType::kGuest, LoginType::kPhone, LoginType::kPhone})
        Controller().LoginGameByType(type);
    ASSERT_TRUE(LogsIn());
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());
    EXPECT_THAT(Requests(Request::kPhoneLogin), SizeIs(1));
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType), 2);
}

TEST_F(MainLoop, AfterAKickTheNetworkRestsUntilTheNextLogin) {
    LogIn();
    KickOut();
    // Longer than several retries and one warning would take after a cut, so silence here means
    // that they have stopped. Coming back from the background must not start them again either.
    Wait(15s);
    GoAwayFor(1s);
    Wait(5s);
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 1);

    Controller().LoginGameByType(LoginType::kGuest);
    EXPECT_TRUE(LogsIn());
}

TEST_F(MainLoop, TheTableWaits119SecondsForAPlayerInTheBackground) {
    SitDown();
    GoAwayFor(119s);
    EXPECT_TRUE(LogsIn());
    EXPECT_TRUE(Eventually([this] { return Connections(Channel::kRoom) == 1; }, 2s));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);

    // One second more than before crosses the limit: the player still logs in again, but lands in
    // the game hall and no room connection is opened.
    GoAwayFor(120s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameHall);
    EXPECT_TRUE(LogsIn());
    Wait(2s);
    EXPECT_EQ(Connections(Channel::kRoom), 0U);
}

TEST_F(MainLoop, AChangeOfNetworkLogsInAgainWithoutAWarning) {
    LogIn();
    Wait(11s);
    ForgetHistory();
    native::OnNetChange(1);
    Wait(5s);
    EXPECT_THAT(Requests(), Contains(Request::kGuestLogin));
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Warnings(), 0);
}

}  // namespace
