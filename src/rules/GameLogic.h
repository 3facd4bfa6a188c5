// The rules engine: the order of the cards, shuffles, pattern recognition, comparison and wild cards. It holds no
// game state; the one process-wide instance exists to seed the shuffles.
//
// An operation that takes a mutable span sorts it into the descending order, and callers rely on that.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/Card.h"

/// A sorted play cut into its runs of equal logic values, each kind in play order.
struct tagAnalyseResult {
    std::uint8_t fourCount = 0;
    std::uint8_t threeCount = 0;
    std::uint8_t pairCount = 0;
    std::uint8_t singleCount = 0;
    std::array<std::uint8_t, kMaxHandCards / 4> fourValues{};
    std::array<std::uint8_t, kMaxHandCards / 3> threeValues{};
    std::array<std::uint8_t, kMaxHandCards / 2> pairValues{};
    std::array<Card, kMaxHandCards> singleCards{};
    std::array<Card, kMaxHandCards> pairCards{};
    std::array<Card, kMaxHandCards> threeCards{};
    std::array<Card, kMaxHandCards> fourCards{};
};

/// What three bottom cards form.
enum class TaskCardType : std::uint8_t {
    kNothing = 1,
    kOneJoker = 2,
    kPair = 3,
    kStraight = 4,
    kThreeOfAKind = 5,
    kStraightFlush = 6,
    kBothJokers = 7,
    kFlush = 8,
};

/// How a play is read once its wild cards stand for other cards.
struct WildReading {
    CardList cards;        ///< The play in its given order, with the substitutes in the wild positions.
    CardList substitutes;  ///< Four entries, padded with `kNoSubstitute`; one for a soft rocket; none unless `used`.
    bool used = false;     ///< The play holds wild cards.
};

class CGameLogic {
public:
    /// The "face" by which `GenerateBomb` knows the rocket.
    static constexpr int kRocketFace = 14;

    /// The deck: diamonds, clubs, hearts and spades from ace to king, then the jokers.
    static const std::array<Card, kDeckSize> m_bCardListData;

    static CGameLogic* GetInstance();
    virtual ~CGameLogic() = default;

    // Order.

    /// 3 to 13 for three to king, 14 ace, 15 two, 29 and 30 the jokers.
    static constexpr std::uint8_t GetCardLogicValue(Card card) {
        const int face = CardFace(card);
        if (IsJoker(card)) return static_cast<std::uint8_t>(face + kTwoValue);
        return static_cast<std::uint8_t>(face == 1 || face == 2 ? face + kKingFace : face);
    }

    /// The descending order: higher logic value first, then the larger byte.
    static void SortCardList(std::span<Card> cards);
    /// Keeps the first `count` cards of the list, in the descending order.
    static void SortCardVList(CardList& list, std::size_t count);
    /// Keeps the first `count` cards of the list, in the ascending order.
    static void SortCardVList_LR(CardList& list, std::size_t count);
    /// Moves the fours to the front, then the threes, the pairs and the singles.
    static void LargeToSmallCardSort(std::span<Card> cards);
    /// Moves the cards that remain to the front. Fails, changing nothing, unless all of `toRemove` are there.
    static bool RemoveCard(std::span<const Card> toRemove, std::span<Card> cards);
    /// A place for a breakpoint: every dealt hand and every play passes through here.
    static void DumpCard(std::span<const Card> /*cards*/) {}

    // Shuffles. They draw from `rand()`.

    /// Fills `out` with the first `out.size()` cards of the deck, in a random order.
    void RandCardList(std::span<Card> out);
    void RandCardListFromSource(std::span<Card> cards);
    /// A deal in which `bombCount` bombs, at most five, each lie within one player's cards.
    void ShuffleMakeBomb(std::span<Card, kDeckSize> out, int bombCount);
    /// A random card that is not a joker; 0 when there is none.
    Card RandLaiziCard(std::span<const Card> cards);
    /// Writes the four cards of a face, or the rocket, and returns how many.
    static std::size_t GenerateBomb(int face, std::span<Card, 4> out);

    // Patterns.

    /// Takes a sorted play. One of a single card, or of more than a hand, gives an empty record.
    static tagAnalyseResult AnalysebCardData(std::span<const Card> cards);
    static CardType GetCardType(std::span<Card> cards);
    /// Whether the new play may be laid on the old one.
    static bool CompareCard(std::span<Card> newCards, std::span<Card> oldCards);
    static TaskCardType GetTaskCardType(std::span<Card, kBottomCards> cards);

    // Wild cards (laizi).

    /// A card played alone is always itself.
    static bool IsHaveLaiziCard(std::span<const Card> cards, int face);
    /// `GetCardType`, with a bomb or rocket reported as soft when `wild`.
    static CardType GetLaiziCardType(std::span<Card> cards, bool wild);
    /// The reading with the highest pattern code. Sorts `cards` only when they hold no wild card.
    static CardType GetMtiMagicCardType(std::span<Card> cards, int face, WildReading& reading);
    /// The best reading that replaces only the first wild card, or else the first card; `best` is its substitute.
    static CardType GetMagicCardType(std::span<const Card> cards, Card& best, int face);
    /// `CompareCard` for plays that already hold their substitutes: soft bombs and rockets rank below the real ones.
    static bool InterLaiziCompareCard(std::span<Card> newCards, std::span<Card> oldCards, bool newWild, bool oldWild);
    /// Whether some reading beats the old play; `reading` is the highest that does.
    static bool LaiziCompareCard(std::span<Card> cards, std::span<Card> oldCards, int face, bool oldWild,
                                 WildReading& reading);
    /// Appends the substitutes by which `shown` differs from `cards`.
    static void GetLaiziCardValue(std::span<const Card> shown, std::span<const Card> cards, int face, CardList& list);
    /// A play as it was laid, with its wild cards in their order replaced by the substitutes that the server chose
    /// for them (`kNoSubstitute` entries skipped). A wild card for which none is left stays itself.
    static CardList PutSubstitutes(std::span<const Card> laid, int face, std::span<const Card> substitutes);

private:
    CGameLogic();
};
