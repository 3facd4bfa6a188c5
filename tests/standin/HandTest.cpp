/*
 * Checks the rules of a hand and the robot's choice of plays directly on Hand, without a server or
 * connections. Endgame sets up a hand that is already in play, and Lay makes the moves written as
 * card text for whichever seat has the turn. The tests then compare the winner, the multiplier or
 * the robot's play as text. Where cards are random, a fixed seed makes each run the same.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/CardText.h"
#include "standin/HandPlan.h"
#include "standin/HandScript.h"
#include "standin/Robot.h"

namespace standin {
namespace {

/// Seat 0 has bid 3 and holds exactly these cards.
Hand Endgame(std::string_view landlord, std::string_view next, std::string_view last, int wildFace = 0) {
    // The hands go to seats 0, 1 and 2 in the order of play. A bid of 3 is the highest, so it ends
    // the bidding at once: seat 0 leads, and the multiplier starts at 3.
    Hand hand({.hands = {Cards(landlord), Cards(next), Cards(last)}, .wildFace = wildFace}, BidMode::kCallScore);
    hand.Bid(3);
    return hand;
}

bool Lay(Hand& hand, std::string_view text) {
    // The text names faces alone, so the actual cards are picked from what the seat holds. An
    // empty text is a pass, and false means that the move was refused.
    CardList held = hand.Cards(hand.Turn());
    return text.empty() ? hand.Pass() : hand.Lay(TakeByFace(Cards(text), held));
}

TEST(Referee, Bidding) {
    constexpr BidMode kScore = BidMode::kCallScore;
    constexpr BidMode kGrab = BidMode::kGrab;
    // A landlord of -1 means that all declined. When calling a score, the multiplier is the
    // highest bid. When grabbing, the first call makes 3 and each grab doubles it: four bids of 1
    // give 3, 6, 12 and 24, and seat 0 gets the last word.
    const struct {
        BidMode mode;
        std::vector<int> bids;
        int landlord;
        int multiplier;
    } kCases[] = {
        {kScore, {3}, 0, 3},         {kScore, {1, 0, 2}, 2, 2},    {kScore, {0, 1, 0}, 1, 1},
        {kScore, {0, 0, 0}, -1, 1},  {kGrab, {1, 0, 0}, 0, 3},     {kGrab, {0, 0, 1}, 2, 3},
        {kGrab, {1, 1, 0, 0}, 1, 6}, {kGrab, {1, 1, 1, 1}, 0, 24}, {kGrab, {0, 1, 1, 1}, 1, 12},
        {kGrab, {0, 0, 0}, -1, 1},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(testing::PrintToString(expected.bids));
        Hand hand({.bottom = Cards("345")}, expected.mode);
        for (const int bid : expected.bids) ASSERT_TRUE(hand.Bid(bid));
        EXPECT_EQ(hand.GetStage(), expected.landlord < 0 ? Hand::Stage::kAllDeclined : Hand::Stage::kPlaying);
        EXPECT_EQ(hand.Landlord(), expected.landlord);
        EXPECT_EQ(hand.Multiplier(), expected.multiplier);
        if (expected.landlord >= 0) {
            EXPECT_EQ(CardText(hand.Cards(hand.Turn())), "543");
        }
    }
}

TEST(Referee, RefusesIllegalBids) {
    Hand hand({}, BidMode::kCallScore);
    EXPECT_FALSE(hand.Bid(4));
    EXPECT_TRUE(hand.Bid(2));
    EXPECT_FALSE(hand.Bid(2));
    EXPECT_FALSE(hand.Pass());

    // After two declines the third seat may not decline as well.
    Hand forced({.lastMustBid = true}, BidMode::kCallScore);
    EXPECT_TRUE(forced.Bid(0) && forced.Bid(0));
    EXPECT_FALSE(forced.Bid(0));
}

TEST(Referee, RefusesIllegalPlays) {
    Hand hand = Endgame("559", "44 6", "K");
    EXPECT_FALSE(hand.Pass()) << "the leader";
    EXPECT_FALSE(hand.Lay(Cards("K"))) << "somebody else's card";
    EXPECT_FALSE(hand.Lay({0x09, 0x09})) << "one card twice";
    EXPECT_FALSE(hand.Lay({}));
    EXPECT_FALSE(Lay(hand, "59"));
    EXPECT_TRUE(Lay(hand, "55"));
    EXPECT_FALSE(Lay(hand, "44"));
    EXPECT_FALSE(Lay(hand, "6"));
}

TEST(Referee, CountsBombsAndSprings) {
    // A bomb and a spring each double the 3 that was bid. In the first case 5555 is a bomb and the
    // others never lay a card, so 3 * 2 * 2 = 12. In the third the landlord lays just the one 3,
    // which is a spring for the other side. In the last the landlord has laid twice, so the jokers
    // alone double.
    const struct {
        std::vector<const char*> moves;
        bool landlordWins;
        int multiplier;
    } kCases[] = {
        {{"5555", "", "", "3"}, true, 3 * 2 * 2},
        {{"3", "4", "", "5555"}, true, 3 * 2},
        {{"3", "wW", "", "", "4"}, false, 3 * 2 * 2},
        {{"3", "4", "", "5", "wW"}, false, 3 * 2},
    };
    for (const auto& expected : kCases) {
        Hand hand = Endgame("3 5555", "4 wW", "67");
        for (const char* move : expected.moves) ASSERT_TRUE(Lay(hand, move)) << move;
        EXPECT_EQ(hand.HasWon(0), expected.landlordWins);
        EXPECT_EQ(hand.HasWon(2), !expected.landlordWins);
        EXPECT_EQ(hand.Multiplier(), expected.multiplier);
    }
}

// The moves in `before` decide whose turn it is: after 3 and A, seat 2 chooses against its ally's
// ace. An empty play means that the robot passes.
TEST(Robot, PlaysAsAPersonWould) {
    const struct {
        const char* why;
        std::array<const char*, 3> hands;
        std::vector<const char*> before;
        const char* play;
    } kCases[] = {
        {"leads the straight whole", {"34567 7 9 KK 2", "888JJJ", "TTTQQQ"}, {}, "76543"},
        {"gives the three its lowest loser", {"555 3 J Q 2", "888JJJ", "TTTQQQ"}, {}, "5553"},
        {"leads no single to a last card", {"3 99 J", "K", "TTTQQQ"}, {}, "99"},
        {"cashes its winner before its last loser", {"3 wW", "888JJJ", "TTTQQQ"}, {}, "Ww"},
        {"spares its straight", {"3 444 JJ QQ KK", "56789 K 33", "TTT"}, {"3"}, "K"},
        {"keeps its bomb early on", {"22 3456789TJQ", "8888 3 4 6 7", "TTT"}, {"22"}, ""},
        {"bombs a landlord about to win", {"22 3", "8888 3 4 6 7", "TTT"}, {"22"}, "8888"},
        {"leaves its ally's ace alone", {"3 4 5 7", "A 6 6 9", "2 8 T"}, {"3", "A"}, ""},
        {"blocks the landlord's last card", {"3 K", "4 6 6 9", "2 8 T"}, {"3", "4"}, "2"},
        {"feeds its ally's last card", {"3 4 4 6", "A 55 99 K", "T"}, {"3", "A", "", ""}, "5"},
    };
    for (const auto& expected : kCases) {
        Hand hand = Endgame(expected.hands[0], expected.hands[1], expected.hands[2]);
        for (const char* move : expected.before) ASSERT_TRUE(Lay(hand, move)) << expected.why;
        EXPECT_EQ(CardText(robot::ChoosePlay(hand)), expected.play) << expected.why;
    }
}

TEST(Robot, PlansOnlyLegalPlaysThatUseEachCardOnce) {
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        // A short deck makes planes, fours and overlapping sequences common.
        CardList cards = Cards("3333 4444 5555 6666 7777 8888 9999 2222 wW");
        std::ranges::shuffle(cards, random);
        CGameLogic::SortCardVList(cards, kMaxHandCards);

        std::string planned;
        for (const PlannedPlay& play : HandPlan::Of(cards).plays) {
            const CardList laid = play.From(cards);
            ASSERT_NE(PlayShape::Of(laid).type, CardType::kInvalid) << CardText(laid) << " of " << CardText(cards);
            planned += CardText(laid);
        }
        // Joined and sorted, the planned plays must give back the whole hand, so a card that is
        // left out or used twice shows up here.
        ASSERT_EQ(CardText(SortedCards(planned)), CardText(cards));
    }
}

TEST(Robot, CompletesAPairWithAWildCard) {
    Hand hand = Endgame("QQ 3", "K 9 4", "T", 9);
    ASSERT_TRUE(Lay(hand, "QQ"));
    // The 9 is wild and stands for a second king, yet it is still written as the 9 that was laid.
    EXPECT_EQ(CardText(robot::ChoosePlay(hand)), "K9");
}

TEST(Robot, BeatsAPlayerWhoAlwaysTakesTheFirstHint) {
    const auto firstHint = [](const Hand& hand) {
        CardList old = hand.ToBeat() ? hand.ToBeat()->shown : CardList{};
        // An empty list is a pass, so this player does not beat its own ally.
        if (hand.ToBeat() && hand.AreAllies(hand.Turn(), hand.ToBeat()->seat)) return CardList{};
        return CRoom::AutoOutCard(hand.Cards(hand.Turn()), old).value_or(CardBuffer{}).ToList();
    };

    // Each deal is played from both sides, so that equal players would win exactly half.
    constexpr int kDeals = 100;
    std::mt19937 random(1);
    int robotWins = 0;
    for (int round = 0; round < kDeals; ++round) {
        const Deal deal = DealCards({.firstBidder = 0}, 0, false, random);
        // With seat 0 the robot is the landlord; with seat 1 it plays both of the landlord's
        // opponents, since AreAllies picks the seats it plays for.
        for (const int robotSeat : {0, 1}) {
            Hand hand(deal, BidMode::kCallScore);
            hand.Bid(3);
            while (hand.GetStage() == Hand::Stage::kPlaying) {
                const CardList play =
                    hand.AreAllies(hand.Turn(), robotSeat) ? robot::ChoosePlay(hand) : firstHint(hand);
                ASSERT_TRUE(play.empty() ? hand.Pass() : hand.Lay(play));
            }
            robotWins += hand.HasWon(robotSeat);
        }
    }
    RecordProperty("robotWins", robotWins);
    // The bound is 400 / 3 in whole numbers, 133, so the robot must win at least 134 of the 200
    // hands.
    EXPECT_GT(robotWins, 2 * kDeals * 2 / 3);
}

}  // namespace
}  // namespace standin
