// The room-level hall: who gets into which room, and what the hall shows on the way.
#include "foundation/Format.h"
#include "rewards/TipBoard.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "scenarios/halls/HallTest.h"
#include "support/TablePlayer.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kTipBoard = CLandlordTipBoard::kName;
constexpr char kTooFewText[] = "金币不满足进入条件, 请充值";
constexpr char kTooManyText[] = "您的金币太多, 去高倍场与热血高手战斗吧!";

// The stand-in's ordinary room, level 2.
constexpr int kFloor = 8'000;
constexpr int kCeiling = 300'000;

}  // namespace

class RoomHall : public HallTest {
protected:
    void Visit() { HallTest::Visit(NextScene::kGameHall); }

    void TapBesideTheBoard() {
        Wait(1s);
        Tap(engine::Vec2(20, 360));
        WaitUntilGone(kTipBoard);
    }
};

TEST_F(RoomHall, CardsShowTheirStakesAndTheFrameFollowsTheCoins) {
    Visit();
    EXPECT_THAT(Texts("XinShouCardBtn"), ElementsAre("底注: 100  (准入500)", "叫分场"));
    EXPECT_THAT(Texts("ZhuanJiaCardBtn"), ElementsAre("底注: 2000  (准入20万)", "抢地主"));
    EXPECT_TRUE(IsShown("XinShouCardBtn/SELECTBG_BB"));

    SetCoins(kCeiling + 1);
    EXPECT_EQ(ShownCoins(), "30w");
    EXPECT_THAT(FindAll("SELECTBG_BB"), ElementsAre(Find("GaoJiCardBtn/SELECTBG_BB")));
    SetCoins(0);
    EXPECT_FALSE(IsShown("SELECTBG_BB"));
}

TEST_F(RoomHall, ACardAdmitsTheCoinsOfItsRangeAndAMatchLiftsTheCeiling) {
    struct Case {
        const char* card;
        int coins;
        bool duringMatch;
        int requestedLevel;
        std::string refusal;
    };
    const Case cases[] = {
        {"PuTongCardBtn", kFloor - 1, false, 0, kTooFewText},
        {"PuTongCardBtn", kFloor, false, 2, ""},
        {"PuTongCardBtn", kCeiling, false, 2, ""},
        {"PuTongCardBtn", kCeiling + 1, false, 0, kTooManyText},
        {"ZhuanJiaCardBtn", 2'000'000'000, false, 4, ""},
        {"PuTongCardBtn", kCeiling + 1, true, 2, ""},
        {"PuTongCardBtn", kFloor - 1, true, 0, kTooFewText},
    };
    Visit();
    Server().Intercept(Request::kRoomAddress);
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.coins << (one.duringMatch ? " during a match" : ""));
        if (one.duringMatch && !Server().IsMatchRunning()) Server().StartMatch(1h);
        Settle();
        SetCoins(one.coins);
        ForgetHistory();
        Tap(one.card);
        if (one.refusal.empty()) {
            EXPECT_EQ(LastRequest(Request::kRoomAddress).Open().ReadInt(), one.requestedLevel);
            EXPECT_THAT(Tips(), ElementsAre("正在匹配房间..."));
            WaitUntilGone(kBusyTipName);
        } else {
            EXPECT_EQ(TextOf("TipContent"), one.refusal);
            EXPECT_THAT(Requests(Request::kRoomAddress), IsEmpty());
            TapBesideTheBoard();
        }
    }
}

TEST_F(RoomHall, AClosedCardIgnoresTheFinger) {
    Offer().switches[FeatureSwitches::kFirstRoomLevel] = 0;
    Visit();
    ASSERT_THAT(FindAll("LockIcon"), SizeIs(1));
    EXPECT_EQ(CenterOf("LockIcon"), CenterOf("XinShouCardBtn"));
    Tap("XinShouCardBtn");
    EXPECT_EQ(Get("XinShouCardBtn/CardFontSprite")->getColor(), engine::Color3(180, 180, 180));
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_THAT(Requests(Request::kRoomAddress), IsEmpty());
}

TEST_F(RoomHall, QuickStartDealsUnaskedAndTheHallShowsTheBalanceAfterTheHand) {
    LogIn();
    Tap("LobbyGameHallBtn");
    WaitForScene(SceneType::kGameHall);
    const std::string coinsBefore = ShownCoins();
    Tap("QuickStartBtn");
    WaitUntil([&] { return Server().PlayerTable() && Server().PlayerTable()->CurrentHand(); }, "the deal");
    TablePlayer(*this).FinishHand();
    Tap("UserResultBoard/CloseBtn");
    PressBack();

    WaitForScene(SceneType::kGameHall);
    EXPECT_NE(ShownCoins(), coinsBefore);
    EXPECT_EQ(ShownCoins(), formatNumberMoney(std::to_string(Server().Player()->coins)));
    EXPECT_EQ(ShownPoints(), formatNumberMoney(std::to_string(Server().Player()->points)));
}

// The back key while a table is being found waits for the answer: the player is never seated at a table out of sight.
TEST_F(RoomHall, TheBackKeyWhileATableIsFoundWaitsForItAndTheTableIsShown) {
    Visit();
    Server().Wire().Withhold(Reply::kRoomAddress);
    Tap("QuickStartBtn");
    EXPECT_TRUE(ShowsText(LocalizedIt("str_match_game_room")));
    PressBack();
    Wait(1s);
    PressBack();
    Wait(1s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameHall);
    Server().Wire().Release(Reply::kRoomAddress);
    WaitUntil([&] { return Server().PlayerTable() && Server().PlayerTable()->CurrentHand(); }, "the deal");
    WaitForScene(SceneType::kGameRoom);
    Wait(1s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);

    // Once the answer has come, the hall is left as ever.
    Controller().DirectNextScene(NextScene::kGameHall);
    WaitForScene(SceneType::kGameHall);
    Wait(1s);
    PressBack();
    WaitForScene(SceneType::kSumHall);
}

// Once the table has been found, the hall is on its way to it, and the back key no longer turns it to the lobby.
TEST_F(RoomHall, TheBackKeyJustAfterTheTableWasFoundStillLeadsToTheTable) {
    Visit();
    Tap("QuickStartBtn");
    WaitUntil([&] { return Controller().m_nextSceneType == NextScene::kGameRoom; }, "the table's address");
    DoublePressBack(1);
    WaitForScene(SceneType::kGameRoom);
    Wait(2s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
}

TEST_F(RoomHall, ARefusedQuickStartIsForgottenAndLeadsToTheStore) {
    Offer().newAccount.coins = 499;
    Visit();
    Tap("QuickStartBtn");
    WaitForText(kTooFewText);
    EXPECT_THAT(Requests(Request::kQuickStart), SizeIs(1));
    EXPECT_FALSE(IsShown(kBusyTipName));
    EXPECT_FALSE(g_RoomConfig.getQuickStart());

    Tap("LandlordTipBoard/SureBtn");
    EXPECT_TRUE(IsShown(kStorePopupName));
    WaitUntilGone(kTipBoard);
}

// A room asked for while the hall is away is refused there and then: the server that comes back seats nobody unasked.
TEST_F(RoomHall, ARoomAskedForWhileTheHallIsAwayIsRefusedAndNeverTakenLater) {
    Visit();
    StopServer();
    WaitUntil([] { return Controller().GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall to go");
    for (const char* button : {"XinShouCardBtn", "QuickStartBtn"}) {
        SCOPED_TRACE(button);
        Wait(3s);
        ForgetHistory();
        Tap(button);
        Step();
        EXPECT_THAT(Tips(), testing::Contains(LocalizedIt("str_net_have_problem")));
        EXPECT_FALSE(IsShown(kBusyTipName));
        EXPECT_FALSE(g_RoomConfig.getQuickStart());
    }

    StartServer(LoopbackStandin::Restart::kSameStore);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 20s);
    Wait(20s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameHall);
    EXPECT_THAT(Requests(Request::kRoomAddress), IsEmpty());
    EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());

    // The next tap is the player's own, and goes out at once.
    Tap("XinShouCardBtn");
    WaitForScene(SceneType::kGameRoom);
}

// The refusal is about the hall it was tapped in: the table that the next tap opens does not carry it.
TEST_F(RoomHall, ARefusalWhileTheHallIsAwayGoesWithTheHall) {
    Visit();
    Server().Intercept(Request::kHallAddress);
    Server().Cut(Channel::kHall);
    WaitUntil([] { return Controller().GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall to go");
    Tap("QuickStartBtn");
    Step();
    ASSERT_TRUE(ShowsText(LocalizedIt("str_net_have_problem")));

    // The player taps on until the hall is back; the last refusal is still being told when it is.
    Server().StopIntercepting(Request::kHallAddress);
    while (Controller().GetHallLoginStatus() != HallStatus::kLoggedIn) {
        Tap("QuickStartBtn");
        Wait(0.5s);
    }
    Tap("QuickStartBtn");
    WaitForScene(SceneType::kGameRoom);
    EXPECT_FALSE(ShowsText(LocalizedIt("str_net_have_problem")));
}

TEST_F(RoomHall, TheRichAreSentOnByOneQuickStart) {
    GetDevice().locale = "zh_TW";
    Offer().newAccount.coins = kCeiling + 1;
    Visit();
    Server().Wire().Withhold(Reply::kRoomAddress);
    Tap("XinShouCardBtn");
    EXPECT_EQ(TextOf("SureBtn"), "開 始");
    Tap("SureBtn");
    Tap(Get("SureBtn"));
    WaitUntilGone(kTipBoard);
    EXPECT_THAT(Requests(Request::kQuickStart), SizeIs(1));
    EXPECT_TRUE(g_RoomConfig.getQuickStart());

    Server().Wire().Release(Reply::kRoomAddress);
    WaitForScene(SceneType::kGameRoom);
    EXPECT_EQ(Server().Player()->roomLevel, 3);
}

TEST_F(RoomHall, ANewTipBoardReplacesTheOldAndOnlyATouchThatEndsOutsideClosesIt) {
    Visit();
    Push(Message(Reply::kRoomAddress).Int(100).Text(""));
    Push(Message(Reply::kRoomAddress).Int(200).Text(""));
    EXPECT_THAT(FindAll(kTipBoard), SizeIs(1));
    EXPECT_EQ(TextOf("TipContent"), kTooManyText);

    const engine::Vec2 inside(640, 360);
    const engine::Vec2 outside(20, 360);
    Wait(1s);
    Drag(outside, inside);
    Wait(1s);
    EXPECT_TRUE(IsShown(kTipBoard));
    Drag(inside, outside);
    WaitUntilGone(kTipBoard);
    EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());
}

TEST_F(RoomHall, TheBannerMarksTheLevelOfTheRunningMatch) {
    Offer().matchLevel = 3;
    Visit();
    Server().StartMatch(1h);
    WaitFor("GaoJiCardBtn/MatchBg");
    EXPECT_THAT(FindAll("MatchBg"), SizeIs(1));
    EXPECT_EQ(TextOf("MatchBg"), "比赛中");
    Server().EndMatch();
    WaitUntilGone("MatchBg");
}

TEST_F(RoomHall, CatchesUpWithWhatHappenedWhileItWasHidden) {
    Server().StartMatch(1h);
    Visit();
    ASSERT_TRUE(IsShown("MatchBg"));
    const engine::Vec2 cardHome = CenterOf("XinShouCardBtn");
    Tap("ExitBtn");
    WaitForScene(SceneType::kSumHall);

    SetCoins(77'000);
    CLandlordMain::instance()->GetHostPlayer()->m_userScore = 1'234;
    Server().EndMatch();
    Settle();
    Visit();
    EXPECT_EQ(ShownCoins(), "77,000");
    EXPECT_EQ(ShownPoints(), "1,234");
    EXPECT_FALSE(IsShown("MatchBg"));
    EXPECT_TRUE(IsShown("PuTongCardBtn/SELECTBG_BB"));
    EXPECT_EQ(CenterOf("XinShouCardBtn"), cardHome);
    EXPECT_THAT(FindAll("GameHallBG"), SizeIs(1));
}

TEST_F(RoomHall, LeftBeforeItHasSettledItTakesNoBroadcast) {
    Server().StartMatch(1h);
    LogIn();
    Controller().DirectNextScene(NextScene::kGameHall);
    ReturnToLobby();
    const std::size_t waiting = Controller().m_broadcastQueue.size();
    ASSERT_GT(waiting, 0U);
    Wait(1s);
    EXPECT_EQ(Controller().m_broadcastQueue.size(), waiting);
}

TEST_F(RoomHall, AsksForTheOnlineCountEachMinuteOnlyWhileShown) {
    Offer().onlineCount = 12;
    Visit();
    EXPECT_EQ(TextOf("OnlineNums"), "当前在线:12");
    Offer().onlineCount = 34;
    Wait(125s);
    EXPECT_EQ(TextOf("OnlineNums"), "当前在线:34");
    EXPECT_THAT(Requests(Request::kOnlineCount), SizeIs(2));

    // The last request goes out after the hall is left, and holds back that of the next show.
    ReturnToLobby();
    Wait(65s);
    Visit();
    Offer().onlineCount = 56;
    WaitForText("当前在线:56", 65s);
}

TEST_F(RoomHall, ItsBoardGoesWithIt) {
    Visit();
    Tap("RoomInfoBtn");
    WaitFor("HelpBoard");
    PressBack();
    WaitUntilGone("HelpBoard");
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameHall);

    // Not so soon that it would be the second of a double press.
    Wait(0.5s);
    PressBack();
    WaitForScene(SceneType::kSumHall);
}

TEST_F(RoomHall, TheBoardGivesTheTableFeeInPercent) {
    Visit();
    Tap("RoomInfoBtn");
    WaitFor("HelpBoard/HongFenBtn");
    Tap("HelpBoard/HongFenBtn");
    Settle();
    EXPECT_EQ(TextOf("HelpBoard/TaiFeiText_Var"), "50%");
    EXPECT_EQ(TextOf("HelpBoard/BaseChipText_Var"), "2000金币");
}

TEST_F(RoomHall, TheHeaderOpensItsPopups) {
    Visit();
    Tap("RoomInfoBtn");
    Tap("HelpBoard/ReturnBtn");
    WaitUntilGone("HelpBoard");
    EXPECT_FLOAT_EQ(Get("RoomInfoBtn")->getScale(), 0.8F);

    Tap("AddMoneyBtn");
    Tap("LandlordStore/ReturnBtn");
    WaitUntilGone(kStorePopupName);
    Tap("SettingBtn");
    WaitFor("SettingNode");
}
