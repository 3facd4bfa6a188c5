// A table's ways out and back: a refused ready that can be tapped again, a table whose server is away that can be
// left, a hand that a relaunch left behind, which the player is taken back to, and one that two ways lead back to.
#include "app/Localized.h"
#include "engine/Sprite.h"
#include "foundation/Format.h"
#include "protocol/NetSystem.h"
#include "rules/CardText.h"
#include "rules/RoomConfig.h"
#include "standin/Account.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"
#include "widgets/CoinNode.h"

namespace support {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kTipBoard[] = "LandlordTipBoard";

class Leaving : public ScenarioTest {};

TEST_F(Leaving, AReadyThatTheRoomRefusedCanBeTappedAgainAtOnce) {
    SitDown();
    Server().Player()->coins = 100;
    Tap("ReadyBtn1");
    WaitFor(kTipBoard);
    EXPECT_THAT(Requests(Request::kReady), SizeIs(1));
    PressBack();
    WaitUntilGone(kTipBoard);

    // The coins are bought, and the ready throttle's two seconds have passed.
    Server().Player()->coins = 50'000;
    Wait(3s);
    Tap("ReadyBtn1");
    EXPECT_THAT(Requests(Request::kReady), SizeIs(2));
    WaitFor("IconReady1");

    // The refusal was of a hand, not of the table: its room server is still the one to look for the hand at, should
    // the table be left while that server is away.
    EXPECT_FALSE(g_RoomConfig.m_roomAddress.empty());
}

// A player sent on from a table of direct play asks for a new table instead of getting ready. Asked for while the hall
// is away, that is refused, and the next table offers its ready button again.
TEST_F(Leaving, AQuickStartFromTheTableWhileTheHallIsAwayLeavesNoQuickStartBehind) {
    SitDown();
    Controller().m_kickedFromRoom = true;
    Controller().m_directPlayMode = 1;
    StopServer();
    WaitUntil([] { return Controller().GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall to go");
    ForgetHistory();
    Tap("ReadyBtn1");
    Step();
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_net_have_problem")));
    EXPECT_FALSE(g_RoomConfig.getQuickStart());
}

TEST_F(Leaving, ATableWhoseServerIsAwayCanBeLeftAndIsToldOfWhenItComesBack) {
    // Escape, then the menu's way out; a server that comes back without the hand, then one that kept it.
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "the menu" : "the back key");
        TablePlayer player(*this);
        player.BecomeLandlord({});
        player.WaitForTurn();
        StopServer();
        Wait(125s);
        ForgetHistory();
        if (byMenu) {
            Tap("MenuBtn");
            Tap("QuitRoomBtn");
        } else {
            PressBack();
        }
        WaitForScene(SceneType::kGameHall, 5s);
        EXPECT_THAT(Tips(), Contains(LocalizedIt("str_left_table_offline")));
        EXPECT_THAT(Tips(), Not(Contains(LocalizedIt("str_game_playing_not_out"))));

        // A new server knows no hand: the player hears so, as after a cut, and stays in the hall.
        StartServer(LoopbackStandin::Restart::kSameStore);
        WaitUntil([this] { return ShowsText(LocalizedIt("str_hand_lost_with_server")); }, "the word on the hand", 15s);
        WaitForScene(SceneType::kGameHall, 10s);
        EXPECT_FALSE(g_RoomConfig.GetInGame());
    }
}

TEST_F(Leaving, ARelaunchInTheMiddleOfAHandGoesBackToIt) {
    LogIn();
    TablePlayer player(*this);
    player.BecomeLandlord({});
    player.WaitForTurn();
    Quit();
    Launch();
    WaitForScene(SceneType::kGameRoom, 20s);
    WaitUntil([] { return g_RoomConfig.GetInGame(); }, "the hand", 10s);
    player.FinishHand();
    EXPECT_TRUE(IsShown("UserResultBoard"));

    // Without a hand at the server, a relaunch says nothing new and stays in the lobby.
    Tap("UserResultBoard/CloseBtn");
    Quit();
    Launch();
    WaitForScene(SceneType::kSumHall, 20s);
    Wait(5s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

// Everything that a seat shows of the hand beside the cards: the badge, the figure, the cards left, and the stakes.
struct SeatsSeen {
    std::vector<std::string> badges;
    std::vector<std::string> figures;
    std::vector<std::string> cardsLeft;
    std::string multiplier;
    std::string baseChip;

    bool operator==(const SeatsSeen&) const = default;
};

void PrintTo(const SeatsSeen& seen, std::ostream* out) {
    *out << testing::PrintToString(seen.badges) << " " << testing::PrintToString(seen.figures) << " "
         << testing::PrintToString(seen.cardsLeft) << " x" << seen.multiplier << " base " << seen.baseChip;
}

SeatsSeen SeenAtTheSeats(const Scenario& game) {
    SeatsSeen seen;
    const auto frame = [&](const std::string& path) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(game.Find(path));
        return sprite ? sprite->getSpriteFrame().name : std::string("none");
    };
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const std::string number = std::to_string(seat);
        seen.badges.push_back(frame("UserRoleLogo" + number));
        seen.figures.push_back(frame("GameRolePeople" + number));
        if (seat != 1) seen.cardsLeft.push_back(game.TextOf("CardLeftNums" + number));
    }
    seen.multiplier = game.Get<CCoinNode>("DiPaiBeiShu")->GetText();
    seen.baseChip = game.Get<CCoinNode>("DiPaiDiZhu")->GetText();
    return seen;
}

// The landlord's seat once wore the farmer's badge after a relaunch, and its figure was a farmer's.
TEST_F(Leaving, ARelaunchInTheMiddleOfAHandRestoresEverySeatsRoleAndFigures) {
    LogIn();
    for (const bool landlord : {true, false}) {
        SCOPED_TRACE(landlord ? "as the landlord" : "as a farmer");
        TablePlayer player(*this);
        const standin::HandScript script{
            .hands = {Cards("2AAKQQJT988765543"), Cards("w2KKJJT9776644333"), Cards("W22AQTT9876554")},
            .bottom = Cards("K94")};
        if (landlord) {
            player.BecomeLandlord(script);
        } else {
            player.BecomeFarmer(script);
        }
        player.WaitForTurn();
        Wait(2s);
        const SeatsSeen before = SeenAtTheSeats(*this);
        ASSERT_EQ(std::ranges::count(before.badges, "GameRoomPack/icon_dizhu.png"), 1);
        EXPECT_EQ(before.badges.front() == "GameRoomPack/icon_dizhu.png", landlord);

        Quit();
        Launch();
        WaitForScene(SceneType::kGameRoom, 20s);
        WaitUntil([] { return g_RoomConfig.GetInGame(); }, "the hand", 10s);
        Settle();
        Wait(2s);
        EXPECT_EQ(SeenAtTheSeats(*this), before);

        player.FinishHand();
        Tap("UserResultBoard/CloseBtn");
        Wait(1s);
    }
}

TEST_F(Leaving, AHandThatTwoWaysLeadBackToAtOnceIsPlayedWithItsSeats) {
    // So long in the background that the table is left for the hall, while its hand goes on there.
    LogIn();
    TablePlayer player(*this);
    player.Deal({.firstBidder = 0});
    EnterBackground();
    Clock().Advance(121s);
    Step(2);
    EnterForeground();
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");

    // The server sends the player back to the hand, and the player chooses a level besides, whose answer comes once
    // the room's login has gone out; the room's answers come later still.
    constexpr Reply kRoomAnswers[] = {Reply::kRoomLogin, Reply::kRoomUserData, Reply::kTableSnapshot,
                                      Reply::kReconnectState, Reply::kMultiplier};
    Server().Wire().Delay(Reply::kRoomAddress, 2s);
    for (const Reply reply : kRoomAnswers) Server().Wire().Delay(reply, 4s);
    CNetSystem::instance()->RequireLandlordServer(1);
    WaitForScene(SceneType::kGameRoom);
    Wait(6s);
    Server().Wire().Release(Reply::kRoomAddress);
    for (const Reply reply : kRoomAnswers) Server().Wire().Release(reply);

    // Each own play is taken from the hand as the server takes it, and the next turn can be played.
    player.FinishHand();
    EXPECT_TRUE(IsShown("UserResultBoard"));
    EXPECT_THAT(Server().Wire().Refusals(), IsEmpty());
}

TEST_F(Leaving, CoinsBoughtAtTheTableShowThereAndStayWhenItIsLeft) {
    SitDown();
    Push(Message(Reply::kRechargePushed).Int(0).Text("").Int(123'456));
    EXPECT_EQ(Get<CCoinNode>("Seat1/MoneyNum")->GetText(), "12.35w");
    PressBack();
    WaitForScene(SceneType::kGameHall);
    EXPECT_EQ(dynamic_cast<CCoinNode&>(*Get("CoinNode")->getChildren().at(0)).GetText(), formatNumberMoney("123456"));
}

}  // namespace
}  // namespace support
