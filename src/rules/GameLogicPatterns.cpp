// Pattern recognition and comparison.
#include <algorithm>

#include "rules/GameLogic.h"
#include "rules/PlayShape.h"

namespace {

/// Files a run of two to four cards in its three fields of the analysis record.
void FileRun(std::span<const Card> run, std::uint8_t& count, std::span<std::uint8_t> values, std::span<Card> cards) {
    // `count` is still the index of the new group in both writes, so it may go up only after them.
    values[count] = CGameLogic::GetCardLogicValue(run.front());
    // Groups of one length lie back to back: with one pair already filed, the next pair starts at
    // 1 * 2 and fills places 2 and 3.
    std::ranges::copy(run, cards.subspan(count * run.size()).begin());
    ++count;
}

/// Among bottom cards the two also counts low, as in ace-two-three and two-three-four.
bool IsBottomSequence(int high, int middle, int low) {
    // In descending order the two stands first, so ace-two-three arrives as two, ace, three and
    // two-three-four as two, four, three. Both therefore end in a three.
    if (high == kTwoValue) return low == 3 && (middle == kAceValue || middle == 4);
    return high < kTwoValue && middle == high - 1 && low == high - 2;
}

}  // namespace

tagAnalyseResult CGameLogic::AnalysebCardData(std::span<const Card> cards) {
    tagAnalyseResult result;
    // A single card also gets the untouched record, so it is not counted as a single.
    if (cards.size() < 2 || cards.size() > kMaxHandCards) return result;

    // Equal values must lie side by side, or one group is filed as several shorter ones. Sorted 7
    // 7 7 4 4 gives one three and one pair.
    while (!cards.empty()) {
        const int value = GetCardLogicValue(cards.front());
        const auto end = std::ranges::find_if(cards, [value](Card card) { return GetCardLogicValue(card) != value; });
        const std::span<const Card> run(cards.begin(), end);
        if (run.size() == 1) result.singleCards[result.singleCount++] = run.front();
        if (run.size() == 2) FileRun(run, result.pairCount, result.pairValues, result.pairCards);
        if (run.size() == 3) FileRun(run, result.threeCount, result.threeValues, result.threeCards);
        if (run.size() == 4) FileRun(run, result.fourCount, result.fourValues, result.fourCards);
        cards = cards.subspan(run.size());
    }
    return result;
}

CardType CGameLogic::GetCardType(std::span<Card> cards) {
    return GetLaiziCardType(cards, false);
}

CardType CGameLogic::GetLaiziCardType(std::span<Card> cards, bool wild) {
    // This reorders the caller's own cards, because `OfSorted` finds groups only among neighbours.
    SortCardList(cards);
    return PlayShape::OfSorted(cards, wild).type;
}

bool CGameLogic::CompareCard(std::span<Card> newCards, std::span<Card> oldCards) {
    return InterLaiziCompareCard(newCards, oldCards, false, false);
}

bool CGameLogic::InterLaiziCompareCard(std::span<Card> newCards, std::span<Card> oldCards, bool newWild, bool oldWild) {
    SortCardList(oldCards);
    SortCardList(newCards);
    return PlayShape::OfSorted(newCards, newWild).Beats(PlayShape::OfSorted(oldCards, oldWild));
}

TaskCardType CGameLogic::GetTaskCardType(std::span<Card, kBottomCards> cards) {
    SortCardList(cards);
    // The jokers lead the descending order, so the first two places are enough to find them.
    if (cards[0] == kBigJoker && cards[1] == kSmallJoker) return TaskCardType::kBothJokers;
    if (cards[0] == kBigJoker || cards[0] == kSmallJoker) return TaskCardType::kOneJoker;

    const int high = GetCardLogicValue(cards[0]);
    const int middle = GetCardLogicValue(cards[1]);
    const int low = GetCardLogicValue(cards[2]);
    const bool sequence = IsBottomSequence(high, middle, low);
    if (CardSuit(cards[0]) == CardSuit(cards[1]) && CardSuit(cards[1]) == CardSuit(cards[2])) {
        return sequence ? TaskCardType::kStraightFlush : TaskCardType::kFlush;
    }
    if (sequence) return TaskCardType::kStraight;
    // The middle value lies between the other two, so equal ends mean three equal cards.
    if (high == low) return TaskCardType::kThreeOfAKind;
    return high == middle || middle == low ? TaskCardType::kPair : TaskCardType::kNothing;
}
