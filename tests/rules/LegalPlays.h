// Every legal play under the house rules, built up from the patterns' definitions and not by recognising anything: the
// independent reference that classification, comparison and the hints are held against.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "rules/CardText.h"

/// How many cards of each rank, in the order of `kRankLetters`.
using RankCounts = std::array<std::uint8_t, 15>;
// The position of a letter is its rank throughout the table: 3 is 0, the ace 11, the two 12 and
// the jokers 13 and 14.
inline constexpr std::string_view kRankLetters = "3456789TJQKA2wW";

// One play as bare rank counts, without suits. `topRank` is the highest rank of the body, never of
// a wing, and `size` counts all cards, wings included.
struct LegalPlay {
    RankCounts counts{};
    CardType type = CardType::kInvalid;
    int topRank = 0;
    int size = 0;

    // A rocket beats a bomb and a bomb beats the rest; otherwise type and size must match and the
    // top be higher. Equal tops lose, so 5557 does not beat 5556.
    bool Beats(const LegalPlay& old) const {
        const auto power = [](CardType t) { return t == CardType::kRocket ? 2 : t == CardType::kBomb ? 1 : 0; };
        if (power(type) != power(old.type)) return power(type) > power(old.type);
        return type == old.type && size == old.size && topRank > old.topRank;
    }
};

inline CardList CardsOf(const RankCounts& counts) {
    std::string text;
    for (std::size_t rank = 0; rank < counts.size(); ++rank) text.append(counts[rank], kRankLetters[rank]);
    return Cards(text);
}

// Takes real cards only: a character that is not in `kRankLetters` would make `find` return `npos`
// and index past the array.
inline RankCounts CountsOf(std::span<const Card> cards) {
    RankCounts counts{};
    for (const char letter : CardText(cards)) ++counts[kRankLetters.find(letter)];
    return counts;
}

class LegalPlays {
public:
    static constexpr int kRanks = 15;
    static constexpr int kTwo = 12;

    static const std::vector<LegalPlay>& All() {
        static const LegalPlays kTable;
        return kTable.m_plays;
    }

    static int InDeck(int rank) { return rank > kTwo ? 1 : 4; }

private:
    // The longest lengths keep each pattern within 20 cards: ten pairs, five threes with a single
    // each, or four threes with a pair each.
    LegalPlays() {
        using enum CardType;
        Add(kSingle, 1, 1, 1);
        Add(kPair, 2, 1, 1);
        Add(kThree, 3, 1, 1);
        Add(kBomb, 4, 1, 1);
        Add(kStraight, 1, 5, 12);
        Add(kPairStraight, 2, 3, 10);
        Add(kPlane, 3, 2, 6);
        Add(kThreeWithSingles, 3, 1, 5, 1, 1);
        Add(kThreeWithPairs, 3, 1, 4, 2, 2);
        Add(kFourWithTwo, 4, 1, 1, 2, 1);
        Add(kFourWithTwoPairs, 4, 1, 1, 4, 2);
        m_plays.push_back({CountsOf(Cards("wW")), kRocket, kRanks, 2});
    }

    /// Bodies of `width` cards a rank, each rank carrying `wings` cards that come `step` at a time.
    void Add(CardType type, int width, int shortest, int longest, int wings = 0, int step = 1) {
        for (int length = shortest; length <= longest; ++length) {
            // Longer bodies stop at the ace, while a body of one rank may also be a two or a
            // joker. Straights of five thus have tops 4 to 11, eight in all.
            for (int top = length - 1; top < (length == 1 ? kRanks : kTwo); ++top) {
                if (width > InDeck(top)) continue;
                LegalPlay play{{}, type, top, length * (width + wings)};
                std::fill_n(play.counts.begin() + top + 1 - length, length, width);
                AddWings(play, 0, length * wings, step);
            }
        }
    }

    // Visits the ranks upwards, first without and then with wings of that rank, so each set of
    // wings arises once. `play` is a copy, which keeps the branches apart.
    void AddWings(LegalPlay play, int rank, int missing, int step) {
        if (missing == 0) return m_plays.push_back(play);
        if (rank == kRanks) return;
        AddWings(play, rank + 1, missing, step);
        if (play.counts[rank] != 0) return;
        // At most two wings share a rank. With `step` 2 a joker never qualifies, so wW can be two
        // singles but not a pair.
        for (int count = step; count <= std::min({2, InDeck(rank), missing}); count += step) {
            play.counts[rank] = static_cast<std::uint8_t>(count);
            AddWings(play, rank + 1, missing - count, step);
        }
    }

    std::vector<LegalPlay> m_plays;
};
