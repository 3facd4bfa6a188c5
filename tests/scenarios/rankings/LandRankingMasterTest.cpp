// The master ranking: its rows, the tables it leads to, and how it closes.
#include <utility>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/MasterUserInfo.h"
#include "rules/RoomConfig.h"
#include "scenarios/rankings/MasterPage.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::SizeIs;

namespace {

// Plays the master ranking through the client's own screens against the scenario server, starting
// from the lobby. The tests read the board as a tree of named nodes and hold it against the list
// the controller keeps, the requests the server has logged and the shared room settings. The list
// comes either from the server when the board opens or from a page that a test pushes over it.
// Pushing follows opening, and the rows are looked up again afterwards.
constexpr const char* kBoard = CLandRankingMaster::kName;

// A missing child and a child that is no sprite both give "(none)", as the cast of a null pointer
// is null too. The row itself must exist.
std::string FrameOf(const engine::Node* row, const char* name) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(row->getChildByName(name));
    return sprite ? sprite->getSpriteFrame().name : "(none)";
}

}  // namespace

class MasterRanking : public ScenarioTest {
protected:
    // Logs in when the client is not running yet, so a test can begin with this call and needs no
    // SetUp.
    void Open() {
        if (!IsLaunched()) LogIn();
        Tap("RankingMasterBtn");
        WaitFor("RankMaster/RankingListView");
        Wait(0.5s);
    }

    // The tests take the position in this vector as the position in the stored list: rows[1]
    // belongs to m_masterList.rows.at(1).
    std::vector<engine::Node*> Rows() const { return FindAll("RankMaster/RankingItemBtn"); }
};

TEST_F(MasterRanking, ListsTheMastersAndTakesThePlayerToAWatchedTable) {
    Open();
    EXPECT_THAT(Requests(Request::kMasterRanking), SizeIs(1));
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 3U);
    // The player's own record leads the page, and has no table to watch.
    EXPECT_EQ(dynamic_cast<engine::Label*>(rows[0]->getChildByName("RankingUserName"))->getString(),
              Controller().m_masterList.rows.front().nickName);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(rows[0]->getChildByName("PlayViewBtn"))->isEnabled());
    EXPECT_EQ(FrameOf(rows[1], "RankingNo"), "RankingBoard/icon_no1.png");

    // A copy, so that the checks after the change of scene do not depend on the list the
    // controller holds by then.
    const landlordMasterUser_t master = Controller().m_masterList.rows.at(1);
    // Table 0 cannot be watched, and the tap below would then wait for a scene that does not come.
    ASSERT_GT(master.tableID, 0);
    Tap(rows[1]->getChildByName("PlayViewBtn"));
    WaitForScene(SceneType::kGameRoom);
    WaitFor("ViewerUserRoleLogo1");
    EXPECT_FALSE(IsShown(kBoard));
    // The table is the first number in the request. The next check is the other end of it: where
    // the server has seated the player as a watcher.
    EXPECT_EQ(LastRequest(Request::kEnterTable).Open().ReadInt(), master.tableID);
    EXPECT_EQ(Server().Player()->watchedTable, master.tableID);
}

TEST_F(MasterRanking, DrawsEveryDigitOfAPlaceAndRefreshesWhileOpen) {
    Open();
    Push(MasterPage({{.id = 1, .rank = 7, .country = 6},
                     {.id = 2, .rank = 12, .country = 9},
                     {.id = 3, .rank = 23},
                     {.id = 4, .rank = 123},
                     {.id = 5, .rank = 2, .country = 14}}));
    const auto rows = Rows();
    ASSERT_THAT(rows, SizeIs(5));

    // What one row must show: its digits from left to right, and "(none)" as medal where FrameOf
    // finds no sprite. A country alone brings no flag: the second row is sent with country 9 and
    // expects none.
    struct Case {
        std::vector<std::string> digits;
        std::string suffix;
        bool flag;
        std::string medal;
    };
    const Case cases[] = {
        {{"RankingBoard/icon_7.png"}, "th", true, "(none)"},
        {{"RankingBoard/icon_1.png", "RankingBoard/icon_2.png"}, "th", false, "(none)"},
        {{"RankingBoard/icon_2.png", "RankingBoard/icon_3.png"}, "rd", false, "(none)"},
        {{"RankingBoard/icon_1.png", "RankingBoard/icon_2.png", "RankingBoard/icon_3.png"}, "rd", false, "(none)"},
        {{"RankingBoard/icon_2.png"}, "nd", true, "RankingBoard/icon_no2.png"},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(index);
        const engine::Node* row = rows[index];
        const Case& expected = cases[index];
        std::vector<std::string> digits;
        for (const char* name : {"RankingLogo1", "RankingLogo2", "RankingLogo3"}) {
            // Absent digit nodes are skipped, so the length counts as well: place 7 must give one
            // frame and place 123 three. A digit left over would fail the comparison.
            if (row->getChildByName(name)) digits.push_back(FrameOf(row, name));
        }
        EXPECT_EQ(digits, expected.digits);
        EXPECT_EQ(dynamic_cast<const engine::Label*>(row->getChildByName("RankingAfter"))->getString(),
                  expected.suffix);
        EXPECT_EQ(row->getChildByName("CountryIndenty") != nullptr, expected.flag);
        EXPECT_EQ(FrameOf(row, "RankingNo"), expected.medal);
    }

    // Each digit stands right of the one before, a one taking less room, and the suffix right after the last, as
    // one word: "7th", "23rd", "123rd".
    const auto x = [&](const char* name) { return rows[3]->getChildByName(name)->getPositionX(); };
    // Row 3 is place 123. The step from its 1 to its 2 must be 6 units shorter than the step from
    // 2 to 3: were the latter 20, the former would be 14.
    EXPECT_EQ(x("RankingLogo2") - x("RankingLogo1"), x("RankingLogo3") - x("RankingLogo2") - 6);
    // Pairs a row with its last digit: 7 ends in the first node, 23 in the second, 123 in the
    // third. The suffix must start within 2 units of that digit's right edge.
    const std::pair<int, const char*> lastDigits[] = {{0, "RankingLogo1"}, {2, "RankingLogo2"}, {3, "RankingLogo3"}};
    for (const auto& [row, last] : lastDigits) {
        SCOPED_TRACE(row);
        const engine::Rect digit = rows[row]->getChildByName(last)->getBoundingBox();
        EXPECT_NEAR(rows[row]->getChildByName("RankingAfter")->getPositionX(), digit.maxX(), 2);
    }

    // A page that asks for no refresh is only stored.
    Push(MasterPage({{.id = 1, .rank = 1}}, false));
    // The screen keeps the five rows of the earlier page while the controller already holds the
    // single new one.
    EXPECT_THAT(Rows(), SizeIs(5));
    EXPECT_THAT(Controller().m_masterList.rows, SizeIs(1));
}

// The rows fall short in different ways: the first has a table but port 100, the second port
// 20'300 but table 0, and the third names neither and must have its button disabled.
TEST_F(MasterRanking, WatchesOnlyATableThatCanBeWatched) {
    Open();
    Push(MasterPage({{.id = 1, .rank = 1, .ip = "127.0.0.1", .port = 100, .table = 5},
                     {.id = 2, .rank = 2, .ip = "127.0.0.1", .port = 20'300, .table = 0},
                     {.id = 3, .rank = 3}}));
    // Known values, set before the taps, so that a refused tap that still wrote part of a room's
    // address would show.
    g_RoomConfig.m_roomAddress = "kept.example";
    g_RoomConfig.m_roomPort = 4'000;
    g_RoomConfig.m_enterRoomId = 0;
    const auto rows = Rows();
    ASSERT_THAT(rows, SizeIs(3));
    Tap(rows[0]->getChildByName("PlayViewBtn"));
    Tap(rows[1]->getChildByName("PlayViewBtn"));
    // Nothing is meant to happen, so there is no event to wait for; the second gives a wrong
    // change of scene time to appear.
    Wait(1s);

    EXPECT_TRUE(IsShown(kBoard));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    EXPECT_EQ(g_RoomConfig.m_roomAddress, "kept.example");
    EXPECT_EQ(g_RoomConfig.m_roomPort, 4'000);
    EXPECT_EQ(g_RoomConfig.m_enterRoomId, 0);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(rows[2]->getChildByName("PlayViewBtn"))->isEnabled());
}

TEST_F(MasterRanking, ClosesOnATouchBesideBothPanelsOnly) {
    Open();
    // Both points are taken while the board is up and are kept as plain coordinates.
    const engine::Vec2 onTheList = CenterOf(Find("RankMaster/RankingBGRight")) + engine::Vec2(0, -280);
    const engine::Vec2 onTheMaster = CenterOf(Find("RankMaster/RankingBGLeft"));
    Tap(onTheList);
    Tap(onTheMaster);
    Wait(1s);
    EXPECT_TRUE(IsShown(kBoard));

    // A point by the edge of the screen, beside both panels. The board must go and the hall stay.
    Tap(engine::Vec2(640, 8));
    WaitUntilGone(kBoard);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

TEST_F(MasterRanking, ARowGivesWayToTheMastersCardWhoseBadgeLeadsBack) {
    Open();
    // The fourth record, so the list must hold at least four; at() throws otherwise. The name is
    // copied, as it is compared after the board has gone.
    const std::string name = Controller().m_masterList.rows.at(3).nickName;
    TapText(name);
    WaitFor(CMasterUserInfo::kName);
    EXPECT_FALSE(IsShown(kBoard));
    EXPECT_EQ(TextOf("MasterUser/GameNameLabel"), name);
    // The board has gone, and took no pack that the open card draws from.
    for (const char* pack : {"RoomUserInfo", "LevelIconLogo", "LevelIconFont", "RankingBoard", "UserInfo"}) {
        EXPECT_EQ(Controller().m_packLoaded[pack], 1) << pack;
    }

    // Far less than the 48 s, and the history is not cleared in between, so the count below still
    // includes the request of the first opening and must stay at one.
    Wait(2s);
    Tap("MasterUser/RankingHuang");
    WaitFor("RankMaster/RankingListView");
    EXPECT_FALSE(IsShown(CMasterUserInfo::kName));
    // Within 48 s of the last request the board shows the list that it has.
    EXPECT_THAT(Requests(Request::kMasterRanking), SizeIs(1));
    EXPECT_FALSE(Rows().empty());
}
