// The deck, the order of the cards and the shuffles.
#include "rules/GameLogic.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/Clock.h"

namespace {

constexpr unsigned kMaxDealtBombs = 5;

/// Four places within each player's 17 cards, none among the bottom cards.
constexpr std::array<std::size_t, 12> kBombSlots = {0, 4, 8, 12, 17, 21, 25, 29, 34, 38, 42, 46};

constexpr std::array<Card, kDeckSize> MakeDeck() {
    std::array<Card, kDeckSize> deck{};
    std::size_t next = 0;
    for (int suit = 0; suit <= kSpadeSuit; ++suit) {
        for (int face = kAceFace; face <= kKingFace; ++face) deck[next++] = MakeCard(suit, face);
    }
    deck[next++] = kSmallJoker;
    deck[next] = kBigJoker;
    return deck;
}

/// For every byte, a number that falls along the descending order.
constexpr auto kSortKeys = [] {
    std::array<std::uint16_t, 256> keys{};
    for (unsigned byte = 0; byte < keys.size(); ++byte) {
        // The logic value fills the high byte and the card itself the low one, so the suit only
        // breaks ties: the three of spades, 0x33, gives 3 * 256 + 51 = 819, the three of diamonds,
        // 0x03, gives 771.
        keys[byte] = static_cast<std::uint16_t>(CGameLogic::GetCardLogicValue(static_cast<Card>(byte)) << 8 | byte);
    }
    return keys;
}();

std::size_t RandomBelow(std::size_t bound) {
    return static_cast<std::size_t>(std::rand()) % bound;
}

/// `count` different numbers below `bound`, in the order drawn.
std::vector<std::size_t> DrawDistinct(std::size_t count, std::size_t bound) {
    std::vector<std::size_t> drawn;
    // Ends only if `count` is at most `bound`; ShuffleMakeBomb asks for up to five out of 14 and
    // out of 12.
    while (drawn.size() < count) {
        const std::size_t number = RandomBelow(bound);
        if (std::ranges::find(drawn, number) == drawn.end()) drawn.push_back(number);
    }
    return drawn;
}

}  // namespace

constinit const std::array<Card, kDeckSize> CGameLogic::m_bCardListData = MakeDeck();

CGameLogic::CGameLogic() {
    std::srand(static_cast<unsigned>(base::WallSeconds()));
}

CGameLogic* CGameLogic::GetInstance() {
    static CGameLogic s_instance;
    return &s_instance;
}

void CGameLogic::SortCardList(std::span<Card> cards) {
    std::sort(cards.begin(), cards.end(), [](Card a, Card b) { return kSortKeys[a] > kSortKeys[b]; });
}

void CGameLogic::SortCardVList(CardList& list, std::size_t count) {
    // Cut before sorting, so the cards kept are the first as they stood, not the highest: three,
    // king, ace with a count of 2 gives king, three. A count beyond the size adds nothing.
    list.resize(std::min(count, list.size()));
    SortCardList(list);
}

void CGameLogic::SortCardVList_LR(CardList& list, std::size_t count) {
    SortCardVList(list, count);
    std::ranges::reverse(list);
}

void CGameLogic::LargeToSmallCardSort(std::span<Card> cards) {
    std::array<std::size_t, GetCardLogicValue(kBigJoker) + 1> occurrences{};
    for (const Card card : cards) ++occurrences[GetCardLogicValue(card)];
    // Stable, so groups of equal size keep their order: K 7 7 7 4 4 becomes 7 7 7 4 4 K. Two pairs
    // stay unmixed only if the cards came in sorted.
    std::ranges::stable_sort(cards, std::greater{}, [&](Card card) { return occurrences[GetCardLogicValue(card)]; });
}

bool CGameLogic::RemoveCard(std::span<const Card> toRemove, std::span<Card> cards) {
    if (cards.size() > kMaxHandCards) return false;
    // Works on a copy, so that a card missing halfway through leaves `cards` untouched. Each match
    // is erased, so a card listed twice must be there twice.
    CardList remaining(cards.begin(), cards.end());
    for (const Card card : toRemove) {
        const auto found = std::ranges::find(remaining, card);
        if (found == remaining.end()) return false;
        remaining.erase(found);
    }
    // The places behind the remaining cards keep their old bytes: after two of five are removed,
    // only the first three count, and the caller has to shorten its own length.
    std::ranges::copy(remaining, cards.begin());
    return true;
}

void CGameLogic::RandCardList(std::span<Card> out) {
    const auto drawn = out.first(std::min(out.size(), kDeckSize));
    std::copy_n(m_bCardListData.begin(), drawn.size(), drawn.begin());
    RandCardListFromSource(drawn);
}

void CGameLogic::RandCardListFromSource(std::span<Card> cards) {
    CardList pool(cards.begin(), cards.end());
    for (Card& card : cards) {
        Card& picked = pool[RandomBelow(pool.size())];
        card = picked;
        // The last card of the pool fills the gap, so no card is drawn twice and nothing has to be
        // shifted.
        picked = pool.back();
        pool.pop_back();
    }
}

std::size_t CGameLogic::GenerateBomb(int face, std::span<Card, 4> out) {
    if (face == kRocketFace) {
        out[0] = kSmallJoker;
        out[1] = kBigJoker;
        return 2;
    }
    if (face < kAceFace || face > kKingFace) return 0;
    for (std::size_t suit = 0; suit < out.size(); ++suit) out[suit] = MakeCard(static_cast<int>(suit), face);
    return out.size();
}

void CGameLogic::ShuffleMakeBomb(std::span<Card, kDeckSize> out, int bombCount) {
    // A negative count becomes a huge unsigned one and so, like any above five, gives a plain
    // shuffle. With 0 the whole deck is shuffled below and no bomb is placed.
    const auto count = static_cast<unsigned>(bombCount);
    if (count > kMaxDealtBombs) return RandCardList(out);

    // Indexes 0 to 12 stand for the faces 1 to 13, and 13 for the rocket, hence the steps of one
    // below.
    const auto faceIndexes = DrawDistinct(count, kRocketFace);
    CardList rest(m_bCardListData.begin(), m_bCardListData.end());
    std::erase_if(rest, [&](Card card) {
        const int face = IsJoker(card) ? kRocketFace : CardFace(card);
        return std::ranges::count(faceIndexes, static_cast<std::size_t>(face - 1)) > 0;
    });
    for (std::size_t i = rest.size() - 1; i > 0; --i) std::swap(rest[i], rest[RandomBelow(i + 1)]);

    // 0 can mark a free place because no card of the deck has that byte.
    std::ranges::fill(out, Card{0});
    // The slots are at least four apart, so bombs cannot overlap: slot 12 fills places 12 to 15,
    // and the next starts at 17.
    const auto slots = DrawDistinct(count, kBombSlots.size());
    for (std::size_t i = 0; i < count; ++i) {
        GenerateBomb(static_cast<int>(faceIndexes[i]) + 1, out.subspan(kBombSlots[slots[i]]).first<4>());
    }
    auto next = rest.begin();
    for (Card& card : out) {
        // The free places match the cards left: one bomb and the rocket take 4 + 2 places, and 48
        // cards remain for the other 48. The two places that a rocket leaves free in its slot are
        // filled here too.
        if (card == 0) card = *next++;
    }
}

Card CGameLogic::RandLaiziCard(std::span<const Card> cards) {
    // Also true of an empty span, so the loop below has at least one card on which it can end.
    if (std::ranges::all_of(cards, IsJoker)) return 0;
    while (true) {
        const Card card = cards[RandomBelow(cards.size())];
        if (!IsJoker(card)) return card;
    }
}
