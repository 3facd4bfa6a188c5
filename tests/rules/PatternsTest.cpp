/*
 * Holds classification and comparison against the `LegalPlays` table, and pins the house rules,
 * the run analysis and the bottom-card types with written cases. The table is turned into cards by
 * `CardsOf`, and what `CGameLogic` says about them must equal the table's type or the result of
 * `Beats`. Both random tests use fixed seeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "rules/LegalPlays.h"

namespace {

using testing::ElementsAre;

// Takes the cards by value because `GetCardType` reorders the list it is given.
CardType TypeOf(CardList cards) {
    return CGameLogic::GetCardType(cards);
}

TEST(Patterns, HouseRules) {
    using enum CardType;
    // Wings must fit the number of threes: 333444 takes two singles or two pairs, so +567 is
    // refused. 55 may serve as two singles, but three sevens may not serve as wings, and the two
    // jokers are not a pair.
    const std::pair<const char*, CardType> kCases[] = {
        {"", kInvalid},
        {"w3", kInvalid},
        {"3456", kInvalid},
        {"JQKA2", kInvalid},
        {"A2345", kInvalid},
        {"3344", kInvalid},
        {"KKAA22", kInvalid},
        {"AAA222", kInvalid},
        {"333555", kInvalid},
        {"333444+567", kInvalid},
        {"33334444", kInvalid},
        {"333444555+777", kInvalid},
        {"3333+444", kInvalid},
        {"333+wW", kInvalid},
        {"333444+55", kThreeWithSingles},
        {"333444+wW", kThreeWithSingles},
        {"333444+5566", kThreeWithPairs},
        {"3333+99", kFourWithTwo},
        {"3333+wW", kFourWithTwo},
        {"333444555666", kPlane},
    };
    for (const auto& [text, type] : kCases) EXPECT_EQ(TypeOf(Cards(text)), type) << text;
}

TEST(Patterns, EveryLegalPlayHasItsCodeAndItsNeighboursHaveNone) {
    std::map<RankCounts, CardType> legal;
    for (const LegalPlay& play : LegalPlays::All()) {
        // The insertion must succeed each time: no set of counts may stand for two patterns.
        ASSERT_TRUE(legal.emplace(play.counts, play.type).second);
        ASSERT_EQ(TypeOf(CardsOf(play.counts)), play.type) << CardText(CardsOf(play.counts));
    }

    // A wrongly accepted play is most likely a few cards away from a legal one.
    std::mt19937 random(1);
    for (const LegalPlay& play : LegalPlays::All()) {
        // The changes add up, so the third step can differ from the legal play in three ranks. A
        // step may also land on another legal play, or redraw the old count; the lookup then
        // supplies the expected type.
        RankCounts counts = play.counts;
        for (int change = 0; change < 3; ++change) {
            const int rank = static_cast<int>(random() % LegalPlays::kRanks);
            counts[rank] = static_cast<std::uint8_t>(random() % (LegalPlays::InDeck(rank) + 1));
            const auto found = legal.find(counts);
            ASSERT_EQ(TypeOf(CardsOf(counts)), found == legal.end() ? CardType::kInvalid : found->second)
                << CardText(CardsOf(counts));
        }
    }
}

TEST(Patterns, ComparisonAgreesWithTheTableForEveryPairOfBodies) {
    // One play for each pattern, size and top, its wings picked at random.
    std::vector<LegalPlay> plays = LegalPlays::All();
    std::ranges::shuffle(plays, std::mt19937(2));
    std::map<std::tuple<CardType, int, int>, std::pair<LegalPlay, CardList>> samples;
    for (const LegalPlay& play : plays) {
        // `try_emplace` keeps the first play of each key, and the shuffle before it makes that a
        // random choice of wings.
        samples.try_emplace({play.type, play.size, play.topRank}, play, CardsOf(play.counts));
    }

    for (auto& [key, mine] : samples) {
        // The inner loop also meets the sample itself, where equal tops must compare as not
        // beating.
        for (auto& [otherKey, old] : samples) {
            if (&mine == &old && mine.first.type == CardType::kRocket) continue;  // There is only one.
            ASSERT_EQ(CGameLogic::CompareCard(mine.second, old.second), mine.first.Beats(old.first))
                << CardText(mine.second) << " on " << CardText(old.second);
        }
    }
}

TEST(Patterns, ClassificationSortsInPlace) {
    CardList cards = {0x03, 0x13, 0x05, 0x23, 0x33, 0x06};
    CGameLogic::GetCardType(cards);
    // The low four bits hold the rank and the high four the suit; ranks go down, and within a rank
    // the higher suit comes first.
    EXPECT_THAT(cards, ElementsAre(0x06, 0x05, 0x33, 0x23, 0x13, 0x03));
}

TEST(Patterns, AnalysisFilesEachRun) {
    const tagAnalyseResult result = CGameLogic::AnalysebCardData(SortedCards("W 2222 KKK QQ 99999 55 3"));
    // The run of five nines is filed nowhere: the one four is 2222, and the singles are W and 3.
    EXPECT_THAT(std::tie(result.fourCount, result.threeCount, result.pairCount, result.singleCount),
                testing::FieldsAre(1, 1, 2, 2));
    EXPECT_THAT(result.pairValues, ElementsAre(12, 5, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(CardText(std::span(result.pairCards).first(5)), "QQ55?");
    EXPECT_EQ(CardText(std::span(result.singleCards).first(2)), "W3");
    // A list of one card reports no single.
    EXPECT_EQ(CGameLogic::AnalysebCardData(Cards("5")).singleCount, 0);
}

TEST(Patterns, BottomCards) {
    using enum TaskCardType;
    // A joker decides before a pair does, as 3, 3 and a joker show. The ace is low in A23 and high
    // in QKA, but KA2 does not wrap round: in one suit it is only a flush, in mixed suits nothing.
    const std::pair<std::array<Card, 3>, TaskCardType> kCases[] = {
        {{0x4E, 0x03, 0x4F}, kBothJokers},    {{0x03, 0x13, 0x4E}, kOneJoker},     {{0x03, 0x4F, 0x04}, kOneJoker},
        {{0x01, 0x02, 0x03}, kStraightFlush}, {{0x12, 0x03, 0x04}, kStraight},     {{0x0D, 0x01, 0x02}, kFlush},
        {{0x1C, 0x0D, 0x01}, kStraight},      {{0x05, 0x15, 0x25}, kThreeOfAKind}, {{0x05, 0x19, 0x25}, kPair},
        {{0x1D, 0x01, 0x02}, kNothing},
    };
    for (auto [cards, type] : kCases) EXPECT_EQ(CGameLogic::GetTaskCardType(cards), type) << CardText(cards);
}

}  // namespace
