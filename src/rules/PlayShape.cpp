/*
 * Cuts a play into runs of equal value, names its pattern and compares two such results.
 * `OfSorted` collects the runs by length and passes them to the type function for the longest
 * length found, which checks the total size to see whether the other cards fit. The cards must be
 * in descending order, since a value split over two places would count as two runs; `Of` sorts a
 * copy first.
 */
#include "rules/PlayShape.h"

#include <array>

#include "rules/GameLogic.h"

namespace {

constexpr std::size_t kShortestStraight = 5;
constexpr std::size_t kShortestPairStraight = 3;

/// A look-up spares the innermost loop of every search its branches.
constexpr auto kLogicValues = [] {
    std::array<std::uint8_t, 256> values{};
    // The counter is wider than a byte because a byte would wrap to 0 before reaching 256.
    for (unsigned byte = 0; byte < values.size(); ++byte)
        values[byte] = CGameLogic::GetCardLogicValue(static_cast<Card>(byte));
    return values;
}();

/// The runs of one length in a sorted play.
struct Runs {
    std::size_t count = 0;
    int top = 0;
    int bottom = 0;

    // Values must come in falling order, so that the first is the top and the last the bottom. For
    // 9 8 7 the span is 9 - 7 + 1 = 3, equal to the count; for 9 8 6 it is 4, which shows the gap.
    void Add(int value) {
        if (count++ == 0) top = value;
        bottom = value;
    }
    /// The values fall strictly, so their span tells whether there is a gap.
    bool InSequence() const { return top < kTwoValue && static_cast<std::size_t>(top - bottom) + 1 == count; }
};

CardType FourType(std::size_t size, const Runs& fours, const Runs& pairs, bool wild) {
    if (fours.count > 1) return CardType::kInvalid;
    if (size == 4) return wild ? CardType::kSoftBomb : CardType::kBomb;
    // The two extra cards may be singles or a pair, whereas eight cards need exactly two pairs.
    if (size == 6) return CardType::kFourWithTwo;
    return size == 8 && pairs.count == 2 ? CardType::kFourWithTwoPairs : CardType::kInvalid;
}

CardType ThreeType(std::size_t size, const Runs& threes, const Runs& pairs) {
    const std::size_t count = threes.count;
    if (count > 1 && !threes.InSequence()) return CardType::kInvalid;
    if (size == 3 * count) return count == 1 ? CardType::kThree : CardType::kPlane;
    // The attached cards may be anything here: two threes in eight cards can carry two singles or
    // one pair. Ten cards need two pairs.
    if (size == 4 * count) return CardType::kThreeWithSingles;
    return size == 5 * count && pairs.count == count ? CardType::kThreeWithPairs : CardType::kInvalid;
}

CardType PairType(std::size_t size, const Runs& pairs) {
    if (size != 2 * pairs.count) return CardType::kInvalid;
    if (pairs.count == 1) return CardType::kPair;
    return pairs.count >= kShortestPairStraight && pairs.InSequence() ? CardType::kPairStraight : CardType::kInvalid;
}

CardType SingleType(std::size_t size, const Runs& singles) {
    // A run of five or more was never added, so the count falls short of the size and the play is
    // invalid.
    if (size != singles.count) return CardType::kInvalid;
    if (size == 1) return CardType::kSingle;
    return size >= kShortestStraight && singles.InSequence() ? CardType::kStraight : CardType::kInvalid;
}

}  // namespace

PlayShape PlayShape::OfSorted(std::span<const Card> cards, bool wild) {
    const std::size_t size = cards.size();
    if (size == 0 || size > kMaxHandCards) return {CardType::kInvalid, size};
    if (size == 2 && cards[0] == kBigJoker && cards[1] == kSmallJoker) {
        return {wild ? CardType::kSoftRocket : CardType::kRocket, size};
    }

    // Five or more of a value, which only substitutes can make, belong to no kind of run.
    std::array<Runs, 4> byLength;
    for (std::size_t start = 0, end = 0; start < size; start = end) {
        const int value = kLogicValues[cards[start]];
        // `end` moves on before the test, so each run holds at least one card and the outer loop
        // always advances.
        while (++end < size && kLogicValues[cards[end]] == value) {
        }
        if (end - start <= byLength.size()) byLength[end - start - 1].Add(value);
    }

    const auto& [singles, pairs, threes, fours] = byLength;
    // The longest run decides the pattern and its top: K K K K 5 5 is ranked by the king.
    if (fours.count > 0) return {FourType(size, fours, pairs, wild), size, fours.top};
    if (threes.count > 0) return {ThreeType(size, threes, pairs), size, threes.top};
    if (pairs.count > 0) return {PairType(size, pairs), size, pairs.top};
    return {SingleType(size, singles), size, singles.top};
}

PlayShape PlayShape::Of(std::span<const Card> cards, bool wild) {
    CardBuffer sorted(cards);
    CGameLogic::SortCardList(sorted);
    return OfSorted(sorted, wild);
}

bool PlayShape::Beats(const PlayShape& old) const {
    if (type == CardType::kInvalid) return false;
    if (type == CardType::kRocket) return true;
    // The codes of bombs and rockets lie above all others, in the order of their strength.
    if (type != old.type) return IsExplosive() && type > old.type;
    // Equal tops do not win, and a five-card straight cannot answer one of six cards.
    return size == old.size && top > old.top;
}
