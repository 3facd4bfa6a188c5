// The cards of one seat: its hand, fanned out on a rest line, and its last play. Only the local seat holds a hand, and
// only that hand is touched. The seat owns the panel; each card belongs to the parent that it was dealt to.
//
// CardManager.cpp lays the cards out, CardManagerTouch.cpp follows the finger, and CardManagerStraights.cpp completes
// straights.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "rules/Card.h"

class CardSprite;

class CCardManager : public engine::Node {
public:
    using Cards = std::vector<CardSprite*>;

    static CCardManager* create();
    /// Chooses the sizes by which all cards place their pictures. There is one set, 1.
    static void LoadCardSprite(int set);
    static CardList SpriteLinkCardToArrary(const Cards& cards);

    // Places.

    /// The middle of the hand on its rest line, and the size of a card in it.
    void SetCardRefInfo(engine::Vec2 center, engine::Size cardSize);
    void SetOutCardPosition(engine::Vec2 center) { m_outCardPos = center; }
    /// Which way from the play a seat at the side sits: -1 left, 1 right, 0 none. A long play there keeps clear of the
    /// seat's card back, growing away from it once it is longer than the plays that the centre place holds. The cards
    /// left at the end, when the card back has gone, keep to the centre place.
    void SetOutCardSeatSide(int side) { m_outSeatSide = side; }
    /// The z order of the leftmost card.
    void SetCardZorder(int zOrder) { m_cardZorder = zOrder; }
    /// Moves neither the cards nor the raised line.
    void SetCenterPos(engine::Vec2 center) { m_centerPos = center; }
    engine::Vec2 GetCenterPos() const { return m_centerPos; }
    /// The distance between neighbours in a hand of that many cards.
    int GetBaseCardDtByNums(int count) const;

    // The hand.

    /// Replaces the hand, unless there are no cards. An animated deal reports to the room, and sorts itself.
    void AddBaseCard(const CardList& cards, engine::Node* parent, bool animate);
    /// Lays the hand out as this list. Cards that it did not hold yet come down from above.
    void AddBaseCardNotClean(const CardList& cards, engine::Node* parent);
    /// Takes the card into the hand, marked when it is wild.
    void AddCard(CardSprite* card);
    /// Marks the cards of that face as wild, those held and those that come, with the logo that a wild card played
    /// shows; 0 for a hand without wild cards. A mark stays on its card until the hand is dealt again.
    void SetWildFace(int face);
    /// Takes the card out of the hand but leaves it on the screen; null when the hand has none.
    CardSprite* PopCardBufferCard(Card card);
    void ClearUserCard();
    /// Switches between the order by value and the order by groups. `reset` lowers the raised cards first.
    void AutoCardSort(bool reset);
    /// Lowers every card at once, and forgets the selection.
    void Card_Reset();
    /// Lets every card glide back, and forgets the selection.
    void OnReleaseCardReset(bool keepTint);
    /// Makes a hint the selection.
    void On_User_NeedPromote(std::span<const Card> cards);

    // Plays.

    /// What the next `OutBaseCard` shows: the play with its wild cards replaced by what they stand for, and those
    /// substitutes (see `MarkWildCards`).
    void SetFinalCards(std::span<const Card> cards, std::span<const Card> substitutes = {});
    /// Marks the wild cards of the play on the table, and only those: every card of the wild face, and one card for
    /// each substitute, which is what a wild card of the play stood for (`kNoSubstitute` entries count for none).
    void MarkWildCards(std::span<const Card> substitutes, int wildFace);
    /// Moves these cards from the hand to the table.
    void OutBaseCard(const CardList& cards, bool keepTint);
    /// Shows new cards on the table. Without any, the last play stays.
    void OutClientCard(engine::Node* parent, const CardList& cards, bool animate, float scale);
    /// The same for another player's play.
    void PlayerOutCard(engine::Node* parent, const CardList& cards, bool animate);
    void ClearUserOutCard();
    /// In world space, where the last play or the cards left lie once they have come to rest; none without them.
    std::optional<engine::Rect> OutCardsArea() const;

    // Touches, in the coordinates of the cards.

    void TouchBegan(engine::Vec2 point);
    void TouchMoved(engine::Vec2 point);
    void TouchEnded(engine::Vec2 point);
    /// The card on top at that point, if any.
    CardSprite* CardAt(engine::Vec2 point) const;
    void DisableTouch() { m_touchEnabled = false; }
    void EnableTouch() { m_touchEnabled = true; }
    void DisableTouchGray();
    void EnableTouchWhite();
    /// While set, no further straight is completed.
    void SetIntelligent(bool inForce) { m_intelligent = inForce; }

    Cards m_handCards;         ///< From left to right.
    Cards m_outCards;          ///< The last play, or what was left at the end.
    CardList m_selectedCards;  ///< The raised cards, in no particular order.
    std::array<Card, kMaxHandCards> m_finalCards{};
    CardList m_finalSubstitutes;  ///< What the wild cards of `m_finalCards` stand for.

private:
    /// The places of cards side by side, centred on a point.
    struct Row {
        engine::Vec2 Slot(std::size_t index) const;
        /// From the centre to the middle of either end card.
        float Reach() const { return (static_cast<float>(count) - 1) / 2 * static_cast<float>(spacing); }

        engine::Vec2 center;
        int spacing;
        std::size_t count;
    };

    enum class SortMode { kByGroups, kByValue };

    static constexpr engine::Color3 kGrey{180, 180, 180};

    Row HandRow(std::size_t count) const { return HandRowAt(m_centerPos, count); }
    Row HandRowAt(engine::Vec2 center, std::size_t count) const;
    Row OutRowOf(std::size_t count) const;
    Row OutRow() const;
    void LayOutCards(engine::Node* parent, const CardList& cards, bool animate, float scale, bool clearOfSeat);
    int ZOrderOf(std::size_t slot) const { return m_cardZorder + static_cast<int>(slot); }
    static void Glide(CardSprite* card, engine::Vec2 place, float seconds);
    /// These two end a glide, which would otherwise carry the card off again.
    static void Put(CardSprite* card, engine::Vec2 place);
    void PutOnLine(CardSprite* card, engine::Vec2 line) const;
    CardSprite* AddNewCard(Card value, engine::Node* parent, engine::Vec2 place) const;
    void ClearSelection();
    void TintHand(engine::Color3 color);

    void OnSendOver(CardSprite* card);
    void OnSendOverLast(CardSprite* card);
    void ResortBaseCard();
    void ResetCardFirstPosition();
    void Sort_Card();
    static void SortCard(Cards& cards);
    static void OutCardComplete(CardSprite* card);
    static void OutCardLastComplete(CardSprite* card);

    CardSprite* CheckTouchedCard(engine::Vec2 point) const;
    bool IsDrapPosition(engine::Vec2 point) const;
    bool IsRaised(const CardSprite* card) const;
    void MarkTouched(CardSprite* card);
    CardList TouchedValues() const;
    void DragTo(engine::Vec2 point);
    void Drop(engine::Vec2 point);
    void CardRelease(CardSprite* card, CardList& selection);

    void IntelligentSelectCard();
    void Get_User_Card_One_Line();
    CardList Get_User_Card_Limit(Card low, Card high) const;
    CardList Get_User_Card_Limit_3(Card first, Card second, Card third) const;
    /// The smallest card of each value from `first` to `last`, up to the first value that the hand lacks.
    CardList RunOfValues(int first, int last) const;
    void ApplyStraight(CardList straight);
    void IntelligentCardRelease(CardSprite* card, CardList& straight, CardList& selection);

    engine::Vec2 m_centerPos;
    engine::Vec2 m_raisedPos;
    engine::Vec2 m_outCardPos;
    engine::Size m_cardSize;
    int m_cardZorder = 0;
    float m_outScale = 1;
    int m_outSeatSide = 0;
    bool m_outClearOfSeat = false;  ///< The out cards are a play, which keeps clear of the seat's card back.
    bool m_touchEnabled = true;
    bool m_dragging = false;
    bool m_intelligent = false;
    SortMode m_sortMode = SortMode::kByGroups;  // What the next sort does.
    std::set<CardSprite*> m_touchedSet;
    int m_wildFace = 0;
};
