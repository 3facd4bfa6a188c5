// The server process dies in the middle of a hand and a fresh one takes its port: the player comes back to the hand
// when the server has it, and otherwise to the room-level hall with a word on what became of the hand. Never a frozen
// table, and never a play shown that the server did not take.
#include <tuple>

#include "app/Localized.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "rules/LandlordPlayer.h"
#include "rules/RoomConfig.h"
#include "standin/Account.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

namespace support {
namespace {

using testing::Contains;

class ServerRestart : public ScenarioTest {
protected:
    static CNetSystem& Net() { return *CNetSystem::instance(); }

    /// What the player sees once the server is back: the room-level hall and the tip, within ten seconds.
    void ExpectTheLostHandToBeLeft() {
        WaitForScene(SceneType::kGameHall, 10s);
        EXPECT_THAT(Tips(), Contains(LocalizedIt("str_hand_lost_with_server")));
        EXPECT_FALSE(g_RoomConfig.GetInGame());
        // And the hall is usable: a new table can be had.
        WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 10s);
        SitDown();
        EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
    }
};

TEST_F(ServerRestart, AHandTheNewServerDoesNotKnowEndsInTheRoomLevelHall) {
    for (const Seconds away : {Seconds(3), Seconds(125)}) {
        SCOPED_TRACE(away.count());
        TablePlayer player(*this);
        player.BecomeLandlord({});
        player.WaitForTurn();
        ForgetHistory();
        StopServer();
        Wait(away);
        StartServer();
        ExpectTheLostHandToBeLeft();
        PressBack();
        WaitForScene(SceneType::kGameHall);
    }
}

TEST_F(ServerRestart, AServerThatReopensItsStoreFindsTheAccountAsItWasLeft) {
    // A guest's first login names the account after the device, and the next gives it a name of its own: that name
    // is the one to keep.
    LogIn();
    Restart();
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.WaitForTurn();
    const standin::Account before = *Server().Player();
    StopServer();
    Wait(3s);
    StartServer(LoopbackStandin::Restart::kSameStore);
    ExpectTheLostHandToBeLeft();

    const standin::Account& after = *Server().Player();
    EXPECT_EQ(std::tie(after.id, after.nickname, after.coins), std::tie(before.id, before.nickname, before.coins));
    EXPECT_EQ(Net().m_userId, before.id);
    EXPECT_EQ(CLandlordMain::instance()->GetHostPlayer()->m_userMoney, before.coins);
}

TEST_F(ServerRestart, WhileTheServerIsAwayTheTableSaysSoAndTakesNoPlay) {
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.WaitForTurn();
    const CardList before = TablePlayer::HandOnScreen();
    StopServer();
    Wait(1s);

    player.Raise({before.front()});
    Tap("OutCardBtn1");
    Step(3);
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_net_have_problem")));
    EXPECT_EQ(TablePlayer::HandOnScreen(), before) << "the card stays in the hand";
    EXPECT_TRUE(IsShown("OutCardBtn1"));
    Wait(15s);
    EXPECT_TRUE(ShowsText(LocalizedIt("str_net_have_problem"))) << "the tip stays while the line is down";

    StartServer();
    ExpectTheLostHandToBeLeft();
    EXPECT_FALSE(ShowsText(LocalizedIt("str_net_have_problem")));
}

TEST_F(ServerRestart, AReadyTappedWhileTheServerIsAwaySaysSoOnce) {
    SitDown();
    StopServer();
    WaitUntil([] { return !Net().IsRoomLoggedIn(); }, "the room to go");
    ForgetHistory();
    Tap("ReadyBtn1");
    Wait(5s);
    EXPECT_EQ(std::ranges::count(Tips(), LocalizedIt("str_net_have_problem")), 1);
    EXPECT_TRUE(ShowsText(LocalizedIt("str_net_have_problem")));
    EXPECT_FALSE(IsShown("IconReady1"));
}

TEST_F(ServerRestart, ARoomServerThatRestartedAloneHasThePlayerAtNoTable) {
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.WaitForTurn();
    // It takes the login from the hall's records, but its tables are gone.
    Server().Intercept(Request::kRoomLogin, Message(Reply::kRoomUserData).Int(0).Text("").Int(0).Int(0).Short(0));
    Server().Cut(Channel::kRoom);
    WaitForScene(SceneType::kGameHall, 10s);
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_hand_lost_with_server")));
    EXPECT_EQ(Controller().GetHallLoginStatus(), HallStatus::kLoggedIn);
    Server().StopIntercepting(Request::kRoomLogin);
    SitDown();
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
}

TEST_F(ServerRestart, APlayerCutOffFromAServerThatKeptTheHandReturnsToIt) {
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.WaitForTurn();
    Server().Cut(Channel::kRoom);
    Server().Cut(Channel::kHall);
    player.WaitForTurn();
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
    player.FinishHand();
    EXPECT_TRUE(IsShown("UserResultBoard"));
}

}  // namespace
}  // namespace support
