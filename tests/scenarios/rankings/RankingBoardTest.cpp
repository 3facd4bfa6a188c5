// The ranking board: which list each tab shows, when it asks the server again, and how a row draws its rank.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr char kNoRanking[] = "当前排行榜暂无排名数据~";
// The picture of the chosen tab; the others wear the blue one, so exactly this name tells which
// list is open.
constexpr char kChosenTab[] = "RankingBoard/btn_yellow.png";

std::string Digit(char digit) {
    // The string has to come first: a literal plus a char would move a pointer instead of joining
    // text. '7' gives "RankingBoard/icon_7.png"; the medals have names of their own with "no"
    // before the number.
    return std::string("RankingBoard/icon_") + digit + ".png";
}

}  // namespace

class RankingBoard : public ScenarioTest {
protected:
    void Open() {
        Tap("RankingBtn");
        WaitFor("RankListBoard/RankingScrollView");
    }

    // Clears the history before the tap, so RankRequests afterwards reports what this choice alone
    // has sent.
    void Choose(std::string_view tab) {
        ForgetHistory();
        Tap(tab);
    }

    std::string TabPicture(std::string_view tab) const { return Get<engine::Button>(tab)->getNormalPicture().name; }

    /// The rows' names, top first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (engine::Node* name : FindAll("RankingItem/RankingUserName")) {
            // The cast is to a reference, so a node that is no label throws and fails the test
            // rather than handing on a null.
            names.push_back(dynamic_cast<engine::Label&>(*name).getString());
        }
        return names;
    }

    // Reduces the history to the two kinds of list, in the order they were asked for, and passes
    // over every other request.
    std::vector<std::string> RankRequests() {
        std::vector<std::string> sent;
        for (const Request request : Requests()) {
            if (request == Request::kRanking) sent.emplace_back("points");
            if (request == Request::kXunBuSiRanking) sent.emplace_back("coins");
        }
        return sent;
    }
};

TEST_F(RankingBoard, EachTabShowsWhatHasArrivedAndAsksAgainAtMostOnceAMinute) {
    LogIn();  // Which asked for both lists.
    // Without this the two requests of the login would be counted against the opening.
    ForgetHistory();
    Open();
    EXPECT_THAT(RankRequests(), IsEmpty());

    // Coins come first outside the table.
    const RankingList& coins = Controller().m_xunBuSiRankingList;
    // One row for each person in the lobby and one for the player.
    ASSERT_THAT(coins.rows, SizeIs(Server().GetLobby().people.size() + 1));
    EXPECT_EQ(TabPicture("XunBuSiBtn"), kChosenTab);
    EXPECT_EQ(Names().front(), coins.rows.front().nickName);
    EXPECT_THAT(FindAll("RankingItem"), SizeIs(coins.rows.size()));
    EXPECT_EQ(TextOf("RankingUser"), "当前排名: " + std::to_string(coins.ownRank));
    EXPECT_EQ(TextOf("RankingSelfScore"), "金币:" + std::to_string(Server().Player()->coins));
    EXPECT_EQ(TextOf("RankingDate"), coins.date);
    EXPECT_FALSE(IsShown("TiaoZhanBtn"));
    EXPECT_FALSE(IsShown("HongFenBtn"));

    Choose("JinBiXianShiBtn");
    // The points came with the login, less than a minute ago, so the tab draws what is held and
    // sends nothing.
    EXPECT_THAT(RankRequests(), IsEmpty());
    EXPECT_EQ(TabPicture("JinBiXianShiBtn"), kChosenTab);
    EXPECT_EQ(TabPicture("XunBuSiBtn"), "RankingBoard/btn_blue.png");
    EXPECT_THAT(TextOf("RankingSelfScore"), StartsWith("分数: "));
    EXPECT_EQ(dynamic_cast<engine::Label&>(*FindAll("RankingItem/RankingUserScore").front()).getString(),
              "分数: " + std::to_string(Controller().m_rankingList.rows.front().value));
    EXPECT_FALSE(IsShown("RankingCoinLogo"));

    // The second tab has no list of its own, and shows no place of the player's.
    Choose("DiamonXianShiBtn");
    EXPECT_THAT(RankRequests(), IsEmpty());
    EXPECT_TRUE(ShowsText(kNoRanking));
    EXPECT_FALSE(IsShown("RankingItem"));
    EXPECT_FALSE(IsShown("RankingUser"));
    EXPECT_FALSE(IsShown("RankingSelfLogo"));

    // A minute on, a tab asks for its own list once, and shows the answer when it comes.
    const std::string formerName = coins.rows.front().nickName;
    auto& people = Server().GetLobby().people;
    // Searches by nickname through the projection. The person at the top is renamed on the
    // server's side alone, so the new name can reach the board only by a fresh answer.
    const auto richest = std::ranges::find(people, formerName, &standin::Profile::nickname);
    ASSERT_NE(richest, people.end());
    richest->nickname = "新来的财主";
    // One second past the minute within which a tab does not ask again.
    Wait(61s);
    Choose("XunBuSiBtn");
    // Lets the answer arrive; the rows are compared only after it.
    Settle();
    EXPECT_THAT(RankRequests(), ElementsAre("coins"));
    EXPECT_EQ(Controller().m_xunBuSiRankingList.rows.front().nickName, "新来的财主");
    EXPECT_EQ(Names().front(), "新来的财主");

    Choose("XunBuSiBtn");
    Choose("XunBuSiBtn");
    EXPECT_THAT(RankRequests(), IsEmpty());
    EXPECT_EQ(Names().front(), "新来的财主");
    Choose("JinBiXianShiBtn");
    // Each list keeps its own minute: the coins were just refreshed, yet the points are still as
    // old as the login and are asked for.
    EXPECT_THAT(RankRequests(), ElementsAre("points"));

    Tap("ReturnBtn");
    WaitUntilGone(kRankingPopupName);
}

// The coins change between two openings a minute apart, by a hand or a prize: the list of before would stand the
// player, with their coins of now, below someone with fewer.
TEST_F(RankingBoard, AListOlderThanThePlayersCoinsIsAskedForAgain) {
    LogIn();
    ForgetHistory();
    int richest = 0;
    for (const auto& person : Server().GetLobby().people) richest = std::max(richest, person.coins);
    // Both sides have to change. The server ranks by its own balance, and the client's balance is
    // what shows the board that its list is out of date.
    const auto earn = [&](int coins) {
        Server().Player()->coins = coins;
        Controller().UpdateMoneyUser(coins);
    };
    // One coin more than the richest puts the player in first place.
    earn(richest + 1);
    Open();
    Settle();
    // The minute since the login has not passed, so it is the changed balance that causes this
    // request.
    EXPECT_THAT(RankRequests(), ElementsAre("coins"));
    EXPECT_EQ(TextOf("RankingUser"), "当前排名: 1");
    // A row cuts long names, so the full nickname only has to begin with the text of the row.
    EXPECT_THAT(Server().Player()->nickname, StartsWith(Names().front()));

    // Asked once for a balance, however often the board opens; again when it changes while the board is open.
    PressBack();
    WaitUntilGone("RankListBoard");
    Open();
    Settle();
    // The history was not cleared, so a single entry still means that the second opening sent
    // nothing.
    EXPECT_THAT(RankRequests(), ElementsAre("coins"));
    earn(0);
    Settle();
    EXPECT_THAT(RankRequests(), ElementsAre("coins", "coins"));
    // With no coins the player comes after everyone else, one place past the number of people.
    EXPECT_EQ(TextOf("RankingUser"), "当前排名: " + std::to_string(Server().GetLobby().people.size() + 1));
}

TEST_F(RankingBoard, ARowDrawsEveryDigitOfItsRankAndAMedalForTheFirstThree) {
    struct Row {
        int rank;
        const char* name;
        std::vector<std::string> digits;
        // Empty for a row that must have no medal.
        std::string medal;
    };
    // Ranks of one to five digits. Two names have eight characters, to be cut, and 12 beside 25
    // compares a narrow first digit with a wide one.
    const std::vector<Row> rows = {
        {1, "一枝梅", {Digit('1')}, "RankingBoard/icon_no1.png"},
        {3, "欧阳诸葛司马上官", {Digit('3')}, "RankingBoard/icon_no3.png"},
        {7, "WWWWWWWW", {Digit('7')}, ""},
        {12, "十二", {Digit('1'), Digit('2')}, ""},
        {25, "二十五", {Digit('2'), Digit('5')}, ""},
        {123, "一百二十三", {Digit('1'), Digit('2'), Digit('3')}, ""},
        {45678, "很靠后", {Digit('4'), Digit('5'), Digit('6'), Digit('7'), Digit('8')}, ""},
    };
    LogIn();
    Message reply(Reply::kXunBuSiRanking);
    // After the date and one more number come the player's own place and the count of rows, which
    // has to match what is appended next.
    reply.Text("本周").Int(4'321).Int(45678).Int(std::ssize(rows));
    // The rank is written twice, first as the user's id, which keeps the ids distinct, and last as
    // the place.
    for (const Row& row : rows) reply.Int(row.rank).Int(98'765).Text(row.name).Int(2).Text("").Byte(0).Int(row.rank);
    // Sent before the board opens, so the rows are drawn from this list and not from the one of
    // the login.
    Push(reply);
    Open();

    const auto items = FindAll("RankingItem");
    ASSERT_THAT(items, SizeIs(rows.size()));
    // Filled by the rows with at least two digits, in their order: 12, 25, 123 and 45678.
    std::vector<float> secondDigitX;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].rank);
        std::vector<std::string> digits;
        std::string medal;
        // Starts anew for each row, so the first digit too must stand right of the row's edge.
        float lastX = 0;
        for (engine::Node* child : items[i]->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Labels and other children that are no sprites have no frame to compare.
            if (!sprite) continue;
            if (child->getName().starts_with("RankingLogo")) {
                // The medal has to come after the digits among the children, and it is still empty
                // here as long as that order holds.
                EXPECT_THAT(medal, IsEmpty()) << "the medal carries its number, and lies over the digit";
                digits.push_back(sprite->getSpriteFrame().name);
                EXPECT_GT(child->getPositionX(), lastX) << "the digits run from left to right";
                lastX = child->getPositionX();
                if (digits.size() == 2) secondDigitX.push_back(lastX);
            }
            if (child->getName() == "RankingNo") medal = sprite->getSpriteFrame().name;
        }
        EXPECT_THAT(digits, ElementsAreArray(rows[i].digits));
        EXPECT_EQ(medal, rows[i].medal);
        // Past the rank's column stands the avatar.
        EXPECT_LT(lastX, items[i]->getChildByName("RankingUserName")->getPositionX() - 100);
    }
    // The narrow "1" pulls the digit after it closer.
    ASSERT_THAT(secondDigitX, SizeIs(4));
    // Entry 0 belongs to 12 and entry 1 to 25.
    EXPECT_EQ(secondDigitX[0], secondDigitX[1] - 6);

    // Names stop at six characters, Chinese or Latin alike, with no dot to mark the cut.
    EXPECT_THAT(Names(), ElementsAre("一枝梅", "欧阳诸葛司马", "WWWWWW", "十二", "二十五", "一百二十三", "很靠后"));
    EXPECT_EQ(TextOf("RankingItem/RankingUserScore"), "98,765");
    const engine::Node* score = Get("RankingItem/RankingUserScore");
    // The coin follows the right end of the score, 18 further on, so it moves with the number's
    // width.
    EXPECT_EQ(Get("RankingItem/RankingCoinLogo")->getPositionX(),
              score->getPositionX() + score->getContentSize().width + 18);
    EXPECT_EQ(TextOf("RankingUser"), "当前排名: 45678");
    EXPECT_EQ(TextOf("RankingDate"), "本周");
}

// The same button opens the other tab here: seated at a table, the player sees the points first,
// elsewhere the coins.
TEST_F(RankingBoard, AtTheTableItOpensOnThePoints) {
    SitDown();
    Open();
    EXPECT_EQ(TabPicture("JinBiXianShiBtn"), kChosenTab);
    EXPECT_THAT(TextOf("RankingSelfScore"), StartsWith("分数: "));
}

TEST_F(RankingBoard, BeforeTheListsArriveATabShowsNoRankingAndTheListOnceItComes) {
    // Has to come before the login, which asks for the list; the request is sent, but its answer
    // is held back.
    Server().Wire().Withhold(Reply::kXunBuSiRanking);
    LogIn();
    Open();
    EXPECT_TRUE(ShowsText(kNoRanking));
    EXPECT_FALSE(IsShown("RankingSelfScore"));

    // The board stays open, so the rows must appear by the arrival alone, with no tap on a tab.
    Server().Wire().Release(Reply::kXunBuSiRanking);
    Settle();
    EXPECT_FALSE(ShowsText(kNoRanking));
    EXPECT_THAT(FindAll("RankingItem"), SizeIs(Controller().m_xunBuSiRankingList.rows.size()));
}

// The server sends place 0 for a player outside the list.
TEST_F(RankingBoard, APlayerOutsideTheListIsNotRanked) {
    LogIn();
    const auto& someone = Server().GetLobby().people.front();
    // The second zero is the player's own place. One row follows, so the list itself is not empty
    // and is still drawn.
    Push(Message(Reply::kXunBuSiRanking)
             .Text("2026-12-29")
             .Int(0)
             .Int(0)
             .Int(1)
             .Int(someone.id)
             .Int(someone.coins)
             .Text(someone.nickname)
             .Int(someone.avatarId)
             .Text("")
             .Byte(0)
             .Int(1));
    Open();
    EXPECT_THAT(FindAll("RankingItem"), SizeIs(1));
    EXPECT_EQ(TextOf("RankingUser"), "当前排名: 未上榜");
}

TEST_F(RankingBoard, TheOwnCoinsAreTodaysWhetherTheBoardWasOpenOrOpenedLater) {
    LogIn();
    // A purchase credited after the list came.
    Push(Message(Reply::kRechargePushed).Int(0).Text("").Int(576'300));
    Open();
    EXPECT_EQ(TextOf("RankingSelfScore"), "金币:576300");

    // And one while it is open.
    Push(Message(Reply::kRechargePushed).Int(0).Text("").Int(600'000));
    // The own line follows the balance of the moment and is redrawn without opening the board
    // again.
    EXPECT_EQ(TextOf("RankingSelfScore"), "金币:600000");
}
