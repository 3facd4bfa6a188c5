// The story board: when it greets the player, the box that keeps it away, the rating button and the ways out.
#include "app/Popups.h"
#include "foundation/UserDefault.h"
#include "rewards/MainJuQing.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Brings the story board up in three ways: through the lobby after a login, through a table in
// direct play mode, and by creating it and opening it on the ladder. Two things decide whether it
// greets the player: the stored choice, which outlives a restart, and whether it has already been
// shown in this run, which does not. The tests therefore check the stored value next to the
// picture, and use Restart to begin a new run.
constexpr const char* kBoard = CLandlordMainJuQing::kName;
constexpr char kStorePage[] = "https://store.landlord.example/apps/landlord";
const engine::Vec2 kBeside(8, 360);

// The key tells whether to show the story, so the ticked box stores 0 and the unticked one 1.
int StoredChoice() {
    return TQUserDefault::getInstance()->getIntegerForKey(setting::kShowStory);
}

class Story : public ScenarioTest {
protected:
    Story() { GetDevice().values.storePageUrl = kStorePage; }

    /// Logs in as a returning guest who has never ticked the box.
    void EnterTheLobby() {
        // The reward and the settings are in place before Launch, because the game goes on to the
        // lobby by itself, without a tap, once guest is the stored login type.
        Server().GetLobby().dailyReward = 0;
        SetSetting(setting::kIsFirstLogin, 0);
        SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
        Launch();
        WaitForScene(SceneType::kSumHall);
        Settle();
    }

    void WaitForTheBoard() {
        WaitFor(kBoard);
        Wait(1s);
    }
};

TEST_F(Story, TheFirstLobbyTellsItOnceARunAndTheBoxKeepsItAway) {
    EnterTheLobby();
    WaitForTheBoard();
    EXPECT_THAT(TextOf("StoreJuQingText"), StartsWith("民国初年，一座热闹的小镇上，\n"));
    EXPECT_FALSE(IsShown("SelectGou"));

    Tap("BtnSelect");
    EXPECT_TRUE(IsShown("SelectGou"));
    EXPECT_EQ(StoredChoice(), 0);
    // Unticked again, so that the restart below has to bring the board back.
    Tap("BtnSelect");
    EXPECT_FALSE(IsShown("SelectGou"));
    EXPECT_EQ(StoredChoice(), 1);

    ForgetHistory();
    Tap("QuickStartSave");
    Wait(0.5s);
    EXPECT_FALSE(IsShown(kBoard));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    // The choice is still 1 here, so only the memory of this run can keep the board away on the
    // return to the lobby.
    Controller().DirectNextScene(NextScene::kGameHall);
    WaitForScene(SceneType::kGameHall);
    Controller().DirectNextScene(NextScene::kSumHall);
    WaitForScene(SceneType::kSumHall);
    Wait(1s);
    EXPECT_FALSE(IsShown(kBoard));

    // The next run tells it again, until the box is ticked.
    Restart();
    WaitForScene(SceneType::kSumHall);
    WaitForTheBoard();
    Tap("BtnSelect");
    Tap("QuickStartSave");
    Restart();
    WaitForScene(SceneType::kSumHall);
    Settle();
    // A board that must not come needs time in which it could have come.
    Wait(2s);
    EXPECT_FALSE(IsShown(kBoard));
}

TEST_F(Story, OnlyATouchThatBeginsBesideTheBoardClosesIt) {
    EnterTheLobby();
    WaitForTheBoard();
    // This touch begins on the board, so it must stay open after the finger lifts.
    TouchDown(CenterOf("HorseBG"));
    TouchUp();
    Wait(1s);
    EXPECT_TRUE(IsShown(kBoard));

    TouchDown(kBeside);
    Wait(0.5s);
    EXPECT_FALSE(IsShown(kBoard)) << "gone before the finger lifts";
    TouchUp();
}

TEST_F(Story, TheRatingButtonOpensTheStorePageWhereTheBuildHasOne) {
    struct Case {
        int rating;
        int platType;
        bool shown;
    };
    // The button needs both the switch and a platform with a store page: a direct build with the
    // switch on goes without it, and so does a Google Play build with the switch off.
    const Case cases[] = {
        {1, kPlatTypeGooglePlay, true},
        {1, kPlatTypeAppStore, true},
        {1, kPlatTypeDirect, false},
        {0, kPlatTypeGooglePlay, false},
    };
    LogIn();
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.rating << " on " << one.platType);
        Controller().m_kaiGuan.Set(FeatureSwitches::kExtras, one.rating);
        Controller().m_platInfo.platType = one.platType;
        // A new board for each case, made after the switch and the platform are set, and removed
        // at the end so that the next lookup finds only its own.
        CLandlordMainJuQing* board = CLandlordMainJuQing::create();
        OpenOnLadderUnder(board, popups::kStory, GetGlobalScene());
        Wait(1s);
        EXPECT_EQ(IsShown("MainJuQing/WuXingHaoPing"), one.shown);
        if (one.shown) {
            EXPECT_EQ(TextOf("WuXingHaoPing"), "好评鼓励一下");
            ForgetHistory();
            Tap("WuXingHaoPing");
            EXPECT_THAT(OpenedUrls(), ElementsAre(kStorePage));
            EXPECT_TRUE(IsShown(kBoard));
        }
        board->removeFromParent();
        Step();
    }
}

TEST_F(Story, WhereTheGameOpensAtATableTheTableTellsIt) {
    LogIn();
    SetSetting(setting::kShowStory, 1);
    // Set before sitting down, together with the choice, so that the table finds both when it
    // opens.
    Controller().m_directPlayMode = 1;
    SitDown(1);
    WaitForTheBoard();
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kGameRoom);
    Tap("QuickStartSave");
    Wait(0.5s);
    EXPECT_FALSE(IsShown(kBoard));
}

}  // namespace
