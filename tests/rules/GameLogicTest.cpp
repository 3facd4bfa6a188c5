/*
 * Checks the card rules on small hands: sorting, removal, shuffling with planted bombs, and the
 * reading of wild cards. A card is one byte with the suit in the high four bits and the face in
 * the low four, so 0x35 is the five of the highest plain suit. Hands written as text go through
 * Cards(), which hands out suits from the lowest up, and face 9 is the wild one in all the wild
 * card tests.
 */
#include "rules/GameLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "rules/CardText.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(CardOrder, RanksByLogicValueThenSuit) {
    CardList cards = {0x03, 0x4F, 0x21, 0x11, 0x32, 0x4E, 0x0D, 0x31};
    CardList ascending = cards;
    CGameLogic::SortCardList(cards);
    // Faces 1 and 2, the ace and the two, rank above the king, 0x0D, and the jokers 0x4F and 0x4E
    // above all. The three aces follow each other by suit, 0x31, 0x21, 0x11.
    EXPECT_THAT(cards, ElementsAre(0x4F, 0x4E, 0x32, 0x31, 0x21, 0x11, 0x0D, 0x03));

    // The count also cuts the list: only the first four cards, 0x03, 0x4F, 0x21 and 0x11, are
    // sorted, and the rest are dropped. The count of 200 below exceeds the size and so keeps all
    // four.
    CGameLogic::SortCardVList_LR(ascending, 4);
    EXPECT_THAT(ascending, ElementsAre(0x03, 0x11, 0x21, 0x4F));
    CGameLogic::SortCardVList(ascending, 200);
    EXPECT_THAT(ascending, ElementsAre(0x4F, 0x21, 0x11, 0x03));
}

TEST(CardOrder, RegroupsByOccurrence) {
    CardList cards = Cards("W2KK9995555 33");
    CGameLogic::LargeToSmallCardSort(cards);
    // Larger groups come first, and groups of equal size go by rank: four fives, three nines, the
    // kings before the threes, then the big joker before the two.
    EXPECT_EQ(CardText(cards), "5555999KK33W2");
}

TEST(CardOrder, RemovesAllOrNothing) {
    CardList cards = {0x05, 0x15, 0x06, 0x07};
    // Two copies of 0x05 are asked for and only one is there, so the call fails and the hand stays
    // whole.
    EXPECT_FALSE(CGameLogic::RemoveCard(CardList{0x05, 0x05}, cards));
    EXPECT_THAT(cards, ElementsAre(0x05, 0x15, 0x06, 0x07));
    EXPECT_TRUE(CGameLogic::RemoveCard(CardList{0x06, 0x05}, cards));
    // The list keeps its size. The cards that remain move to the front, and the last two places
    // hold leftovers, so a caller must cut off as many cards as it removed.
    EXPECT_THAT(cards, ElementsAre(0x15, 0x07, 0x06, 0x07));

    CardList tooMany(21, 0x05);
    // A list of 21 cards is refused even though it holds the card.
    EXPECT_FALSE(CGameLogic::RemoveCard(CardList{0x05}, tooMany));
}

TEST(Shuffles, KeepTheDeckAndLayTheBombsTogether) {
    CGameLogic* logic = CGameLogic::GetInstance();
    std::srand(1);
    for (int round = 0; round < 20; ++round) {
        for (const int bombs : {-1, 0, 1, 3, 5, 6}) {
            std::array<Card, kDeckSize> deal{};
            logic->ShuffleMakeBomb(deal, bombs);
            ASSERT_THAT(deal, UnorderedElementsAreArray(CGameLogic::m_bCardListData));
            ASSERT_NE(deal, CGameLogic::m_bCardListData);

            int found = 0;
            // These are the starts of the groups of four in three runs of 17 cards, which begin at
            // 0, 17 and 34. The last card of each run, such as 16, belongs to no group and is not
            // looked at.
            for (const int slot : {0, 4, 8, 12, 17, 21, 25, 29, 34, 38, 42, 46}) {
                const auto sameFace = std::count_if(&deal[slot], &deal[slot + 4],
                                                    [&](Card card) { return CardFace(card) == CardFace(deal[slot]); });
                // The two jokers at the start of a group, the small one first, count as a bomb
                // too.
                found += sameFace == 4 || (deal[slot] == kSmallJoker && deal[slot + 1] == kBigJoker);
            }
            // Only a lower bound, since chance can lay further bombs. For -1 and 6 it demands
            // nothing, and the checks on the deck above are what counts.
            EXPECT_GE(found, bombs <= 5 ? bombs : 0);
        }
    }
}

TEST(Shuffles, PickAWildCardOrGiveUp) {
    CGameLogic* logic = CGameLogic::GetInstance();
    // Jokers are never picked, so the 7 is the only candidate; without a candidate the answer is
    // 0.
    EXPECT_EQ(logic->RandLaiziCard(Cards("wW7")), 0x07);
    EXPECT_EQ(logic->RandLaiziCard(Cards("wW")), 0);
    EXPECT_EQ(logic->RandLaiziCard({}), 0);
}

TEST(WildCards, BestReading) {
    const struct {
        const char* play;
        CardType type;
        const char* shown;
        CardList substitutes;
    } kCases[] = {
        {"59", CardType::kPair, "55", {0x35, 0xFF, 0xFF, 0xFF}},
        {"9", CardType::kSingle, "9", {}},
        {"545", CardType::kInvalid, "545", {}},
        {"5559", CardType::kSoftBomb, "5555", {0x35, 0xFF, 0xFF, 0xFF}},
        {"w9", CardType::kSoftRocket, "wW", {0x4F}},
        {"9W", CardType::kSoftRocket, "wW", {0x4E}},
        {"34569", CardType::kStraight, "34567", {0x37, 0xFF, 0xFF, 0xFF}},
        {"45679", CardType::kStraight, "45678", {0x38, 0xFF, 0xFF, 0xFF}},
        {"99", CardType::kPair, "22", {0x32, 0x32, 0xFF, 0xFF}},
        {"56799", CardType::kStraight, "56789", {0x38, 0x39, 0xFF, 0xFF}},
        {"999", CardType::kThree, "222", {0x32, 0x32, 0x32, 0xFF}},
        {"9999", CardType::kSoftBomb, "2222", {0x32, 0x32, 0x32, 0x32}},
        {"333944", CardType::kFourWithTwo, "333344", {0x33, 0xFF, 0xFF, 0xFF}},
        {"395", CardType::kInvalid, "3W5", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    // The wild card takes the value that gives the best pattern: in 45679 it becomes 8 and not 3,
    // and two nines alone become twos. Unused places in the substitutes are 0xFF. In 395 no
    // reading fits, so the nine itself turns into 0xFF, whose face 15 prints as W.
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.play);
        CardList cards = Cards(expected.play);
        WildReading reading;
        EXPECT_EQ(CGameLogic::GetMtiMagicCardType(cards, 9, reading), expected.type);
        EXPECT_EQ(CardText(reading.cards), expected.shown);
        EXPECT_EQ(reading.substitutes, expected.substitutes);
        // A wild card that was tried counts as used even when no pattern came of it, as in 395. A
        // lone nine plays as itself and does not count.
        EXPECT_EQ(reading.used, !expected.substitutes.empty());
    }
}

TEST(WildCards, Beating) {
    const struct {
        const char* play;
        const char* old;
        bool oldWild;
        const char* answer;  // Null when the play loses.
    } kCases[] = {
        {"59", "44", false, "55"},          {"59", "66", false, nullptr},       {"99", "44", false, "22"},
        {"99", "22", false, nullptr},       {"5559", "77", false, "5555"},      {"5559", "3333", true, "5555"},
        {"5559", "3333", false, nullptr},   {"5559", "6666", true, nullptr},    {"w9", "2222", false, "wW"},
        {"w9", "wW", false, nullptr},       {"w9", "wW", true, nullptr},        {"wW", "wW", true, "wW"},
        {"34569", "34567", false, nullptr}, {"45679", "34567", false, "45678"}, {"555966", "333444", false, "555666"},
        {"3333", "5555", true, "3333"},     {"3333", "5555", false, nullptr},   {"9", "T", false, nullptr},
    };
    // The flag tells whether the old play was made with wild cards, which decides between bombs:
    // 5559 beats a soft 3333 but not a natural one, and a natural 3333 beats even a soft 5555. The
    // old pattern also steers the reading: on 333444 the nine in 555966 becomes a third six.
    for (const auto& expected : kCases) {
        SCOPED_TRACE(std::string(expected.play) + " on " + expected.old);
        CardList cards = Cards(expected.play);
        CardList old = Cards(expected.old);
        WildReading reading;
        EXPECT_EQ(CGameLogic::LaiziCompareCard(cards, old, 9, expected.oldWild, reading), expected.answer != nullptr);
        if (expected.answer) {
            EXPECT_EQ(CardText(reading.cards), expected.answer);
        }
    }
}

TEST(WildCards, OneSubstituteAndItsRecovery) {
    Card best = 0;
    EXPECT_EQ(CGameLogic::GetMagicCardType(Cards("5955"), best, 9), CardType::kSoftBomb);
    EXPECT_EQ(best, 0x35);
    // This hand holds no nine, and it is the king that gives way: 8 completes the straight 45678.
    EXPECT_EQ(CGameLogic::GetMagicCardType(Cards("K4567"), best, 9), CardType::kStraight);
    EXPECT_EQ(best, 0x38);

    CardList substitutes;
    // Both calls share one list. The first finds 0x35 where the wild 0x09 was laid and adds it;
    // the second meets 0x08, which is not wild, and must neither add to the list nor clear it.
    CGameLogic::GetLaiziCardValue(CardList{0x05, 0x35}, CardList{0x05, 0x09}, 9, substitutes);
    CGameLogic::GetLaiziCardValue(CardList{0x05, 0x35}, CardList{0x05, 0x08}, 9, substitutes);
    EXPECT_THAT(substitutes, ElementsAre(0x35));
}

// A play that comes as it was laid is shown with the server's substitutes in its wild cards' places.
TEST(WildCards, TheServersSubstitutesGoIntoTheLaidPlay) {
    const struct {
        CardList laid;
        CardList substitutes;
        CardList shown;
    } cases[] = {
        {{0x09, 0x05}, {0x35, kNoSubstitute, kNoSubstitute, kNoSubstitute}, {0x35, 0x05}},
        {{0x4E, 0x19}, {0x4F}, {0x4E, 0x4F}},  // A soft rocket.
        {{0x09, 0x03, 0x19, 0x04}, {0x33, 0x34}, {0x33, 0x03, 0x34, 0x04}},
        {{0x09}, {0x35}, {0x09}},                          // A wild card alone is itself.
        {{0x09, 0x19, 0x05}, {0x35}, {0x35, 0x19, 0x05}},  // One too few: the last stays itself.
        {{0x05, 0x15}, {}, {0x05, 0x15}},
    };
    for (const auto& [laid, substitutes, shown] : cases) {
        // Substitutes go to the wild cards from left to right, and the other cards keep their
        // places: 0x09, 0x03, 0x19, 0x04 with 0x33 and 0x34 becomes 0x33, 0x03, 0x34, 0x04.
        EXPECT_EQ(CGameLogic::PutSubstitutes(laid, 9, substitutes), shown) << testing::PrintToString(laid);
    }
}

}  // namespace
