// Whole hands at the table, played only by tapping and dragging, against the stand-in's referee and robots.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "protocol/NetSystem.h"
#include "rankings/MasterUserInfo.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "rules/CardText.h"
#include "rules/GameLogic.h"
#include "rules/LandlordMain.h"
#include "standin/Table.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"
#include "widgets/AddMoney.h"
#include "widgets/CoinNode.h"

using namespace support;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kOwnSeat = 1;
constexpr int kGrabbingLevel = 2;

/// The landlord leads the plane and then the straight, and the farmers never answer: a spring.
standin::HandScript SpringForTheLandlord() {
    return {.hands = {Cards("333444555666 789TJ")}, .bottom = Cards("QKA"), .robotPlays = {{}, {}}};
}

/// Everybody holds something of everything, and nobody can be rid of it at once.
standin::HandScript OrdinaryHand() {
    // Every card named, so that no deal of the generator's changes a hint.
    return {.hands = {Cards("2AAKQQJT988765543"), Cards("w2KKJJT9776644333"), Cards("W22AAQJTT98876554")},
            .bottom = Cards("K9Q")};
}

CardList Sorted(CardList cards) {
    std::ranges::sort(cards);
    return cards;
}

/// The texts of the labels under a node, run together.
std::string TextsUnder(const engine::Node& node) {
    std::string text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) text = label->getString();
    for (const engine::Node* child : node.getChildren()) text += " " + TextsUnder(*child);
    return text;
}

/// The cards of a play request.
CardList CardsOf(const standin::Logged& request) {
    net::kfBnetPacket packet = request.Open();
    CardList cards(packet.ReadByte());
    for (Card& card : cards) card = packet.ReadByte();
    return cards;
}

}  // namespace

class Hands : public ScenarioTest {
protected:
    void SetUp() override {
        LogIn();
        m_coinsBefore = Server().Player()->coins;
    }

    /// The texts of the result board's row of that player.
    std::string RowOf(const std::string& nickname) const {
        for (int row = 1; row <= kSeatCount; ++row) {
            for (engine::Node* node : FindAll("UserResultBoard/GameUserHeader" + std::to_string(row))) {
                const std::string texts = TextsUnder(*node);
                if (texts.find(nickname) != std::string::npos) return texts;
            }
        }
        return {};
    }

    /// The result board is up, and its rows and the player's balance agree with the server.
    void ExpectSettledAsTheServer() {
        WaitFor("UserResultBoard", 300s);
        Settle();

        const standin::Table& table = *Server().PlayerTable();
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const standin::Seat& sitter = table.GetSeat(seat);
            EXPECT_THAT(RowOf(sitter.profile->nickname), testing::HasSubstr(std::to_string(sitter.winnings)));
        }
        const std::int64_t coins = Server().Player()->coins;
        EXPECT_NE(coins, m_coinsBefore);
        EXPECT_EQ(CLandlordMain::instance()->GetPlayerbyUserId(Server().Player()->id)->GetUserMoney(), coins);
    }

    /// The client's hand is the referee's.
    void ExpectTheHandOfTheServer(const TablePlayer& player) const {
        EXPECT_EQ(Sorted(TablePlayer::HandOnScreen()), Sorted(player.TrueHand()));
    }

    std::int64_t m_coinsBefore = 0;
};

TEST_F(Hands, ALandlordByScoreWinsInSpringAndTheBoardShowsTheServersFigures) {
    TablePlayer player(*this);
    player.BecomeLandlord(SpringForTheLandlord());
    EXPECT_TRUE(Heard("score3"));

    player.Play("333444555666");
    EXPECT_TRUE(Heard("feiji"));
    player.Play("789TJQKA");
    WaitFor("AnimSpringNode");
    ExpectSettledAsTheServer();
    EXPECT_THAT(TextOf("UserResultBoard"), testing::HasSubstr(LocalizedIt("str_game_result_chuntianbeishu") + "2"));
}

// The play time is the server's count and the clock since it came. The table once added each hand's length to it
// again, and the time since the login besides, and the profile kept that after the table was left.
TEST_F(Hands, ThePlayTimeIsCountedOnceHoweverManyHandsArePlayed) {
    Wait(3min);
    TablePlayer player(*this);
    for (int hand = 0; hand < 2; ++hand) {
        player.BecomeLandlord(SpringForTheLandlord());
        player.Play("333444555666");
        player.Play("789TJQKA");
        WaitFor("UserResultBoard", 60s);
        Tap("UserResultBoard/CloseBtn");
        Wait(1s);
    }
    const auto expectServersCount = [this](int shown) {
        Settle();
        const int counted = Server().Player()->onlineSeconds;
        EXPECT_GE(shown, counted);
        EXPECT_LT(shown, counted + 60) << "the server counts each minute";
    };
    // The own card at the table.
    Tap("HeadBtn1");
    WaitFor(CMasterUserInfo::kName);
    const int played = g_MyUserData->OnlineSecondsNow();
    EXPECT_THAT(TextOf("OnlineTimeLabel_Define"),
                testing::AnyOf(SecondsToVisitualF(played), SecondsToVisitualF(played + 1)));
    expectServersCount(played);
    PressBack();
    Wait(1s);

    Tap("ExitBtn");
    WaitForScene(SceneType::kGameHall);
    expectServersCount(g_MyUserData->OnlineSecondsNow());
}

TEST_F(Hands, APlayerWhoLeavesBeforeTheResultBoardOpensFindsNoneLater) {
    TablePlayer player(*this);
    player.BecomeLandlord(SpringForTheLandlord());
    player.Play("333444555666");
    player.Play("789TJQKA");
    WaitFor("AnimSpringNode");
    Tap("ExitBtn");
    WaitForScene(SceneType::kGameHall);
    Wait(5s);
    ASSERT_NE(l_room, nullptr);
    EXPECT_EQ(l_room->getChildByName("UserResultBoard"), nullptr);
}

TEST_F(Hands, AFarmerByGrabbingTakesTheHintsToTheEnd) {
    TablePlayer player(*this);
    auto script = OrdinaryHand();
    script.firstBidder = 1;
    script.robotBids = {1, 0};
    player.Deal(script, kGrabbingLevel);
    WaitFor("RableLable");
    Tap("NotRableLable");

    // Every hint is in the hand, legal, and accepted by the referee, up to the end of the hand.
    for (;;) {
        WaitUntil([&] { return IsShown("UserResultBoard") || IsShown("OutCardBtn1"); }, "a turn or the result", 120s);
        if (IsShown("UserResultBoard")) break;
        player.WaitForTurn();
        ExpectTheHandOfTheServer(player);
        const std::size_t held = TablePlayer::HandOnScreen().size();
        Tap("GetTipBtn1");
        const CardList raised = TablePlayer::CardsAt(kOwnSeat).m_selectedCards;
        if (raised.empty()) {
            // With no answer, the hint has passed for the player.
            WaitUntilGone("OutCardBtn1");
            continue;
        }
        Tap("OutCardBtn1");
        WaitUntil([&] { return TablePlayer::HandOnScreen().size() == held - raised.size(); }, "the hinted play");
    }
    ExpectSettledAsTheServer();
}

TEST_F(Hands, ASlideRaisesARunAndADragUpwardsPlaysIt) {
    TablePlayer player(*this);
    player.BecomeLandlord({.hands = {Cards("3456789 QQ")}, .robotPlays = {{}, {}}});
    player.WaitForTurn();
    const CardList run = player.Held("3456789");

    Drag(player.PlaceOf(run.front()), player.PlaceOf(run.back()));
    Wait(0.5s);
    EXPECT_EQ(Sorted(TablePlayer::CardsAt(kOwnSeat).m_selectedCards), Sorted(run));

    const engine::Vec2 from = player.PlaceOf(run[3]);
    Drag(from, from + engine::Vec2(0, 260), 0.5s);
    WaitUntil([&] { return !Requests(Request::kPlay).empty(); }, "the play");
    EXPECT_EQ(Sorted(CardsOf(LastRequest(Request::kPlay))), Sorted(run));
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 13; }, "the straight to leave the hand");
    EXPECT_TRUE(Heard("shunzi"));
}

TEST_F(Hands, TwoQuickTapsLowerTheHandOnlyWhenBothLandInOnePlace) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    const CardList hand = TablePlayer::HandOnScreen();
    const auto raised = [] { return TablePlayer::CardsAt(kOwnSeat).m_selectedCards; };
    const auto tapTwice = [&](engine::Vec2 first, engine::Vec2 second) {
        Tap(first);
        Wait(0.1s);
        Tap(second);
        Wait(0.5s);
    };
    const engine::Vec2 offTheCards{200, 420};

    tapTwice(player.PlaceOf(hand[0]), player.PlaceOf(hand[1]));
    EXPECT_THAT(raised(), testing::UnorderedElementsAre(hand[0], hand[1]));
    tapTwice(player.PlaceOf(hand[2]), offTheCards);
    EXPECT_THAT(raised(), testing::UnorderedElementsAre(hand[0], hand[1], hand[2]));
    tapTwice(offTheCards, offTheCards);
    EXPECT_THAT(raised(), IsEmpty());

    tapTwice(player.PlaceOf(hand[3]), player.PlaceOf(hand[4]));
    tapTwice(player.PlaceOf(hand[5]), player.PlaceOf(hand[5]));
    EXPECT_THAT(raised(), testing::Not(testing::Contains(hand[3])));
}

TEST_F(Hands, AnIllegalPlayStaysInTheHandAndIsNotSent) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    const std::size_t held = TablePlayer::HandOnScreen().size();
    player.Play("2A");
    WaitFor("PassTip");
    EXPECT_THAT(Requests(Request::kPlay), IsEmpty());
    EXPECT_THAT(TablePlayer::HandOnScreen(), SizeIs(held));
    EXPECT_THAT(TablePlayer::CardsAt(kOwnSeat).m_selectedCards, IsEmpty());
    EXPECT_TRUE(IsShown("OutCardBtn1"));

    // The turn is still the player's.
    player.Play("2");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == held - 1; }, "the single two");
}

// Against a single ace only the two answers. The cycle lowers the cards after its last hint, but a double tap on the
// hint never lands there, whether its presses count as one or as two: each leaves the two raised. A slow press then
// lowers them. And a play of nothing says so.
TEST_F(Hands, TheHintLeavesAPlayRaisedAndAPlayOfNothingSaysSo) {
    auto script = OrdinaryHand();
    script.robotPlays = {{}, Cards("A")};
    TablePlayer player(*this);
    player.BecomeLandlord(script);
    player.Play("3");
    player.WaitForTurn();
    const CardList two = player.Held("2");
    const auto raised = [] { return TablePlayer::CardsAt(kOwnSeat).m_selectedCards; };
    for (int framesApart = 0; framesApart <= 6; ++framesApart) {
        SCOPED_TRACE(framesApart);
        DoubleTap("GetTipBtn1", framesApart);
        EXPECT_EQ(raised(), two);
        Wait(1s);
        Tap("GetTipBtn1");
        EXPECT_THAT(raised(), IsEmpty()) << "a slow press after the last hint still ends the cycle";
        Wait(1s);
    }

    Tap("OutCardBtn1");
    EXPECT_EQ(Tips().back(), "请选择要出的牌");
    EXPECT_THAT(Requests(Request::kPlay), SizeIs(1));
    EXPECT_TRUE(IsShown("OutCardBtn1"));
}

// Two presses of the hint closer than a person presses on purpose are one double click, which moves one hint; slower
// presses go on along the cycle. What each should raise is asked of a copy of the table's hints as they stood.
TEST_F(Hands, ADoubleClickOnTheHintMovesOneHint) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    player.WaitForTurn();
    const auto raised = [] { return Sorted(TablePlayer::CardsAt(kOwnSeat).m_selectedCards); };
    const auto hintsAfter = [](int presses) {
        CRoom hints = *CLandlordMain::instance()->GetRoom();
        CardList hand = CCardManager::SpriteLinkCardToArrary(TablePlayer::CardsAt(kOwnSeat).m_handCards);
        CGameLogic::SortCardList(hand);
        std::optional<CardBuffer> hint;
        for (int press = 0; press < presses; ++press) hint = hints.TipOutCard(hand);
        return hint ? Sorted(CardList(hint->begin(), hint->end())) : CardList{};
    };
    // 33 to 100 ms apart, then 133 to 200 ms.
    for (int framesApart = 1; framesApart <= 6; ++framesApart) {
        SCOPED_TRACE(framesApart);
        const CardList expected = hintsAfter(framesApart <= 3 ? 1 : 2);
        ASSERT_FALSE(expected.empty());
        DoubleTap("GetTipBtn1", framesApart);
        EXPECT_EQ(raised(), expected);
        Wait(1s);
    }
}

TEST_F(Hands, APlayTooSoonAfterTheLastStaysRaisedToBeTriedAgain) {
    standin::Pace& pace = Server().GetLobby().pace;
    pace.robotPlay = pace.robotPondering = 0ms;
    TablePlayer player(*this);
    player.BecomeLandlord({.hands = {Cards("3 4 QQ")}, .robotPlays = {{}, {}}});
    player.Play("3");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 19; }, "the three to leave the hand");

    // Both robots have passed at once, and the client may send the next play only 3 s after the last.
    WaitFor("OutCardBtn1");
    const CardList four = player.Held("4");
    player.Raise(four);
    Tap("OutCardBtn1");
    Settle();
    EXPECT_THAT(Requests(Request::kPlay), SizeIs(1));
    EXPECT_THAT(TablePlayer::HandOnScreen(), SizeIs(19));
    EXPECT_EQ(TablePlayer::CardsAt(kOwnSeat).m_selectedCards, four);
    EXPECT_TRUE(IsShown("OutCardBtn1"));

    Wait(3s);
    Tap("OutCardBtn1");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 18; }, "the four to leave the hand");
    EXPECT_EQ(CardsOf(LastRequest(Request::kPlay)), four);
}

TEST_F(Hands, ABombShakesTheTableAndDoublesTheStakes) {
    TablePlayer player(*this);
    player.BecomeLandlord(
        {.hands = {Cards("8888 33344455 9TJQK")}, .bottom = Cards("A22"), .robotPlays = {{}, {}, {}, {}, {}, {}}});
    player.Play("8888");
    WaitFor("DiLieLogo");
    EXPECT_TRUE(Heard("zhadan"));
    player.Play("33344455");
    EXPECT_FALSE(Heard("baojing"));
    // The own play is announced before the server counts it: two cards are left after it.
    player.Play("9TJQKA");
    EXPECT_TRUE(Heard("baojing2"));
    player.Play("22");
    ExpectSettledAsTheServer();
    EXPECT_THAT(TextOf("UserResultBoard"), testing::HasSubstr(LocalizedIt("str_game_result_zhadanbeishu") + "2"));
}

TEST_F(Hands, ABombThatEndsTheHandLeavesNothingToShakeOnceThePlayerHasLeft) {
    TablePlayer player(*this);
    player.BecomeLandlord(
        {.hands = {Cards("333444555 6789TJQ K")}, .bottom = Cards("KKK"), .robotPlays = {{}, {}, {}, {}}});
    player.Play("333444555");
    player.Play("6789TJQ");
    player.Play("KKKK");
    WaitFor("AnimSpringNode");
    // Out before the blast: the table's pictures go with it, and a blast that came for them later would miss them.
    Tap("ExitBtn");
    WaitForScene(SceneType::kGameHall);
    Wait(5s);
}

TEST_F(Hands, AutoPlayFinishesTheHandForThePlayer) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    player.WaitForTurn();
    Tap("MenuBtn");
    Tap("TuoGuanBtn");
    WaitUntil([&] { return !Requests(Request::kAutoPlay).empty(); }, "auto-play");
    ExpectSettledAsTheServer();
    EXPECT_THAT(Requests(Request::kPlay), IsEmpty());
}

// On auto-play the server passes for the player. The word that the player cannot beat the table once showed all the
// same, hidden by the button that ends auto-play but for its dark-red plate.
TEST_F(Hands, AutoPlaySaysNothingOfAPlayThatThePlayerCannotBeat) {
    TablePlayer player(*this);
    player.Deal({.hands = {{{}, Cards("wW 3")}}, .firstBidder = 1, .robotBids = {3}, .robotPlays = {Cards("wW")}});
    Tap("MenuBtn");
    Tap("TuoGuanBtn");
    WaitFor("CancleAIBtn");
    bool warned = false;
    WaitUntil(
        [&] {
            warned = warned || IsShown("PassTip");
            CLandlordMain& table = *CLandlordMain::instance();
            return table.GetRoom()->m_lastOutUserId == table.GetHostPlayer()->m_userId;
        },
        "the pass made for the player", 60s);
    for (int frame = 0; frame < Scenario::kFramesPerSecond; ++frame) {
        warned = warned || IsShown("PassTip");
        Step();
    }
    EXPECT_FALSE(warned);
}

TEST_F(Hands, AnIdlePlayerIsPlayedForWhenTheClockRunsOut) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    player.WaitForTurn();
    const std::size_t held = TablePlayer::HandOnScreen().size();
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() < held; }, "the server's play for the player", 60s);
    EXPECT_THAT(Requests(Request::kPlay), IsEmpty());
    ExpectTheHandOfTheServer(player);
    player.FinishHand();
    ExpectSettledAsTheServer();
}

TEST_F(Hands, AWildCardStandsInForTheMissingCard) {
    TablePlayer player(*this);
    player.BecomeLandlord({.hands = {Cards("3457 7 QQ")}, .wildFace = 7, .robotPlays = {{}, {}}});
    player.Play("34577");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 15; }, "the straight with a wild card");
    Settle();
    ExpectTheHandOfTheServer(player);
    player.FinishHand();
    ExpectSettledAsTheServer();
}

// A wild room never showed its wild face: the player could not tell which cards of their own were wild, while the
// hint already played them as wild.
TEST_F(Hands, TheWildFaceIsMarkedInTheOwnHandAndNamedUnderThePanelOnceItIsKnown) {
    const auto marked = [] {
        CardList wild;
        for (const CardSprite* card : TablePlayer::CardsAt(kOwnSeat).m_handCards) {
            const engine::Node* front = card->getChildByTag(CardSprite::kFrontFace);
            const auto* picture = front ? front->getChildByTag<engine::Sprite>(CardSprite::kMainPicture) : nullptr;
            if (picture && picture->getSpriteFrame().name == "laiziLogo.png") wild.push_back(card->GetCardValue());
        }
        return Sorted(wild);
    };
    TablePlayer player(*this);
    Server().Wire().Withhold(Reply::kWildCards);
    player.BecomeLandlord({.hands = {Cards("3457 7 QQ")}, .wildFace = 7, .robotPlays = {{}, {}}});
    Settle();
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_FALSE(IsShown("LaiziTag"));

    Server().Wire().Release(Reply::kWildCards);
    Settle();
    EXPECT_EQ(marked(), Sorted(player.Held("77")));
    EXPECT_EQ(TextOf("LaiziTag"), "癞子 7");
    // A match's line beneath the panel keeps clear of the face.
    Push(Message(Reply::kRoomMatchInfo).Int(12).Int(539), Channel::kRoom);
    EXPECT_TRUE(ShowsText("排名: 12"));
    EXPECT_FALSE(Get("BiSaiInfo")->getWorldBoundingBox().intersects(Get("LaiziTag")->getWorldBoundingBox()));
    // Sorting keeps the marks on their cards.
    Tap("SortCardBtn");
    Wait(1s);
    EXPECT_EQ(marked(), Sorted(player.Held("77")));

    player.Play("34577");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 15; }, "the straight with a wild card");
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_TRUE(IsShown("LaiziTag"));
    player.FinishHand();
    ExpectSettledAsTheServer();
    EXPECT_FALSE(IsShown("LaiziTag"));
}

TEST_F(Hands, AWildLandlordLeadsWhetherTheWildFaceComesBeforeTheBottomCardsOrAfter) {
    TablePlayer player(*this);
    // The stand-in names the face after the bottom cards; held back, they come after it.
    player.BecomeLandlord({.hands = {Cards("3457 7 QQ")}, .wildFace = 7, .robotPlays = {{}, {}}});
    player.Play("34577");
    player.FinishHand();
    ExpectSettledAsTheServer();

    Server().ScriptHand({.hands = {Cards("3457 7 QQ")}, .firstBidder = 0, .wildFace = 7, .robotPlays = {{}, {}}});
    Tap("ContinueGameBtn");
    Server().Wire().Withhold(Reply::kLandlordKnown);
    Tap("JiaoFen3");
    Settle();
    ASSERT_TRUE(CLandlordMain::instance()->GetRoom()->m_laiziMode);
    Server().Wire().Release(Reply::kLandlordKnown);
    player.Play("34577");
    WaitUntil([&] { return TablePlayer::HandOnScreen().size() == 15; }, "the straight with a wild card");
    player.FinishHand();
    ExpectSettledAsTheServer();
}

TEST_F(Hands, AnEchoOfTheLastPlayThatComesAfterTheResultLeavesTheNextHandPlayable) {
    TablePlayer player(*this);
    player.BecomeLandlord(SpringForTheLandlord());
    player.Play("333444555666");
    Server().Wire().Withhold(Reply::kPlay);
    player.Play("789TJQKA");
    WaitFor("UserResultBoard", 60s);
    Server().Wire().Release(Reply::kPlay);
    Settle();

    standin::HandScript next = OrdinaryHand();
    next.firstBidder = 0;
    Server().ScriptHand(next);
    Tap("ContinueGameBtn");
    Tap("JiaoFen3");
    ForgetHistory();
    player.Play("3");
    EXPECT_THAT(Requests(Request::kPlay), SizeIs(1));
    ExpectTheHandOfTheServer(player);
    player.FinishHand();
    ExpectSettledAsTheServer();
}

TEST_F(Hands, APlayThatStaysUnansweredRebuildsTheTable) {
    TablePlayer player(*this);
    player.BecomeLandlord(OrdinaryHand());
    Server().Wire().Withhold(Reply::kPlay);
    player.Play("3");
    Wait(7s);
    Server().Wire().Release(Reply::kPlay);
    WaitFor("OutCardBtn1", 60s);
    ExpectTheHandOfTheServer(player);
    player.FinishHand();
    ExpectSettledAsTheServer();
}

/// The room's connection is cut in a phase of the hand; the client comes back to the same table and finishes it.
class CutInPhase : public Hands, public testing::WithParamInterface<const char*> {};

TEST_P(CutInPhase, TheTableIsRebuiltAndTheHandFinished) {
    TablePlayer player(*this);
    auto script = OrdinaryHand();
    script.firstBidder = 0;
    player.Deal(script);
    const std::string phase = GetParam();
    if (phase != "bidding") {
        Tap("JiaoFen3");
        player.WaitForTurn();
    }
    if (phase == "after a play") player.Play("3");

    Server().Cut(Channel::kRoom);
    Wait(1s);
    WaitUntil([&] { return IsShown("OutCardBtn1") || IsShown("JiaoFen3") || IsShown("UserResultBoard"); },
              "the rebuilt table", 60s);
    if (phase != "bidding" || !IsShown("JiaoFen3")) ExpectTheHandOfTheServer(player);
    player.FinishHand();
    ExpectSettledAsTheServer();
}

INSTANTIATE_TEST_SUITE_P(Room, CutInPhase, testing::Values("bidding", "the first play", "after a play"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(Hands, APassThatComesAfterItsHandBringsBackNoPlayButtons) {
    TablePlayer player(*this);
    player.BecomeLandlord(SpringForTheLandlord());
    player.Play("333444555666");
    player.Play("789TJQKA");
    ExpectSettledAsTheServer();

    // A pass of the hand just ended, by the seat before the player's, which names the player to move.
    const standin::Table& table = *Server().PlayerTable();
    const int passer = table.GetSeat((table.FirstSeat() + kSeatCount - 1) % kSeatCount).profile->id;
    const Message latePass = Message(Reply::kPass).Int(0).Int(passer).Int(table.PlayerId());
    Push(latePass, Channel::kRoom);
    EXPECT_FALSE(IsShown("OutCardBtn1"));

    // During the next bidding it can only mean a missed start, and the table is fetched anew.
    Server().ScriptHand({.firstBidder = 0});
    Tap("ContinueGameBtn");
    WaitFor("JiaoFenBtnStatus1");
    const std::size_t logins = Server().Wire().Received(Request::kRoomLogin).size();
    Push(latePass, Channel::kRoom);
    EXPECT_FALSE(IsShown("OutCardBtn1"));
    // The buttons of before the fetch take no bid; those of the fetched table do.
    WaitUntil([&] { return Server().Wire().Received(Request::kRoomLogin).size() > logins; }, "the table fetched anew");
    Settle();
    WaitFor("JiaoFenBtnStatus1");
    Tap("JiaoFen3");
    player.WaitForTurn();
    player.Raise({TablePlayer::HandOnScreen().front()});
    Tap("OutCardBtn1");
    Settle();
    EXPECT_THAT(Server().Wire().Refusals(), IsEmpty());
}

TEST_F(Hands, TheAmountsWonAndLostRiseBesideTheCardsLeftAndNotOverThem) {
    TablePlayer player(*this);
    // The right-hand seat leads and wins; the player and the left-hand seat keep their cards.
    player.BecomeFarmer({.hands = {{{}, Cards("333444555666 789TJ")}},
                         .bottom = Cards("QKA"),
                         .robotPlays = {Cards("333444555666"), {}, Cards("789TJQKA")}});
    player.Pass();
    WaitFor("MoneyChange1");
    const auto boxOf = [](const CardSprite* card) {
        const engine::Rect face = card->getBoundingBox();
        return engine::Rect::between(
            card->convertToWorldSpace(face.origin),
            card->convertToWorldSpace(face.origin + engine::Vec2(face.size.width, face.size.height)));
    };
    for (const Seconds moment : {0.1s, 1.7s}) {
        Wait(moment);
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const auto* amount = Get<CAddMoney>("MoneyChange" + std::to_string(seat));
            const engine::Size size = amount->GetSize();
            const engine::Rect shown = engine::Rect::between(
                amount->convertToWorldSpace({}), amount->convertToWorldSpace({size.width, size.height * 0.8F}));
            const CCardManager& cards = TablePlayer::CardsAt(seat);
            for (const auto* row : {&cards.m_handCards, &cards.m_outCards}) {
                for (const CardSprite* card : *row) {
                    EXPECT_FALSE(shown.intersects(boxOf(card)))
                        << "seat " << seat << " after " << moment.count() << " s";
                }
            }
        }
    }
}

TEST_F(Hands, TheTopBarOfTheNextTableShowsNoBottomCardsAndTheFirstMultiplier) {
    const auto multiplier = [this] { return Get<CCoinNode>("DiPaiBeiShu")->GetText(); };
    TablePlayer player(*this);
    player.BecomeLandlord(SpringForTheLandlord());
    player.Play("333444555666");
    player.Play("789TJQKA");
    ExpectSettledAsTheServer();
    ASSERT_TRUE(IsShown("BackCard0"));
    EXPECT_NE(multiplier(), "1");

    Tap("UserResultBoard/CloseBtn");
    Tap("ChangeBtn1");
    WaitUntil([this] { return !IsShown("BackCard0"); }, "the next table");
    Settle();
    EXPECT_EQ(multiplier(), "1");
    EXPECT_FALSE(IsShown("BackCard0"));
}

TEST_F(Hands, AfterWatchingAMasterThePlayersOwnRecordIsIntactAndTheNextTableDeals) {
    CLandlordPlayer& me = *CLandlordMain::instance()->GetHostPlayer();
    const std::string name = me.m_nickName;
    const int coins = me.GetUserMoney();
    ASSERT_EQ(coins, Server().Player()->coins);
    TablePlayer player(*this);
    player.Watch();
    WaitUntil([] { return !TablePlayer::PlayOnScreen(1).empty(); }, "a play of the master's table", 120s);
    Tap("ExitBtn");
    Settle();

    EXPECT_EQ(me.m_nickName, name);
    EXPECT_EQ(me.GetUserMoney(), coins);
    Server().ScriptHand(OrdinaryHand());
    Tap("QuickStartBtn");
    WaitFor("BackCard0");
    Settle();
    ExpectTheHandOfTheServer(player);
    EXPECT_EQ(me.GetUserMoney(), Server().Player()->coins);
}
