#include "standin/Robot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "rules/GameLogic.h"
#include "standin/HandPlan.h"

namespace standin::robot {
namespace {

// A hand's strength counts its high cards and bombs; an average hand has a little over 6.
constexpr int kStrengthToBidOne = 6;
constexpr int kStrengthPerPoint = 2;
constexpr int kStrengthToCall = 7;
constexpr int kStrengthToGrab = 9;

// By how much an answer may worsen the plan.
constexpr int kSacrificeOverAlly = -8;
constexpr int kSacrificeEarly = 7;
constexpr int kSacrificeLate = 14;
constexpr int kAnySacrifice = std::numeric_limits<int>::max();

// An opponent with this few cards is close to winning, or about to.
constexpr std::size_t kLateCards = 8;
constexpr std::size_t kDangerousCards = 4;

// Plays that shed many cards are led sooner than their cost alone suggests.
constexpr int kSequenceUrge = 12;
constexpr int kWingsUrge = 3;

/// An ally's play from this value up is left to win the lead.
constexpr int kStrongValue = 12;

int ValueOf(Card card) {
    return CGameLogic::GetCardLogicValue(card);
}

int Strength(const CardList& cards) {
    int strength = 0;
    for (const Card card : cards) {
        if (card == kBigJoker) strength += 4;
        if (card == kSmallJoker) strength += 3;
        if (ValueOf(card) == kTwoValue) strength += 2;
        if (ValueOf(card) == kAceValue) strength += 1;
    }
    return strength + 5 * CGameLogic::AnalysebCardData(cards).fourCount;
}

CardList Without(CardList cards, const CardList& play) {
    std::erase_if(cards, [&](Card card) { return std::ranges::count(play, card) > 0; });
    return cards;
}

/// One turn of one seat.
class Turn {
public:
    explicit Turn(const Hand& hand)
        : m_hand(hand), m_seat(hand.Turn()), m_cards(hand.Cards(m_seat)), m_plan(HandPlan::Of(m_cards)) {}

    CardList Lead() const {
        const int next = NextSeat(m_seat);
        if (m_hand.AreAllies(m_seat, next) && m_hand.Cards(next).size() == 1) return {m_cards.back()};

        const bool oneLoser = std::ranges::count_if(m_plan.plays, IsLoser) <= 1;
        const auto urge = [&](const PlannedPlay& play) { return UrgeToLead(play, oneLoser); };
        return std::ranges::max(m_plan.plays, {}, urge).From(m_cards);
    }

    CardList Follow(const Play& old) const {
        const bool ally = m_hand.AreAllies(m_seat, old.seat);
        const int next = NextSeat(m_seat);
        const bool mustBlock =
            old.shape.type == CardType::kSingle && !m_hand.AreAllies(m_seat, next) && m_hand.Cards(next).size() == 1;
        if (mustBlock && (!ally || old.shape.top < kAceValue) && m_hand.Read({m_cards.front()})) {
            return {m_cards.front()};
        }
        if (ally && (old.shape.top >= kStrongValue || m_hand.Cards(old.seat).size() <= 2)) return {};

        const std::size_t opponentCards = m_hand.Cards(old.seat).size();
        int limit = ally ? kSacrificeOverAlly : SacrificeAgainst(opponentCards);
        CardList best;
        for (const CardList& answer : Answers(old)) {
            const auto play = m_hand.Read(answer);
            if (!play) continue;
            const HandPlan rest = HandPlan::Of(Without(m_cards, answer));
            const bool nearlyOut = !ally && rest.plays.size() == 1;
            if (play->shape.IsExplosive() && !nearlyOut && (ally || opponentCards > kLateCards)) continue;
            const int sacrifice = rest.cost - m_plan.cost - (nearlyOut ? kSacrificeLate : 0);
            if (sacrifice >= limit) continue;
            limit = sacrifice;
            best = answer;
        }
        return best;
    }

private:
    static int SacrificeAgainst(std::size_t opponentCards) {
        if (opponentCards <= kDangerousCards) return kAnySacrifice;
        return opponentCards <= kLateCards ? kSacrificeLate : kSacrificeEarly;
    }

    static bool IsLoser(const PlannedPlay& play) { return play.body.Cost() > Run{kTwoValue}.Cost(); }

    /// Higher for the play that should go first; compared by tier, then within it.
    std::pair<int, int> UrgeToLead(const PlannedPlay& play, bool oneLoser) const {
        const Run& body = play.body;
        // With one loser left, the winners go first so that it is played last.
        if (oneLoser) return {IsLoser(play) ? 0 : 1, body.Cost()};
        if (body.IsExplosive()) return {0, body.Cost()};
        // What an opponent might go out on is led late, and from the top.
        if (body.length == 1 && play.wings.empty() && AnOpponentHolds(static_cast<std::size_t>(body.width))) {
            return {1, body.top};
        }
        return {2, body.Cost() + (body.length > 1 ? kSequenceUrge : 0) + (play.wings.empty() ? 0 : kWingsUrge)};
    }

    bool AnOpponentHolds(std::size_t count) const {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (!m_hand.AreAllies(m_seat, seat) && m_hand.Cards(seat).size() == count) return true;
        }
        return false;
    }

    /// Candidates, not all of them legal: the hints, the planned plays, and each value's cards alone or with wild ones.
    std::vector<CardList> Answers(const Play& old) const {
        std::vector<CardList> answers;
        CardList reference = old.shown;
        bool wild = !old.substitutes.empty();
        while (const auto hint = CRoom::AutoOutCard(m_cards, reference, std::exchange(wild, false))) {
            answers.push_back(reference = hint->ToList());
            if (PlayShape::Of(reference).IsRocket()) break;
        }
        for (const PlannedPlay& play : m_plan.plays) answers.push_back(play.From(m_cards));

        CardList wildCards = m_cards;
        std::erase_if(wildCards, [this](Card card) { return !IsWild(card, m_hand.WildFace()); });
        for (auto first = m_cards.begin(); first != m_cards.end();) {
            const auto end = std::find_if(first, m_cards.end(), [&](Card c) { return ValueOf(c) != ValueOf(*first); });
            CardList group(first, end);
            if (!IsWild(*first, m_hand.WildFace())) group.insert(group.end(), wildCards.begin(), wildCards.end());
            for (const std::size_t size : {old.shown.size(), std::size_t{4}}) {
                if (size <= group.size()) answers.emplace_back(group.begin(), group.begin() + std::ptrdiff_t(size));
            }
            first = end;
        }
        return answers;
    }

    const Hand& m_hand;
    int m_seat;
    const CardList& m_cards;
    HandPlan m_plan;
};

}  // namespace

int ChooseBid(const Hand& hand) {
    const int strength = Strength(hand.Cards(hand.Turn()));
    if (hand.Mode() == BidMode::kGrab) return strength >= (hand.HighestBid() == 0 ? kStrengthToCall : kStrengthToGrab);

    if (strength < kStrengthToBidOne) return hand.MustBid() ? 1 : 0;
    const int score = std::min(1 + (strength - kStrengthToBidOne) / kStrengthPerPoint, Hand::kHighestScore);
    return score > hand.HighestBid() ? score : 0;
}

CardList ChoosePlay(const Hand& hand) {
    const CardList& cards = hand.Cards(hand.Turn());
    if (hand.Read(cards)) return cards;
    const Turn turn(hand);
    return hand.ToBeat() ? turn.Follow(*hand.ToBeat()) : turn.Lead();
}

}  // namespace standin::robot
