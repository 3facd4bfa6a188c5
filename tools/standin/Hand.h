// The referee of one hand, from the deal to the multipliers. It knows seats 0 to 2 and nothing of packets, people or
// time. A table owns one while it plays.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "rules/LandlordPlayer.h"
#include "rules/PlayShape.h"
#include "rules/Room.h"

namespace standin {

constexpr int NextSeat(int seat) {
    return (seat + 1) % kSeatCount;
}

struct Deal {
    std::array<CardList, kSeatCount> hands;
    CardList bottom;
    int firstBidder = 0;
    int wildFace = 0;          ///< 0: none.
    bool lastMustBid = false;  ///< When bidding by score, the third may not decline after two others have.
};

/// A legal play.
struct Play {
    int seat = 0;
    CardList cards;        ///< As they left the hand.
    CardList shown;        ///< With substitutes in place of the wild cards.
    CardList substitutes;  ///< Empty when it holds no wild card.
    PlayShape shape;
};

class Hand {
public:
    enum class Stage { kBidding, kAllDeclined, kPlaying, kOver };

    /// What a seat did last.
    struct Action {
        PlayerAction kind = PlayerAction::kNone;
        int bid = 0;
        Play play;
    };

    static constexpr int kHighestScore = 3;
    static constexpr int kBombFactor = 2;
    static constexpr int kNobody = -1;

    Hand(Deal deal, BidMode mode);

    // The moves of the seat whose turn it is. An illegal one gives false and changes nothing.

    /// A score of 1 to 3 above the highest so far, or 1 to call or grab; 0 declines.
    bool Bid(int value);
    bool Lay(const CardList& cards);
    bool Pass();

    /// What the cards would be as the current seat's play, read as the client reads them; nothing when illegal.
    std::optional<Play> Read(const CardList& cards) const;

    Stage GetStage() const { return m_stage; }
    BidMode Mode() const { return m_mode; }
    int Turn() const { return m_turn; }
    /// In the descending order.
    const CardList& Cards(int seat) const { return m_deal.hands[seat]; }
    const CardList& Bottom() const { return m_deal.bottom; }
    int WildFace() const { return m_deal.wildFace; }
    const Action& LastAction(int seat) const { return m_actions[seat]; }

    /// The highest score, or the multiplier that calling and grabbing have reached; 0 while nobody has bid.
    int HighestBid() const { return m_highestBid; }
    bool MustBid() const;
    /// While the bidding runs, the seat that leads it.
    int Landlord() const { return m_landlord; }
    bool AreAllies(int seat, int other) const { return (seat == m_landlord) == (other == m_landlord); }

    /// Nothing when the current seat leads.
    const std::optional<Play>& ToBeat() const { return m_toBeat; }
    bool AwaitsFirstPlay() const { return m_playCounts[m_landlord] == 0; }

    int BombMultiple() const { return m_bombMultiple; }
    /// 2 when the hand is over and the farmers never played, or the landlord only once.
    int SpringMultiple() const;
    int Multiplier() const;
    bool HasWon(int seat) const { return m_stage == Stage::kOver && AreAllies(seat, m_toBeat->seat); }

private:
    bool BidScore(int score);
    bool BidGrab(int choice);
    void EndBidding();

    Deal m_deal;
    BidMode m_mode;
    Stage m_stage = Stage::kBidding;
    int m_turn;
    std::deque<int> m_laterBidders;
    int m_caller = kNobody;  ///< Called the landlord, and has a last word coming should somebody grab.
    int m_landlord = kNobody;
    int m_highestBid = 0;
    int m_bombMultiple = 1;
    std::optional<Play> m_toBeat;
    std::array<Action, kSeatCount> m_actions;
    std::array<int, kSeatCount> m_playCounts{};
};

}  // namespace standin
