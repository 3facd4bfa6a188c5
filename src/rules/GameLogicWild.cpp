// Wild cards: the search through what they may stand for.
#include <algorithm>

#include "rules/GameLogic.h"
#include "rules/PlayShape.h"

namespace {

// A play's wild cards beyond this number stay among the fixed cards. Each one searched multiplies
// the readings by thirteen: two give 169, four give 28561.
constexpr std::size_t kMaxWildCards = 4;
using Substitutes = std::array<Card, kMaxWildCards>;
constexpr Substitutes kNoSubstitutes = {kNoSubstitute, kNoSubstitute, kNoSubstitute, kNoSubstitute};

/// A play taken apart into the cards that stay and the positions that take a substitute.
class WildPlay {
public:
    template <typename IsReplaced>
    WildPlay(std::span<const Card> cards, IsReplaced isReplaced) {
        // The stored positions refer to the order of `cards` as passed in, while the fixed cards
        // are sorted afterwards for `Walk`.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (m_wildCount < kMaxWildCards && isReplaced(i)) {
                m_positions[m_wildCount++] = i;
            } else {
                m_fixed.push_back(cards[i]);
            }
        }
        CGameLogic::SortCardList(m_fixed);
    }

    static WildPlay WithFace(std::span<const Card> cards, int face) {
        // The predicate may capture by reference because the constructor only calls it and does
        // not keep it.
        return {cards, [&](std::size_t i) { return IsWild(cards[i], face); }};
    }

    /// Calls `visit(sorted play, substitutes)` for each combination, the last position changing fastest.
    template <typename Visit>
    void ForEachReading(Visit visit) const {
        // An oversized play gets no visit at all, so the caller's starting result stands. This
        // also keeps `Inserted` from growing a buffer past a full hand.
        if (m_fixed.size() + m_wildCount > kMaxHandCards) return;
        Substitutes substitutes = kNoSubstitutes;
        Walk(m_fixed, 0, substitutes, visit);
    }

    // Needs at least one replaced position, as with none the index would wrap around.
    Card LastOf(const Substitutes& substitutes) const { return substitutes[m_wildCount - 1]; }

    // `cards` must be in the order that the constructor saw, or the substitutes land on the wrong
    // cards.
    void Apply(const Substitutes& substitutes, CardList& cards) const {
        for (std::size_t i = 0; i < m_wildCount; ++i) cards[m_positions[i]] = substitutes[i];
    }

private:
    /// Each level inserts its substitute into the sorted cards, which spares the innermost loop a sort.
    template <typename Visit>
    void Walk(const CardBuffer& sorted, std::size_t depth, Substitutes& substitutes, Visit& visit) const {
        if (depth == m_wildCount) return visit(sorted, substitutes);
        // Only ace to king are tried, never a joker, which is why `CompleteSoftRocket` handles
        // that case apart. The suit is always spades, since patterns depend on values alone.
        for (int face = kAceFace; face <= kKingFace; ++face) {
            substitutes[depth] = MakeCard(kSpadeSuit, face);
            Walk(Inserted(sorted, substitutes[depth]), depth + 1, substitutes, visit);
        }
    }

    /// A spade goes before the other cards of its value.
    static CardBuffer Inserted(CardBuffer sorted, Card spade) {
        // Lower and equal cards move one place right: a 7 put into K 7 4 gives K 7 7 4, with the
        // new card as the first 7. `FindBestReading` relies on this when it compares a substitute
        // with the first card.
        const int value = CGameLogic::GetCardLogicValue(spade);
        sorted.push_back(spade);
        Card* place = sorted.end() - 1;
        for (; place != sorted.begin() && CGameLogic::GetCardLogicValue(place[-1]) <= value; --place) {
            *place = place[-1];
        }
        *place = spade;
        return sorted;
    }

    CardBuffer m_fixed;
    std::array<std::size_t, kMaxWildCards> m_positions{};
    std::size_t m_wildCount = 0;
};

// The defaults double as the answer when no reading makes a pattern.
struct BestReading {
    CardType type = CardType::kInvalid;
    Substitutes substitutes = kNoSubstitutes;
};

/// The highest code wins. Among equal codes, a reading that raises the play's top card does.
BestReading FindBestReading(const WildPlay& play) {
    BestReading best;
    play.ForEachReading([&](const CardBuffer& sorted, const Substitutes& substitutes) {
        const CardType type = PlayShape::OfSorted(sorted).type;
        if (type == CardType::kInvalid || type < best.type) return;
        const Card last = play.LastOf(substitutes);
        // With 4 5 6 7 and a wild card, the 3 makes the first straight. The 8 makes another of the
        // same type, but it is the new top card and outranks the 3, so it replaces it.
        const bool raisesTop = last == sorted[0] && CGameLogic::GetCardLogicValue(last) >
                                                        CGameLogic::GetCardLogicValue(play.LastOf(best.substitutes));
        if (type > best.type || raisesTop) best = {type, substitutes};
    });
    // The search classifies without the wild flag, so four of a kind comes out as a real bomb
    // although a substitute helped to make it.
    if (best.type == CardType::kBomb) best.type = CardType::kSoftBomb;
    return best;
}

WildReading Unchanged(std::span<const Card> cards, int face) {
    return {.cards = {cards.begin(), cards.end()}, .used = CGameLogic::IsHaveLaiziCard(cards, face)};
}

/// Turns the wild card beside a joker into the other joker. False for any other play.
bool CompleteSoftRocket(WildReading& reading) {
    CardList& cards = reading.cards;
    // Only the joker is checked here, not whether the other card is wild, so both callers return
    // first when `used` is false.
    if (cards.size() != 2 || std::ranges::none_of(cards, IsJoker)) return false;
    const std::size_t joker = IsJoker(cards[0]) ? 0 : 1;
    cards[1 - joker] = cards[joker] == kSmallJoker ? kBigJoker : kSmallJoker;
    reading.substitutes = {cards[1 - joker]};
    return true;
}

}  // namespace

bool CGameLogic::IsHaveLaiziCard(std::span<const Card> cards, int face) {
    // A wild card played alone counts as itself, hence the need for more than one card.
    return cards.size() > 1 && std::ranges::any_of(cards, [face](Card card) { return IsWild(card, face); });
}

CardType CGameLogic::GetMtiMagicCardType(std::span<Card> cards, int face, WildReading& reading) {
    reading = Unchanged(cards, face);
    if (!reading.used) return GetCardType(cards);
    if (CompleteSoftRocket(reading)) return CardType::kSoftRocket;

    const auto play = WildPlay::WithFace(cards, face);
    const BestReading best = FindBestReading(play);
    // If nothing fits, this writes `kNoSubstitute` over the wild cards and the type is `kInvalid`.
    // `ReadLaidPlay` discards such a reading.
    play.Apply(best.substitutes, reading.cards);
    reading.substitutes.assign(best.substitutes.begin(), best.substitutes.end());
    return best.type;
}

CardType CGameLogic::GetMagicCardType(std::span<const Card> cards, Card& best, int face) {
    best = kNoSubstitute;
    if (cards.empty()) return CardType::kInvalid;
    const auto wild = std::ranges::find_if(cards, [face](Card card) { return IsWild(card, face); });
    // Only the first wild card is replaced, and without one the first card is. That is why an
    // empty play has to return earlier.
    const auto position = static_cast<std::size_t>(wild == cards.end() ? 0 : wild - cards.begin());
    const BestReading reading = FindBestReading({cards, [position](std::size_t i) { return i == position; }});
    best = reading.substitutes.front();
    return reading.type;
}

bool CGameLogic::LaiziCompareCard(std::span<Card> cards, std::span<Card> oldCards, int face, bool oldWild,
                                  WildReading& reading) {
    reading = Unchanged(cards, face);
    if (!reading.used) return InterLaiziCompareCard(cards, oldCards, false, oldWild);

    // `Of` sorts a copy, so the old cards keep their order here, unlike on the path through
    // `InterLaiziCompareCard`.
    PlayShape toBeat = PlayShape::Of(oldCards, oldWild);
    if (CompleteSoftRocket(reading)) return PlayShape::Of(reading.cards, true).Beats(toBeat);

    const auto play = WildPlay::WithFace(cards, face);
    Substitutes answer = kNoSubstitutes;
    play.ForEachReading([&](const CardBuffer& sorted, const Substitutes& substitutes) {
        // The wild flag makes four of a kind a soft bomb, which does not beat a real one.
        const PlayShape shape = PlayShape::OfSorted(sorted, true);
        if (!shape.Beats(toBeat)) return;
        // Each accepted reading raises the bar, so the last one accepted is the strongest. Against
        // 3 4 5 6 7, the cards 5 6 7 8 and a wild card first win with a 4 (top 8), then with a 9
        // (top 9).
        toBeat = shape;
        answer = substitutes;
    });
    reading.substitutes.assign(answer.begin(), answer.end());
    // On failure `reading.cards` still holds the wild cards as they were laid.
    if (answer == kNoSubstitutes) return false;
    play.Apply(answer, reading.cards);
    return true;
}

void CGameLogic::GetLaiziCardValue(std::span<const Card> shown, std::span<const Card> cards, int face, CardList& list) {
    if (!IsHaveLaiziCard(cards, face)) return;
    // The comparison goes place by place, so both lists must be in the same order. Differences are
    // appended to whatever `list` already holds.
    for (std::size_t i = 0; i < std::min(shown.size(), cards.size()); ++i) {
        if (shown[i] != cards[i]) list.push_back(shown[i]);
    }
}

CardList CGameLogic::PutSubstitutes(std::span<const Card> laid, int face, std::span<const Card> substitutes) {
    CardList shown(laid.begin(), laid.end());
    if (!IsHaveLaiziCard(laid, face)) return shown;
    auto next = substitutes.begin();
    for (Card& card : shown) {
        if (!IsWild(card, face)) continue;
        // Skips the unused slots that pad a searched reading to four entries. When the substitutes
        // run out, the remaining wild cards stay as they are.
        next = std::find_if(next, substitutes.end(), [](Card substitute) { return substitute != kNoSubstitute; });
        if (next == substitutes.end()) break;
        card = *next++;
    }
    return shown;
}
