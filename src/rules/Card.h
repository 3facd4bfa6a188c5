// The card byte and the pattern codes: the vocabulary that the rules, the protocol and the screens share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Suit in the high nibble (diamonds, clubs, hearts, spades, joker), face in the low one (ace 1 to king 13).
using Card = std::uint8_t;
using CardList = std::vector<Card>;

inline constexpr Card kSmallJoker = 0x4E;
inline constexpr Card kBigJoker = 0x4F;
inline constexpr Card kNoSubstitute = 0xFF;  ///< In a substitute list: this position has no wild card.

inline constexpr int kSpadeSuit = 3;
inline constexpr int kJokerSuit = 4;
inline constexpr int kAceFace = 1;
inline constexpr int kKingFace = 13;

/// Logic values rank the cards: three to king count as their face, and these follow.
inline constexpr int kAceValue = 14;
inline constexpr int kTwoValue = 15;

inline constexpr int kSeatCount = 3;
inline constexpr std::size_t kDeckSize = 54;
inline constexpr std::size_t kDealtCards = 17;
inline constexpr std::size_t kBottomCards = 3;
inline constexpr std::size_t kMaxHandCards = kDealtCards + kBottomCards;

constexpr int CardSuit(Card card) {
    return card >> 4;
}

constexpr int CardFace(Card card) {
    return card & 0x0F;
}

constexpr Card MakeCard(int suit, int face) {
    return static_cast<Card>(suit << 4 | face);
}

constexpr bool IsJoker(Card card) {
    return CardSuit(card) == kJokerSuit;
}

constexpr bool IsWild(Card card, int wildFace) {
    return !IsJoker(card) && CardFace(card) == CardFace(static_cast<Card>(wildFace));
}

/// The pattern of a play. The numbers travel on the wire and key the sounds and animations.
enum class CardType : std::uint8_t {
    kInvalid = 0,
    kSingle = 1,
    kPair = 2,
    kThree = 3,
    kStraight = 4,
    kPairStraight = 5,
    kPlane = 6,
    kThreeWithSingles = 7,
    kThreeWithPairs = 8,
    kFourWithTwo = 9,
    kFourWithTwoPairs = 10,
    kSoftBomb = 11,
    kBomb = 12,
    kSoftRocket = 13,
    kRocket = 14,
};

/// The cards of one play or hand, held on the stack. Cards beyond its capacity are dropped.
class CardBuffer {
public:
    /// More than a hand, so that an oversized play stays recognisable as one.
    static constexpr std::size_t kCapacity = 24;

    CardBuffer() = default;
    explicit CardBuffer(std::span<const Card> cards) { append(cards); }

    void push_back(Card card) {
        if (m_size < kCapacity) m_cards[m_size++] = card;
    }
    void append(std::span<const Card> cards) {
        for (const Card card : cards) push_back(card);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Card* begin() { return m_cards.data(); }
    Card* end() { return begin() + m_size; }
    const Card* begin() const { return m_cards.data(); }
    const Card* end() const { return begin() + m_size; }
    Card operator[](std::size_t index) const { return m_cards[index]; }

    CardList ToList() const { return {begin(), end()}; }

private:
    std::array<Card, kCapacity> m_cards{};
    std::size_t m_size = 0;
};
