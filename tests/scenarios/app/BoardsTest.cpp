// What stands over what: the back key goes to the topmost popup or board before the screen hears it, leaving a
// screen takes its boards along, and what opens by itself waits until what opened before it has closed.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Popups.h"
#include "engine/Input.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/SVar.h"
#include "foundation/UserDefault.h"
#include "rewards/LoginReward.h"
#include "rewards/MainJuQing.h"
#include "rewards/UpdateVersion.h"
#include "rules/CardText.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"
#include "support/TouchWatch.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The five screens, each with its bit of `Over`.
struct Screen {
    const char* name;
    SceneType type;
    std::uint8_t bit;
};
constexpr Screen kScreens[] = {
    {"Login", SceneType::kLogin, kOverLogin},          {"Lobby", SceneType::kSumHall, kOverLobby},
    {"RoomHall", SceneType::kGameHall, kOverRoomHall}, {"MatchHall", SceneType::kBiSai, kOverMatchHall},
    {"Table", SceneType::kGameRoom, kOverTable},
};

class Boards : public ScenarioTest {
protected:
    void GoTo(SceneType scene) {
        switch (scene) {
            case SceneType::kLogin:
                Launch();
                WaitFor("ClientLoginBtn");
                break;
            case SceneType::kGameHall:
            case SceneType::kBiSai:
                LogIn();
                Controller().DirectNextScene(scene == SceneType::kGameHall ? NextScene::kGameHall : NextScene::kBiSai);
                break;
            case SceneType::kGameRoom:
                SitDown();
                break;
            default:
                LogIn();
        }
        WaitForScene(scene);
        Wait(1s);
    }

    /// What the screen does with the back key when nothing stands over it.
    void ExpectTheScreensOwnBackAction(SceneType scene) {
        PressBack();
        switch (scene) {
            case SceneType::kLogin:
                WaitFor(popups::kQuitQuestion.name);
                break;
            case SceneType::kSumHall:
                WaitForScene(SceneType::kLogin);
                break;
            case SceneType::kGameHall:
            case SceneType::kBiSai:
                WaitForScene(SceneType::kSumHall);
                break;
            default:
                // Between hands it leaves the table; during one it says why it cannot.
                WaitUntil([&] { return Controller().GetSceneType() != scene || IsShown(kTopTipName); },
                          "the table's answer to the back key");
        }
    }
};

// Every declaration over every screen where it can be open, taken from the declarations themselves.
struct Case {
    const Stacking* how;
    Screen screen;
};

std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    for (const Stacking* how : popups::All()) {
        if (how->back == OnBack::kPasses) continue;
        for (const Screen& screen : kScreens) {
            if ((how->over & screen.bit) != 0) cases.push_back({how, screen});
        }
    }
    return cases;
}

class EveryBoard : public Boards, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(OverEachScreen, EveryBoard, testing::ValuesIn(EveryCase()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = std::string(info.param.screen.name) + "_";
                             for (const char c : info.param.how->name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name + "_" + std::to_string(info.index);
                         });

TEST_P(EveryBoard, TheBackKeyClosesItOrIsDeclinedAndThenReachesTheScreen) {
    const Stacking& how = *GetParam().how;
    const SceneType scene = GetParam().screen.type;
    ASSERT_NE(how.make, nullptr) << how.name << " can be open over a screen but cannot be made";
    GoTo(scene);

    const engine::Ref<CPopuLayer> popup = how.make();
    ASSERT_NE(popup.get(), nullptr);
    OpenOnLadder(popup, how);
    Wait(1s);
    ASSERT_EQ(TopOfLadder(), popup.get());

    // Whatever ends it, a tap that follows at once reaches nothing: it is the second of a double tap.
    const engine::Size size = engine::visibleSize();
    const auto tapReaches = [middle = engine::Vec2(size.width / 2, size.height / 2)] {
        TouchWatch anything;
        anything.WatchEverything();
        engine::input().tap(middle);
        return anything.Reached();
    };
    const bool stays = how.back == OnBack::kStays || popup->MustBeAnswered();
    PressBack();
    if (!stays) {
        EXPECT_THAT(tapReaches(), IsEmpty()) << "a tap just after the back key";
    }
    Wait(1s);
    EXPECT_EQ(Controller().GetSceneType(), scene);
    if (stays) {
        EXPECT_EQ(TopOfLadder(), popup.get()) << "declined, as declared";
        DismissItCallBack(popup);
        EXPECT_THAT(tapReaches(), IsEmpty()) << "a tap just after an answer ended it";
    } else {
        EXPECT_EQ(popup->getParent(), nullptr) << "closed through its own way out";
    }
    EXPECT_EQ(TopOfLadder(), nullptr);
    ExpectTheScreensOwnBackAction(scene);
}

// What a player met before: each board over the lobby stayed open over the login scene that the back key brought.
TEST_F(Boards, TheBackKeyClosesABoardOfTheLobbyBeforeItLeavesTheLobby) {
    LogIn();
    Tap("HelpBtn");
    WaitFor("HelpBoardBG");
    PressBack();
    WaitUntilGone("HelpBoardBG");
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);

    // Not so soon that it would be the second of a double press.
    Wait(0.5s);
    PressBack();
    WaitForScene(SceneType::kLogin);
    EXPECT_EQ(TopOfLadder(), nullptr);
}

// Two quick presses of the back key, 33 to 170 ms apart, close one board: the second goes to the board that is
// closing, or that has just closed at once, and never to the screen beneath.
TEST_F(Boards, TwoQuickBackKeysCloseOneBoardAndTheScreenStays) {
    LogIn();
    for (const int framesApart : {1, 2, 5}) {
        SCOPED_TRACE(framesApart);
        Tap("GongGaoBtn");
        WaitFor(popups::kNotices.name);
        Wait(1s);
        DoublePressBack(framesApart);
        WaitUntilGone(popups::kNotices.name);
        Wait(1s);
        ASSERT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    }

    // The result board closes at once.
    TablePlayer player(*this);
    player.BecomeLandlord({.hands = {Cards("333444555666 789TJ")}, .bottom = Cards("QKA"), .robotPlays = {{}, {}}});
    player.FinishHand();
    Wait(1s);
    DoublePressBack(1);
    Wait(1s);
    EXPECT_FALSE(IsShown("UserResultBoard"));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
}

TEST_F(Boards, OnTheGuestBoardTheBackKeyClosesTheAvatarChooserAndAsksNothing) {
    Launch();
    Tap("ClientLoginBtn");
    Tap("ChangeHeaderBtn");
    WaitFor(popups::kAvatarChooser.name);
    Wait(1s);

    PressBack();
    WaitUntilGone(popups::kAvatarChooser.name);
    EXPECT_FALSE(IsShown(popups::kQuitQuestion.name));
    EXPECT_TRUE(IsShown(popups::kGuestBoard.name));

    // Each press not so soon after the last board has gone that it would be the second of a double press.
    Wait(0.5s);
    PressBack();
    WaitUntilGone(popups::kGuestBoard.name);
    EXPECT_FALSE(IsShown(popups::kQuitQuestion.name));
    Wait(0.5s);
    PressBack();
    WaitFor(popups::kQuitQuestion.name);
}

TEST_F(Boards, ASeatsCardClosesBeforeTheTableIsLeftAndNeverOutlivesIt) {
    TablePlayer(*this).BecomeLandlord({.hands = {Cards("2AAKQQJT988765543")}});
    Tap("GameRolePeopleBtn2");
    WaitFor(popups::kPlayerCard.name);
    Wait(0.5s);
    PressBack();
    WaitUntilGone(popups::kPlayerCard.name);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);

    Tap("GameRolePeopleBtn2");
    WaitFor(popups::kPlayerCard.name);
    Controller().DirectNextScene(NextScene::kGameHall);
    WaitForScene(SceneType::kGameHall);
    EXPECT_FALSE(IsShown(popups::kPlayerCard.name));
    EXPECT_EQ(TopOfLadder(), nullptr);
}

TEST_F(Boards, ALoginElsewhereClosesWhatWasOpen) {
    LogIn();
    Tap("HelpBtn");
    WaitFor("HelpBoardBG");
    Push(Message(Reply::kKick).Int(800).Text(""));
    EXPECT_FALSE(IsShown("HelpBoardBG"));
    EXPECT_TRUE(ShowsText(LocalizedIt("str_login_other_place")));
}

TEST_F(Boards, AForcedUpdateTakesTheBackKeyAndKeepsItsScreen) {
    LogIn();
    kfSVar info;
    info["AndroidForce"] = 1;
    OpenOnLadder(CLandlordUpdateVersion::create(info), popups::kUpdatePrompt);
    Wait(1s);
    PressBack();
    Wait(1s);
    EXPECT_TRUE(IsShown(popups::kUpdatePrompt.name));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

TEST_F(Boards, PlayingForPointsFromTheExchangeLeavesNoBoardOverTheTable) {
    Server().GetLobby().newAccount.points = 0;
    LogIn();
    Tap("DuiHuanBtn");
    WaitFor("LevelScrollView/GiftItem");
    TapText("50000金币");
    Tap("BtnPayGame");
    Step();
    EXPECT_FALSE(IsShown("LevelScrollView"));
    WaitForScene(SceneType::kGameRoom);
    Wait(1s);
    EXPECT_EQ(TopOfLadder(), nullptr);
}

TEST_F(Boards, TheDailyRewardWaitsUntilTheStoryHasClosed) {
    Server().GetLobby().dailyReward = 1000;
    SetSetting(setting::kIsFirstLogin, 0);
    SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
    Launch();
    WaitForScene(SceneType::kSumHall);
    WaitFor(CLandlordMainJuQing::kName);
    Settle();
    Wait(1s);
    EXPECT_FALSE(IsShown(CLoginReward::kName));

    PressBack();
    WaitFor(CLoginReward::kName);
    EXPECT_FALSE(IsShown(CLandlordMainJuQing::kName));
}

// The prize of a match that ended during a hand once opened over the table at once, hiding the play buttons while
// the clock ran. It waits for the hand's end.
TEST_F(Boards, APrizeThatComesDuringAHandWaitsForItsEnd) {
    TablePlayer player(*this);
    player.BecomeLandlord({.hands = {Cards("333444555666 789TJ")}, .bottom = Cards("QKA"), .robotPlays = {{}, {}}});
    Push(Message(Reply::kRoomMatchOver).Int(90).Int(1).Int(2).Int(7).Int(1).Text("茶壶").Text(""), Channel::kRoom);
    Wait(2s);
    EXPECT_FALSE(IsShown(popups::kMatchPrize.name));
    player.Play("333444555666");
    Wait(2s);
    EXPECT_FALSE(IsShown(popups::kMatchPrize.name));
    player.Play("789TJQKA");
    WaitFor(popups::kMatchPrize.name, 60s);
    EXPECT_EQ(TextOf("GiftDesc"), "当前排名: 第2名, 奖品如下:");
}

// Each match prize used to open another full-screen dimmed board over the last.
TEST_F(Boards, PrizesComeOneAtATime) {
    SitDown();
    constexpr int kPrizes = 5;
    for (int rank = 1; rank <= kPrizes; ++rank) {
        Push(Message(Reply::kRoomMatchOver).Int(90).Int(1).Int(rank).Int(7).Int(1).Text("茶壶").Text(""),
             Channel::kRoom);
    }
    std::vector<std::string> ranks;
    for (int shown = 0; shown < kPrizes; ++shown) {
        const engine::Ref<engine::Node> prize = WaitFor(popups::kMatchPrize.name);
        Wait(1s);
        EXPECT_THAT(FindAll("UpdateCenterNode"), SizeIs(1));
        ranks.push_back(TextOf("GiftDesc"));
        Tap(engine::Vec2(30, 360));
        WaitUntil([&] { return prize->getParent() == nullptr; }, "the prize to close");
    }
    EXPECT_EQ(ranks.front(), "当前排名: 第1名, 奖品如下:");
    EXPECT_EQ(ranks.back(), "当前排名: 第5名, 奖品如下:");
    Wait(1s);
    EXPECT_EQ(TopOfLadder(), nullptr);
}

// The ladder finds a popup's declaration by its name: a second declaration of a name would never be read.
TEST(Declarations, NameEachPopupOnce) {
    std::set<std::string_view> names;
    for (const Stacking* how : popups::All()) EXPECT_TRUE(names.insert(how->name).second) << how->name;
}

TEST_F(Boards, APopupOverAScreenThatItsDeclarationDoesNotNameIsRefused) {
    LogIn();
    AllowMiss("GameRoomPack");  // The table's pack, which the lobby has not loaded.
    const engine::Ref<CPopuLayer> panel = popups::kOperatorPanel.make();
    OpenOnLadder(panel, popups::kOperatorPanel);
    Wait(1s);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(TopOfLadder(), nullptr);
}

// Whatever way it is opened, it waits for what opened by itself before it.
TEST_F(Boards, WhatOpensByItselfTakesItsTurnHoweverItIsOpened) {
    LogIn();
    const engine::Ref<CPopuLayer> prompt = popups::kUpdatePrompt.make();
    const engine::Ref<CPopuLayer> prize = popups::kMatchPrize.make();
    OpenOnLadder(prompt, popups::kUpdatePrompt);
    OpenOnLadder(prize, popups::kMatchPrize);
    Wait(1s);
    EXPECT_EQ(TopOfLadder(), prompt.get());
    EXPECT_EQ(prize->getParent(), nullptr);

    DismissItCallBack(prompt);
    Wait(1s);
    EXPECT_EQ(TopOfLadder(), prize.get());
}

}  // namespace
