// The hint search: a greedy walk over the groups of the hand that prefers to leave larger groups whole.
#include <algorithm>

#include "rules/GameLogic.h"
#include "rules/PlayShape.h"
#include "rules/Room.h"

namespace {

/// A third card of one value would make a three, and a three is never wings.
constexpr std::size_t kMaxWingsOfOneValue = 2;

/// The hand's cards of one logic value, and how many of them the answer has taken.
struct Group {
    std::span<const Card> cards;
    int value = 0;
    std::size_t taken = 0;
};

/// Builds one answer from the groups of a hand.
class AnswerBuilder {
public:
    explicit AnswerBuilder(std::span<const Card> hand) {
        for (hand = hand.first(std::min(hand.size(), m_groups.size())); !hand.empty(); ++m_groupCount) {
            const int value = CGameLogic::GetCardLogicValue(hand.back());
            std::size_t size = 1;
            while (size < hand.size() && CGameLogic::GetCardLogicValue(hand[hand.size() - 1 - size]) == value) ++size;
            m_groups[m_groupCount] = {hand.last(size), value};
            hand = hand.first(hand.size() - size);
        }
    }

    /// Takes `width` cards from each of `length` groups in sequence, the highest of them above `top`.
    bool TakeBody(std::size_t width, std::size_t length, int top) {
        std::span<Group> chosen;
        for (std::size_t first = 0; first + length <= m_groupCount; ++first) {
            const auto window = Groups().subspan(first, length);
            if (window.back().value <= top || !IsBody(window, width)) continue;
            const bool clean = std::ranges::all_of(window, [&](const Group& g) { return g.cards.size() == width; });
            if (clean || chosen.empty()) chosen = window;
            if (clean) break;
        }
        for (auto group = chosen.rbegin(); group != chosen.rend(); ++group) {
            m_answer.append(group->cards.first(width));
            group->taken = width;
        }
        return !chosen.empty();
    }

    /// Takes up to `count` wings of `width` cards, each from a value that the answer does not hold yet.
    void TakeWings(std::size_t width, std::size_t count) {
        for (; count > 0; --count) {
            Group* group = LowestUnused([&](std::size_t size) { return size == width; });
            if (!group) group = LowestUnused([&](std::size_t size) { return size > width; });
            if (!group) return;
            for (std::size_t i = width; i > 0; --i) m_answer.push_back(group->cards[i - 1]);
            group->taken = width;
        }
    }

    /// Tops the answer up to `size` cards with the lowest that may still be attached, paired or not.
    void FillTo(std::size_t size) {
        for (Group& group : Groups()) {
            while (m_answer.size() < size && group.taken < std::min(group.cards.size(), kMaxWingsOfOneValue)) {
                m_answer.push_back(group.cards[group.taken++]);
            }
        }
    }

    const CardBuffer& Answer() const { return m_answer; }

private:
    std::span<Group> Groups() { return std::span(m_groups).first(m_groupCount); }

    static bool IsBody(std::span<const Group> window, std::size_t width) {
        if (std::ranges::any_of(window, [&](const Group& group) { return group.cards.size() < width; })) return false;
        const int top = window.back().value;
        return window.size() == 1 ||
               (top < kTwoValue && top - window.front().value + 1 == static_cast<int>(window.size()));
    }

    template <typename Fits>
    Group* LowestUnused(Fits fits) {
        for (Group& group : Groups()) {
            if (group.taken == 0 && fits(group.cards.size())) return &group;
        }
        return nullptr;
    }

    std::array<Group, CardBuffer::kCapacity> m_groups;  ///< Lowest first.
    std::size_t m_groupCount = 0;
    CardBuffer m_answer;
};

/// How a pattern is built: the cards per value in its body, and the attached cards per value of the body.
struct Build {
    std::size_t width = 0;
    std::size_t wings = 0;
    bool anyWings = false;  ///< Singles and pairs alike may be attached.
};

std::optional<Build> BuildOf(CardType type) {
    switch (type) {
        case CardType::kSingle:
        case CardType::kStraight:
            return Build{1};
        case CardType::kPair:
        case CardType::kPairStraight:
            return Build{2};
        case CardType::kThree:
        case CardType::kPlane:
            return Build{3};
        case CardType::kThreeWithSingles:
            return Build{3, 1, true};
        case CardType::kThreeWithPairs:
            return Build{3, 2};
        case CardType::kFourWithTwo:
            return Build{4, 2, true};
        case CardType::kFourWithTwoPairs:
            return Build{4, 4};
        default:
            return std::nullopt;
    }
}

std::optional<CardBuffer> SamePatternAnswer(std::span<const Card> hand, std::span<const Card> old,
                                            const PlayShape& shape) {
    const auto build = BuildOf(shape.type);
    if (!build) return std::nullopt;

    // Every body of one length leaves the same number of possible wings, so there is no need to try a second.
    AnswerBuilder builder(hand);
    if (!builder.TakeBody(build->width, old.size() / (build->width + build->wings), shape.top)) return std::nullopt;
    if (build->wings > 0) {
        const tagAnalyseResult oldRuns = CGameLogic::AnalysebCardData(old);
        builder.TakeWings(2, oldRuns.pairCount);
        builder.TakeWings(1, oldRuns.singleCount);
        if (build->anyWings) builder.FillTo(old.size());
    }
    if (builder.Answer().size() != old.size()) return std::nullopt;
    return builder.Answer();
}

std::optional<CardBuffer> BombAnswer(std::span<const Card> hand, const PlayShape& shape) {
    AnswerBuilder builder(hand);
    if (!shape.IsRocket() && builder.TakeBody(4, 1, shape.type == CardType::kBomb ? shape.top : 0)) {
        return builder.Answer();
    }
    // Also against a rocket: once offered, it is offered again on every press.
    if (hand.size() >= 2 && hand[0] == kBigJoker && hand[1] == kSmallJoker) return CardBuffer(hand.first(2));
    return std::nullopt;
}

}  // namespace

CardBuffer CRoom::AutoFirstOutCard(std::span<const Card> hand) {
    if (hand.size() == 2 && CardFace(hand[0]) == CardFace(hand[1])) return CardBuffer(hand);
    CardBuffer lead;
    for (auto card = hand.rbegin(); card != hand.rend() && lead.size() < 4; ++card) {
        if (CardFace(*card) != CardFace(hand.back())) break;
        lead.push_back(*card);
    }
    return lead;
}

std::optional<CardBuffer> CRoom::AutoOutCard(std::span<const Card> hand, std::span<Card> old, bool oldWild) {
    if (hand.empty()) return std::nullopt;
    if (old.empty()) return AutoFirstOutCard(hand);

    CGameLogic::SortCardList(old);
    const PlayShape shape = PlayShape::OfSorted(old, oldWild);
    if (auto answer = SamePatternAnswer(hand, old, shape)) return answer;
    return BombAnswer(hand, shape);
}

bool CRoom::IsCanOutCard(std::span<const Card> hand, std::span<const Card> turn) const {
    const PlayShape shape = PlayShape::Of(turn, m_laiziUsed);
    if (shape.type == CardType::kRocket) return false;
    CardBuffer old(turn);
    return AutoOutCard(hand, old, m_laiziUsed) || (!shape.IsRocket() && HoldsWildCard(hand));
}

std::optional<CardBuffer> CRoom::TipOutCard(std::span<const Card> hand) {
    const PlayShape turn = PlayShape::Of(m_turnCards, m_laiziUsed);
    if (turn.type == CardType::kRocket) return std::nullopt;

    const auto turnCards = std::span(m_turnCards).first(std::min(m_turnCards.size(), m_hintCards.size()));
    const bool noHintYet = std::ranges::is_permutation(HintReference(), turnCards);
    if (const auto hint = AutoOutCard(hand, HintReference(), noHintYet && m_laiziUsed)) {
        CardVectorToArrary(m_hintCards, m_hintCardCount, *hint);
        return hint;
    }

    // The search does not know what wild cards could do, so their owner is never passed for.
    if (noHintYet && (turn.IsRocket() || !HoldsWildCard(hand))) return std::nullopt;
    CardVectorToArrary(m_hintCards, m_hintCardCount, m_turnCards);
    return CardBuffer{};
}

bool CRoom::HoldsWildCard(std::span<const Card> hand) const {
    return m_laiziMode && CGameLogic::IsHaveLaiziCard(hand, m_laiziFace);
}
