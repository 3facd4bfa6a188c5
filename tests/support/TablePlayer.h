// The person at the table: finds cards where they lie on the screen, and only taps and drags. It belongs to a scenario
// or a gallery entry, which outlives it. Cards are written by face, as in "333+4" (see rules/CardText.h).
#pragma once

#include <string>
#include <string_view>

#include "standin/HandScript.h"
#include "support/Scenario.h"

class CardSprite;
class CCardManager;

namespace support {

class TablePlayer {
public:
    explicit TablePlayer(Scenario& game) : m_game(game) {}

    /// Sits down at that level with enough coins for it, gets ready, and waits for the cards to be dealt and sorted.
    void Deal(standin::HandScript script, int level = 1);
    /// Deals so that the player bids first, and bids 3. Seats count from the player, in the order of play.
    void BecomeLandlord(standin::HandScript script);
    /// Deals so that the right-hand neighbour bids 3 and leads.
    void BecomeFarmer(standin::HandScript script);
    /// Logs in and watches the first master's table.
    void Watch();

    /// Waits until the play buttons are there, and the client would send another play.
    void WaitForTurn();
    /// Taps cards until exactly these are raised.
    void Raise(const CardList& cards);
    /// Waits for the turn, and plays cards of these faces.
    void Play(std::string_view faces);
    void Pass();
    /// Bids and plays as a robot would, up to the result.
    void FinishHand();

    /// Cards of these faces out of the hand.
    CardList Held(std::string_view faces) const;
    /// A point on the part of the card that its neighbour leaves uncovered.
    engine::Vec2 PlaceOf(Card card) const;
    static CCardManager& CardsAt(int seat);
    static CardList HandOnScreen();
    /// What a player sees of the own hand: the faces of the cards that are shown, on the screen, in the hand's row,
    /// read from their pictures, whatever list the hand keeps. A card whose face reads as none is the back.
    static CardList HandSeen();
    /// The last play that a seat shows.
    static CardList PlayOnScreen(int seat);
    /// What a card shows, read from its pictures: its face ("T" for a ten), "s" for a spade, "*" for the wild mark;
    /// "?" for its back.
    static std::string Seen(const CardSprite& card);
    /// The same for the last play that a seat shows, card by card from the left: "Ks* Q J T 9".
    static std::string PlaySeen(int seat);

    /// The referee's view of the running hand. Throws when there is none.
    const standin::Hand& Referee() const;
    /// The cards that the referee knows the player to hold.
    const CardList& TrueHand() const;

private:
    void Bid();

    Scenario& m_game;
};

}  // namespace support
