// A tap or a slide toggles the cards that it passes over; pulling them above the drag line and letting go plays them.

#include <algorithm>
#include <cmath>

#include "app/VantaMain.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/LandlordAudioMusic.h"

namespace {

/// Above the rest line, as a share of a card's height.
constexpr double kDragLineHeight = 0.6;

bool Covers(const CardSprite* card, engine::Vec2 point) {
    // A card's position is its centre, so the corner lies half a size away on both axes. Halves
    // are cut to whole numbers: a width of 105 gives an offset of 52.
    const engine::Size size = card->GetContainerSize();
    const engine::Vec2 corner =
        card->getPosition() - engine::Vec2(std::trunc(size.width / 2), std::trunc(size.height / 2));
    return engine::Rect(corner, {std::trunc(size.width), std::trunc(size.height)}).contains(point);
}

}  // namespace

void CCardManager::TouchBegan(engine::Vec2 point) {
    if (!m_touchEnabled) return;
    m_touchedSet.clear();
    TouchMoved(point);
}

void CCardManager::TouchMoved(engine::Vec2 point) {
    if (!m_touchEnabled) return;
    // Once a drag has begun no further cards are picked up, and it lasts until TouchEnded clears
    // the flag. It starts only with a card touched and the point over the drag line: for a card
    // 200 high, more than 120 above the rest line.
    if (!m_dragging) {
        if (CardSprite* card = CheckTouchedCard(point)) MarkTouched(card);
        m_dragging = !m_touchedSet.empty() && IsDrapPosition(point);
    }
    if (m_dragging) DragTo(point);
}

void CCardManager::TouchEnded(engine::Vec2 point) {
    if (!m_touchEnabled) return;
    TouchMoved(point);
    // Holds only the cards of this gesture. For a tap or slide, CardRelease then works in the ones
    // that were raised before.
    m_selectedCards = TouchedValues();
    if (m_dragging) {
        Drop(point);
    } else {
        for (CardSprite* card : m_handCards) CardRelease(card, m_selectedCards);
        IntelligentSelectCard();
    }
    m_dragging = false;
    for (CardSprite* card : m_handCards) card->m_touched = false;
}

CardSprite* CCardManager::CardAt(engine::Vec2 point) const {
    CardSprite* top = nullptr;
    for (CardSprite* card : m_handCards) {
        // Cards may overlap, so the one with the highest z-order wins.
        if (Covers(card, point) && (!top || card->getLocalZOrder() > top->getLocalZOrder())) top = card;
    }
    return top;
}

CardSprite* CCardManager::CheckTouchedCard(engine::Vec2 point) const {
    CardSprite* top = CardAt(point);
    // The mark is set only afterwards, by MarkTouched, so a slide sounds once per card and not at
    // every move.
    if (top && !top->m_touched) CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kSelectCard);
    return top;
}

bool CCardManager::IsDrapPosition(engine::Vec2 point) const {
    return point.y > m_centerPos.y + kDragLineHeight * m_cardSize.height;
}

bool CCardManager::IsRaised(const CardSprite* card) const {
    return card->getPositionY() == m_raisedPos.y;
}

void CCardManager::MarkTouched(CardSprite* card) {
    m_touchedSet.insert(card);
    card->m_touched = true;
    card->SetSTCardColor(kGrey);
}

CardList CCardManager::TouchedValues() const {
    CardList values;
    for (CardSprite* card : m_handCards) {
        if (m_touchedSet.contains(card)) values.push_back(card->GetCardValue());
    }
    return values;
}

void CCardManager::DragTo(engine::Vec2 point) {
    // Cards raised by earlier gestures join the drag, though this one never passed over them.
    for (CardSprite* card : m_handCards) {
        if (IsRaised(card)) MarkTouched(card);
    }
    const Row row = HandRowAt(point, m_touchedSet.size());
    std::size_t slot = 0;
    for (CardSprite* card : m_handCards) {
        // The slot moves on only for touched cards, so they take neighbouring places in hand
        // order.
        if (m_touchedSet.contains(card)) Put(card, row.Slot(slot++));
    }
}

void CCardManager::Drop(engine::Vec2 point) {
    if (m_selectedCards.empty() || !IsDrapPosition(point)) {
        SetIntelligent(false);
    } else if (UserOutCardOnRelease(CLandlordGameRoom::kPlay) != 0) {
        // A nonzero result skips the reset below; zero goes on to it, as a release under the drag
        // line does.
        return;
    }
    OnReleaseCardReset(/*keepTint=*/false);
}

// Toggles one card and keeps the selection in step. With A and B raised and a slide over B and C,
// the selection starts as B, C. A is raised but untouched and is added, B is lowered and removed,
// C is raised and stays, which leaves C, A.
void CCardManager::CardRelease(CardSprite* card, CardList& selection) {
    const auto entry = std::ranges::find(selection, card->GetCardValue());
    const bool touched = card->m_touched && entry != selection.end();
    if (touched && IsRaised(card)) {
        PutOnLine(card, m_centerPos);
        selection.erase(entry);
    } else if (touched) {
        PutOnLine(card, m_raisedPos);
    } else if (IsRaised(card)) {
        selection.push_back(card->GetCardValue());
        MarkTouched(card);
    }
    card->SetSTCardColor(engine::color::kWhite);
}
