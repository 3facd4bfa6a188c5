// The match hall: signing up, entering, and the prize board.
#include <algorithm>

#include "engine/Label.h"
#include "scenarios/halls/HallTest.h"

using namespace support;
using standin::Item;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Item Coins(int amount) {
    return {Item::kCoins, amount, {"金币", "金幣"}, "coins_small.png"};
}

Item Tea() {
    return {Item::kByPost, 1, {"龙井茶", "龍井茶"}, "tea.png"};
}

Message NewWinner(const std::string& name, int coins) {
    Message message(Reply::kPrizeWinner);
    return message.Int(7)
        .Int(1)
        .Text("")
        .Byte(0)
        .Text(name)
        .Int(Item::kCoins)
        .Int(coins)
        .Text("")
        .Text("金币")
        .Text("");
}

}  // namespace

class MatchHall : public HallTest {
protected:
    void Visit() { HallTest::Visit(NextScene::kBiSai); }

    engine::Node* Card(int type) { return Get("ScrollViewHallCard")->getChildByTag(type); }
    std::string TimedMatchStatus() { return Card(1)->getChildByName<engine::Label>("BiSaiDesc")->getString(); }
    void TapSignUp(int type) { Tap(Card(type)->getChildByName("BaoMingBtn")); }
    /// What the plate of the timed match's sign-up button shows: the fee with its coin, or the sign-up.
    std::string SignUpButton() {
        const engine::Node* button = Card(1)->getChildByName("BaoMingBtn");
        const engine::Node* coin = button->getChildByName("CoinType");
        return (coin->isVisible() ? "[coin] " : "") + button->getChildByName<engine::Label>("BaoMingFei")->getString();
    }

    void CloseInfoBoard() {
        Wait(1s);
        Tap(engine::Vec2(20, 360));
        WaitUntilGone("SureBtn");
    }

    /// From the top down.
    std::vector<engine::Node*> Rows() {
        auto rows = Get("RankingScrollView")->getChildren();
        std::ranges::sort(rows, std::greater(), &engine::Node::getPositionY);
        return rows;
    }

    template <typename Read>
    auto OfRows(Read read) {
        std::vector<decltype(read(nullptr))> values;
        for (engine::Node* row : Rows()) values.push_back(read(row));
        return values;
    }

    std::vector<std::string> RowTexts(const char* label) {
        return OfRows([&](engine::Node* row) { return row->getChildByName<engine::Label>(label)->getString(); });
    }

    std::vector<float> RowHeights() {
        return OfRows([](engine::Node* row) { return row->getPositionY(); });
    }

    void TapClaim(std::size_t row) { Tap(Rows().at(row)->getChildByName("BtnGetAward_Self")); }
};

TEST_F(MatchHall, SignsUpRemembersItAndWithdraws) {
    Visit();
    EXPECT_EQ(SignUpButton(), "[coin] 免费");
    TapSignUp(1);
    EXPECT_EQ(TextOf("SureBtn"), "报 名");
    EXPECT_THAT(TextOf("UpdateText"), HasSubstr("第1名, 奖励: [龙井茶礼盒]\n第2~3名, 奖励: [20000金币]\n"));
    Tap("SureBtn");
    WaitFor("BaoMingLogo");
    EXPECT_TRUE(Server().Player()->signedUp);

    CloseInfoBoard();
    EXPECT_EQ(SignUpButton(), "已报名");
    TapSignUp(1);
    EXPECT_TRUE(IsShown("BaoMingLogo"));
    Tap("SureBtn");
    WaitUntilGone("BaoMingLogo");
    EXPECT_FALSE(Server().Player()->signedUp);

    CloseInfoBoard();
    EXPECT_EQ(SignUpButton(), "[coin] 免费");
    TapSignUp(1);
    EXPECT_EQ(TextOf("SureBtn"), "报 名");
}

TEST_F(MatchHall, ItsBoardGoesWithIt) {
    Visit();
    TapSignUp(1);
    WaitFor("SureBtn");
    PressBack();
    WaitUntilGone("UpdateCenterNode");
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kBiSai);

    // Not so soon that it would be the second of a double press.
    Wait(0.5s);
    PressBack();
    WaitForScene(SceneType::kSumHall);
}

TEST_F(MatchHall, OnlyTheTimedMatchCanBeEnteredAndOnlyWhileItRuns) {
    Offer().matchLevel = 2;
    Visit();
    const auto expectNotStarted = [&](const char* title) {
        EXPECT_EQ(TextOf("TitleUpdate"), title);
        EXPECT_EQ(TextOf("SureBtn"), "未开始");
        Tap("SureBtn");
        CloseInfoBoard();
    };
    EXPECT_EQ(TimedMatchStatus(), "每晚21点-23点");
    EXPECT_FALSE(Card(4)->isVisible());
    Tap(Card(1));
    expectNotStarted("限时赛");

    Server().StartMatch(1h);
    WaitForText("比赛进行中");
    TapSignUp(2);
    expectNotStarted("限时赛");
    Tap(Card(3));
    expectNotStarted("挑战赛");
    EXPECT_THAT(Requests(Request::kRoomAddress), IsEmpty());
    EXPECT_THAT(Requests(Request::kMatchSignUp), IsEmpty());

    TapSignUp(1);
    EXPECT_EQ(TextOf("SureBtn"), "参 赛");
    CloseInfoBoard();
    Tap(Card(1));
    Tap("SureBtn");
    WaitForScene(SceneType::kGameRoom);
    EXPECT_EQ(Server().Player()->roomLevel, 2);
}

TEST_F(MatchHall, ANewWinnerPushesTheOthersDown) {
    Offer().winners = {{Offer().people[0], Tea()}, {Offer().people[1], Coins(500)}};
    Visit();
    EXPECT_THAT(RowTexts("AwardThing"), ElementsAre("龙井茶", "500金币"));

    Push(NewWinner("一二三四五六七八", 3));
    EXPECT_THAT(RowHeights(), ElementsAre(416, 320, 224));
    EXPECT_EQ(RowTexts("WardUserName").front(), "一二三四五六");
    Push(NewWinner("Ann", 4));
    EXPECT_THAT(RowHeights(), ElementsAre(420, 324, 228, 132));
    EXPECT_THAT(RowTexts("AwardThing"), ElementsAre("4金币", "3金币", "龙井茶", "500金币"));

    Tap("MyBtnSelect");
    Push(NewWinner("Bob", 5));
    EXPECT_THAT(Rows(), IsEmpty());
    Tap("OtherBtnSelect");
    EXPECT_THAT(RowTexts("AwardThing"), ElementsAre("5金币", "4金币", "3金币", "龙井茶", "500金币"));
}

TEST_F(MatchHall, AButtonClaimsItsOwnPrizeThoughTheListHasChanged) {
    Offer().newAccount.prizes = {{11, 2, Coins(500)}, {12, 1, Coins(2'000)}};
    Visit();
    Tap("MyBtnSelect");
    EXPECT_THAT(RowTexts("AwardThing_Self"), ElementsAre("2000金币", "500金币"));

    auto& prizes = Controller().m_myGiftList;
    prizes.insert(prizes.begin(),
                  {.prizeID = 13, .itemID = Item::kCoins, .itemNum = 9, .claimed = 1, .itemName = "金币"});
    TapClaim(1);
    Settle();
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_get_reward_success")));
    EXPECT_EQ(ShownCoins(), "10,500");
    EXPECT_THAT(RowTexts("AwardThing_Self"), ElementsAre("9金币", "2000金币"));
    EXPECT_THAT(FindAll("BtnGetAward_Self"), SizeIs(1));

    prizes.clear();
    TapClaim(1);
    EXPECT_THAT(Requests(Request::kClaimPrize), SizeIs(1));
}

TEST_F(MatchHall, APrizeThatComesByPostIsClaimedThroughTheAddressForm) {
    Offer().newAccount.prizes = {{11, 2, Tea()}, {12, 1, Coins(2'000)}};
    Visit();
    Tap("MyBtnSelect");
    TapClaim(1);
    EXPECT_THAT(Requests(Request::kClaimPrize), IsEmpty());
    Type("NameField", "王五");
    Type("PhoneField", "13800138000");
    Type("EmailField", "wang@example.com");
    Type("AddressField", "茶馆街1号");
    Tap("AddressNode/DuiHuanBtn");
    Settle();
    EXPECT_THAT(RowTexts("AwardThing_Self"), ElementsAre("2000金币"));
    EXPECT_EQ(ShownCoins(), "10,000");
}

TEST_F(MatchHall, CatchesUpWithWhatHappenedWhileItWasHidden) {
    Server().StartMatch(1h);
    Visit();
    EXPECT_EQ(TimedMatchStatus(), "比赛进行中");
    ReturnToLobby();

    SetCoins(4'321);
    Server().EndMatch();
    Push(NewWinner("Ann", 4));
    Visit();
    EXPECT_EQ(ShownCoins(), "4,321");
    EXPECT_EQ(TimedMatchStatus(), "每晚21点-23点");
    EXPECT_EQ(RowTexts("WardUserName").front(), "Ann");
}
