// The hand being played: the cards on the table, the bid, the multiplier, the phase, and the hints for the local
// player. `CLandlordMain` owns it; the protocol handlers write it and the game room reads it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "rules/Card.h"
#include "rules/GameLogic.h"

enum class GamePhase : int {
    kResultHandled = 1,
    kStarted = 2,
    kBidding = 3,
    kPlaying = 4,
    kOver = 5,  ///< The result has arrived, or no hand has been played yet.
};

/// The numbers travel on the wire.
enum class BidMode : int { kNone = 0, kCallScore = 1, kGrab = 2 };

class CRoom {
public:
    static constexpr int kDefaultBaseChip = 20;
    static constexpr int kNoSeat = -1;

    virtual ~CRoom() = default;

    void SetGameOver(bool over) { m_gameOver = over; }
    void SetRoomBaseChip(int chip) { m_roomBaseChip = chip; }
    void SetRoomBaseRX(int multiplier) { m_roomBaseRX = multiplier; }
    void SetBackCard(CardList cards) { m_backCards = std::move(cards); }

    // The play on the table.

    /// Stores the play to beat and starts the hints over.
    void AddRoomOutCard(CardList play);
    /// The same for a play that came as it was laid, its wild cards as themselves: `JudgeTurnWild` reads it.
    void AddLaidOutCard(CardList play);
    void ClearTurnOutCard();
    bool IsInOutCards(Card card) const;

    // Who sits where, by predefined index.

    void SetUseIDAndSeatID(int userId, int index) { m_userSeatMap[userId] = index; }
    /// Maps the user ids of the three seat records.
    void SetUserSeatInfo();
    /// `kNoSeat` for a stranger.
    int GetSeatIDByUID(int userId) const;
    void CleanIDSeatMap() { m_userSeatMap.clear(); }

    // The end of a hand.

    void AddResultCard(std::span<const Card> cards, int userId);
    /// Any index but 0 and 1 gives the third list.
    const CardList& GetResultCard(int index) const;
    void ClearResultCard() { m_resultCards = {}; }
    void ResetRoom();
    void ResetLaiziState();
    /// Reads laid turn cards by the rules once the wild face is known: they become the cards that their wild cards
    /// stand for, and the wild flag says whether there were any. For a play that came without the server's word.
    void JudgeTurnWild();
    /// How a play laid with its wild cards as themselves reads by the rules in this hand; as it is in a hand without
    /// wild cards, or when no reading makes a pattern of it.
    WildReading ReadLaidPlay(std::span<const Card> laid) const;
    /// Forgets the hand, here and in the three seat records.
    void OnRoomGameOver();

    // Hints. A hand is in the descending order, and a hint never uses a card as wild.

    /// The hand's lowest group.
    static CardBuffer AutoFirstOutCard(std::span<const Card> hand);
    /// The lowest answer to `old` that breaks no larger group, else one that does, else a bomb, else the rocket.
    /// Leads when `old` is empty. Sorts `old`; `oldWild` says that it was made with wild cards.
    static std::optional<CardBuffer> AutoOutCard(std::span<const Card> hand, std::span<Card> old, bool oldWild = false);
    /// Whether the hand can answer `turn`, the play on the table. A hand with a wild card may always try.
    bool IsCanOutCard(std::span<const Card> hand, std::span<const Card> turn) const;
    /// The next hint. An empty one ends the cycle: the raised cards go down. None at all: the player can only pass.
    std::optional<CardBuffer> TipOutCard(std::span<const Card> hand);
    /// Copies as much of the list as fits, and counts it.
    static void CardVectorToArrary(std::span<Card> array, std::uint8_t& count, std::span<const Card> list);

    std::array<Card, 23> m_hintCards{};  ///< What the next hint must beat: the turn cards, then the last hint.
    std::uint8_t m_hintCardCount = 0;
    CardList m_turnCards;
    bool m_laiziMode = false;
    std::uint8_t m_laiziFace = 0;
    bool m_laiziUsed = false;  ///< The turn cards were played with wild cards.
    bool m_gameOver = false;
    int m_operateTime = 0;  ///< Seconds for a bid and for the landlord's first play.
    int m_outCardTime = 0;  ///< Seconds for every later turn.
    int m_newTurn = 0;      ///< 1: the player to act leads.
    bool m_landlordCalled = false;
    int m_roomBaseChip = kDefaultBaseChip;
    int m_roomBaseRX = 1;  ///< The total multiplier.
    int m_bidMultiple = 0;
    int m_bombMultiple = 0;
    int m_springMultiple = 0;  ///< Above 1: a spring.
    int m_preBidUserId = 0;
    int m_preBid = 0;
    int m_nextBidUserId = 0;
    int m_curUserId = 0;
    int m_lastOutUserId = 0;
    std::array<CardList, kSeatCount> m_resultCards;
    std::map<int, int> m_userSeatMap;
    CardList m_backCards;
    GamePhase m_gamePhase = GamePhase::kOver;
    BidMode m_bidMode = BidMode::kNone;
    int m_leftTime = 0;  ///< Seconds left of the turn, after a reconnection.
    CardList m_laiziCards;

private:
    std::span<Card> HintReference() { return std::span(m_hintCards).first(m_hintCardCount); }
    bool HoldsWildCard(std::span<const Card> hand) const;

    bool m_turnCardsLaid = false;  ///< The turn cards still hold their wild cards as themselves.
};
