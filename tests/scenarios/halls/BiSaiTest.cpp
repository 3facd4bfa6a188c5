// The match hall: signing up, entering, and the prize board.
#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenarios/halls/HallTest.h"

using namespace support;
using standin::Item;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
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
    /// The picture of the button's lettering.
    std::string SignUpTitle() {
        const auto* title = Card(1)->getChildByName("BaoMingBtn")->getChildByName<engine::Sprite>("BaoMingTitle");
        return title->getSpriteFrame().name;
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

// The match's tables would turn away a player with fewer coins than their room level asks at its start, so the
// sign-up is refused at once, with the room's reason and its way to the store; enough coins sign up.
TEST_F(MatchHall, ASignUpThatTheMatchsTablesWouldTurnAwayIsRefusedWithTheirReason) {
    Offer().newAccount.coins = 300;
    Visit();
    TapSignUp(1);
    Tap("SureBtn");
    WaitFor("TipContent");
    EXPECT_EQ(TextOf("TipContent"), LocalizedIt("KEY_WenXin_ChongZhi_Font"));
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_join_match_failed")));
    EXPECT_FALSE(Server().Player()->signedUp);
    EXPECT_FALSE(IsShown("BaoMingLogo"));
    Wait(2min);
    EXPECT_FALSE(Server().IsMatchRunning()) << "a refused sign-up starts no extra match";

    Tap("TipNode/SureBtn");
    WaitFor(kStorePopupName);
    Server().Player()->coins = Offer().levels.front().minMoney;
    Tap("ReturnBtn");
    WaitUntilGone(kStorePopupName);
    EXPECT_EQ(TextOf("SureBtn"), "报 名");
    Tap("SureBtn");
    WaitFor("BaoMingLogo");
    EXPECT_TRUE(Server().Player()->signedUp);
}

// The answer to the first tap of a double tap comes before the second: that one neither undoes the first nor asks
// again, so that the player reads the first one's outcome.
TEST_F(MatchHall, ADoubleTapSignsUpWithdrawsAndClaimsOnce) {
    Offer().newAccount.prizes = {{11, 2, Coins(500)}};
    Visit();
    TapSignUp(1);
    DoubleTap("SureBtn", 2);
    Settle();
    EXPECT_TRUE(Server().Player()->signedUp);
    EXPECT_TRUE(IsShown("BaoMingLogo"));
    DoubleTap("SureBtn", 2);
    Settle();
    EXPECT_FALSE(Server().Player()->signedUp);
    EXPECT_FALSE(IsShown("BaoMingLogo"));
    EXPECT_THAT(Requests(Request::kMatchSignUp), SizeIs(1));
    EXPECT_THAT(Requests(Request::kMatchWithdraw), SizeIs(1));
    CloseInfoBoard();

    Tap("MyBtnSelect");
    DoubleTap("BtnGetAward_Self", 1);
    Settle();
    EXPECT_THAT(Requests(Request::kClaimPrize), SizeIs(1));
    EXPECT_EQ(ShownCoins(), "10,500");
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_get_reward_success")));
    EXPECT_THAT(Tips(), Not(Contains(LocalizedIt("str_get_reward_failed"))));
    EXPECT_THAT(Tips(), Not(Contains(LocalizedIt("str_join_match_failed"))));
    EXPECT_THAT(Tips(), Not(Contains(LocalizedIt("str_quit_match_failed"))));
}

// Signed up, running with the time left, over: the card and its board follow the match, also while the board is open.
TEST_F(MatchHall, TheTimedMatchsCardAndBoardSayWhatItsPhaseOffers) {
    Visit();
    TapSignUp(1);
    Tap("SureBtn");
    WaitFor("BaoMingLogo");

    Server().StartMatch(30min + 30s);
    WaitForText("比赛进行中");
    EXPECT_EQ(TextOf("SureBtn"), "参 赛");
    EXPECT_FALSE(IsShown("BaoMingLogo"));
    EXPECT_THAT(TextOf("UpdateText"), testing::StartsWith("比赛剩余30分钟\n"));
    CloseInfoBoard();
    EXPECT_EQ(SignUpButton(), "剩30分钟");
    EXPECT_THAT(SignUpTitle(), HasSubstr("front_hong_cansai"));

    Wait(2min);
    EXPECT_EQ(SignUpButton(), "剩28分钟");
    Tap(Card(1));
    EXPECT_EQ(TextOf("SureBtn"), "参 赛");
    EXPECT_THAT(TextOf("UpdateText"), HasSubstr("比赛剩余28分钟"));

    Server().EndMatch();
    WaitForText("每晚21点-23点");
    EXPECT_EQ(TextOf("SureBtn"), "未开始");
    EXPECT_THAT(TextOf("UpdateText"), Not(HasSubstr("比赛剩余")));
    CloseInfoBoard();
    EXPECT_EQ(SignUpButton(), "[coin] 免费");
    EXPECT_THAT(SignUpTitle(), HasSubstr("front_hong_baoming"));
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

TEST_F(MatchHall, EveryWayOutOfItsTableLeadsBackHere) {
    enum class Way { kBackKey, kMenu, kKick, kSentAway };
    Offer().matchLevel = 2;
    Server().StartMatch(1h);
    Visit();
    for (const Way way : {Way::kBackKey, Way::kMenu, Way::kKick, Way::kSentAway}) {
        SCOPED_TRACE(static_cast<int>(way));
        Tap(Card(1));
        Tap("SureBtn");
        WaitForScene(SceneType::kGameRoom);
        WaitFor("ReadyBtn1");
        switch (way) {
            case Way::kBackKey:
                PressBack();
                break;
            case Way::kMenu:
                Tap("MenuBtn");
                Tap("QuitRoomBtn");
                break;
            case Way::kKick:
                Push(Message(Reply::kKick).Int(1).Text(""), Channel::kRoom);
                break;
            case Way::kSentAway:
                Push(Message(Reply::kUserLeave).Int(Server().Player()->id), Channel::kRoom);
                break;
        }
        WaitForScene(SceneType::kBiSai);
    }
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_time_out_not_ready")));
}

// The table hears the time left when the player sits down and when a hand ends; in between it counts on by itself.
TEST_F(MatchHall, TheTimeLeftAtItsTableCountsOn) {
    Offer().matchLevel = 2;
    Server().StartMatch(10min);
    Visit();
    Tap(Card(1));
    Tap("SureBtn");
    WaitForScene(SceneType::kGameRoom);
    WaitForText("比赛剩余");
    EXPECT_THAT(TextOf("BiSaiInfo"), HasSubstr("比赛剩余9分钟"));
    Wait(2min);
    EXPECT_THAT(TextOf("BiSaiInfo"), HasSubstr("比赛剩余7分钟"));
    Wait(7min + 20s);
    const auto secondsShown = [this] {
        const std::string text = TextOf("BiSaiInfo");
        const std::string before = "比赛剩余";
        const auto from = text.find(before);
        const auto to = text.find("秒");
        if (from == std::string::npos || to == std::string::npos) return -1;
        return std::stoi(text.substr(from + before.size(), to - from - before.size()));
    };
    const int early = secondsShown();
    EXPECT_GT(early, 10);
    EXPECT_LT(early, 60);
    Wait(10s);
    EXPECT_EQ(secondsShown(), early - 10);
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

// A match that ends while the player is in the hall sends its prize there, and its board says to claim it here.
TEST_F(MatchHall, APrizeThatComesWhileTheOwnPrizesAreOpenShowsAtOnce) {
    Offer().newAccount.prizes = {{11, 2, Coins(500)}};
    Visit();
    Tap("MyBtnSelect");
    Push(Message(Reply::kRoomMatchOver).Int(12).Int(1).Int(1).Int(Item::kCoins).Int(2'000).Text("金币").Text(""));
    EXPECT_THAT(RowTexts("AwardThing_Self"), ElementsAre("2000金币", "500金币"));
    EXPECT_THAT(FindAll("BtnGetAward_Self"), SizeIs(2));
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
