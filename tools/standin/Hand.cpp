/*
 * Runs one hand as a state machine: bidding ends either in all declining or in play, and play ends
 * when a hand is empty. Each move checks the stage and legality first and changes state only
 * afterwards, so a refused move leaves no trace. `Lay` relies on `Read` for its verdict, and the
 * multipliers are worked out on demand from the bid, the bombs and the play counts.
 */
#include "standin/Hand.h"

#include <algorithm>
#include <utility>

#include "rules/GameLogic.h"

namespace standin {
namespace {

constexpr int kCallMultiplier = 3;
constexpr int kGrabFactor = 2;
constexpr int kSpringFactor = 2;

}  // namespace

// The initializers build on each other in the order of declaration: `m_deal`, then `m_turn`, then
// the queue. First bidder 2 leaves 0 and 1 waiting.
Hand::Hand(Deal deal, BidMode mode)
    : m_deal(std::move(deal)),
      m_mode(mode),
      m_turn(m_deal.firstBidder),
      m_laterBidders{NextSeat(m_turn), NextSeat(NextSeat(m_turn))} {
    for (CardList& cards : m_deal.hands) CGameLogic::SortCardList(cards);
}

bool Hand::MustBid() const {
    return m_deal.lastMustBid && m_mode == BidMode::kCallScore && m_laterBidders.empty() && m_highestBid == 0;
}

bool Hand::Bid(int value) {
    if (m_stage != Stage::kBidding) return false;
    const bool byScore = m_mode == BidMode::kCallScore;
    if (!(byScore ? BidScore(value) : BidGrab(value))) return false;

    m_actions[m_turn] = {byScore ? PlayerAction::kCalledScore : PlayerAction::kGrabbed, value};
    // The last positive bid wins: accepted scores only rise, and a grab takes the role from
    // whoever held it.
    if (value > 0) m_landlord = m_turn;
    if (m_laterBidders.empty()) {
        EndBidding();
    } else {
        m_turn = m_laterBidders.front();
        m_laterBidders.pop_front();
    }
    return true;
}

bool Hand::BidScore(int score) {
    if (score == 0) return !MustBid();
    if (score <= m_highestBid || score > kHighestScore) return false;
    m_highestBid = score;
    // Nothing can top a 3, so the emptied queue makes `Bid` end the bidding at once.
    if (score == kHighestScore) m_laterBidders.clear();
    return true;
}

// Seat 0 calls (3), seat 1 grabs (6) and puts seat 0 back behind seat 2. If 2 grabs (12) and 0
// grabs again (24), seat 0 is landlord.
bool Hand::BidGrab(int choice) {
    if (choice != 1) return choice == 0;
    if (m_highestBid == 0) {
        m_highestBid = kCallMultiplier;
        m_caller = m_turn;
        return true;
    }
    m_highestBid *= kGrabFactor;
    // The exchange clears the caller, so that later grabs cannot queue it a second time.
    if (m_caller != kNobody) m_laterBidders.push_back(std::exchange(m_caller, kNobody));
    return true;
}

void Hand::EndBidding() {
    if (m_landlord == kNobody) {
        m_stage = Stage::kAllDeclined;
        return;
    }
    m_stage = Stage::kPlaying;
    m_turn = m_landlord;
    m_actions = {};
    CardList& cards = m_deal.hands[m_landlord];
    cards.insert(cards.end(), m_deal.bottom.begin(), m_deal.bottom.end());
    CGameLogic::SortCardList(cards);
}

std::optional<Play> Hand::Read(const CardList& cards) const {
    CardList remaining = Cards(m_turn);
    if (m_stage != Stage::kPlaying || !CGameLogic::RemoveCard(cards, remaining)) return std::nullopt;

    // The rules work on copies, so whatever they do to the lists cannot touch the caller's cards
    // or the play to beat.
    CardList scratch = cards;
    WildReading reading;
    if (m_toBeat) {
        CardList old = m_toBeat->shown;
        const bool oldWild = !m_toBeat->substitutes.empty();
        if (!CGameLogic::LaiziCompareCard(scratch, old, WildFace(), oldWild, reading)) return std::nullopt;
    } else if (CGameLogic::GetMtiMagicCardType(scratch, WildFace(), reading) == CardType::kInvalid) {
        return std::nullopt;
    }

    Play play{m_turn, cards, reading.cards, reading.substitutes, PlayShape::Of(reading.cards, reading.used)};
    CGameLogic::SortCardList(play.cards);
    CGameLogic::SortCardList(play.shown);
    // Leaves the list empty for a play without wild cards, which is how the next `Read` tells
    // whether the old play was wild.
    std::erase(play.substitutes, kNoSubstitute);
    return play;
}

bool Hand::Lay(const CardList& cards) {
    const auto play = Read(cards);
    if (!play) return false;

    CardList& hand = m_deal.hands[m_turn];
    CGameLogic::RemoveCard(cards, hand);
    // `RemoveCard` does not shorten the list, so the surplus tail is cut here.
    hand.resize(hand.size() - cards.size());
    if (play->shape.IsExplosive()) m_bombMultiple *= kBombFactor;
    ++m_playCounts[m_turn];
    m_actions[m_turn] = {PlayerAction::kPlayed, 0, *play};
    m_toBeat = play;
    if (hand.empty()) {
        // The turn and `m_toBeat` stay with the winner; `HasWon` reads the winning seat from
        // there.
        m_stage = Stage::kOver;
    } else {
        m_turn = NextSeat(m_turn);
    }
    return true;
}

bool Hand::Pass() {
    if (m_stage != Stage::kPlaying || !m_toBeat) return false;
    m_actions[m_turn] = {PlayerAction::kPassed};
    m_turn = NextSeat(m_turn);
    // Both others have passed, so the seat that laid last leads again and may lay any legal shape.
    if (m_turn == m_toBeat->seat) m_toBeat.reset();
    return true;
}

int Hand::SpringMultiple() const {
    if (m_stage != Stage::kOver) return 1;
    const int farmer = NextSeat(m_landlord);
    const bool spring =
        HasWon(m_landlord) ? m_playCounts[farmer] + m_playCounts[NextSeat(farmer)] == 0 : m_playCounts[m_landlord] == 1;
    return spring ? kSpringFactor : 1;
}

// Bid 3, one bomb and a spring make 3 * 2 * 2 = 12. The floor of 1 keeps the product from being 0
// before anybody has bid.
int Hand::Multiplier() const {
    return std::max(m_highestBid, 1) * m_bombMultiple * SpringMultiple();
}

}  // namespace standin
