/*
 * Keeps the card sprites of one seat in two lists, the hand and the last play, and works out where
 * each sprite belongs. Places are not stored: they are computed from a centre, a spacing and the
 * number of cards, so each change of a list is followed by a new layout, either at once or as a
 * glide. A deal fills the hand, sorting reorders it, and playing moves sprites from the hand to
 * the table, where they take on the values set beforehand through `SetFinalCards`. Other seats'
 * plays create table sprites directly. The slot in a list also gives the z order, so the list
 * order is the overlap order.
 */
#include "room/CardManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "room/CardSprite.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/GameLogic.h"

namespace act = engine::act;

namespace {

/// The share of a card's width between neighbours, for hands of 2 to 20 cards.
constexpr std::array kSpacingFactors{0.48F, 0.47F, 0.46F, 0.45F, 0.43F, 0.42F, 0.41F, 0.40F, 0.39F, 0.38F,
                                     0.37F, 0.36F, 0.35F, 0.34F, 0.33F, 0.32F, 0.31F, 0.29F, 0.28F};
// Turns a number of cards into an index of `kSpacingFactors`: 2 cards use entry 0 and 20 cards use
// entry 18, the last.
constexpr int kFewestSpacedCards = 2;
constexpr float kSpacingStretch = 1.1F;
constexpr float kOutSpacingShare = 0.75F;
/// At a seat by the side, a play that reached further than one of this many cards would reach the seat's card back.
constexpr std::size_t kLongestCentredPlay = 8;

// As shares of a card's height.
constexpr float kRaise = 0.15F;
constexpr float kNewCardDrop = 0.6F;

constexpr float kDealSeconds = 1;
constexpr float kPauseBeforeSort = 0.2F;
constexpr float kNewCardSeconds = 1;
constexpr float kGlideSeconds = 0.4F;
constexpr float kPlaySeconds = 0.3F;

constexpr float kOwnPlayScale = 0.5F;
constexpr float kOtherPlayScale = 0.9F;
constexpr float kOtherPlayStartShare = 0.3F;
constexpr int kOtherPlayZOrder = 20;

// Marks the moves that `Glide` and `Put` may stop. A card's other actions, such as the sequence of
// the deal, carry on.
constexpr int kGlideTag = 1;

int ValueOf(const CardSprite* card) {
    return CGameLogic::GetCardLogicValue(card->GetCardValue());
}

CCardManager::Cards::iterator Find(CCardManager::Cards& cards, Card card) {
    return std::ranges::find(cards, card, &CardSprite::GetCardValue);
}

/// Fours first, then threes, pairs and singles, each kind in its present order.
void SortByGroups(CCardManager::Cards& cards) {
    // Larger groups count as four, so five of a value tie with four of another and keep their
    // present order.
    constexpr int kLargestGroup = 4;
    std::map<int, int> counts;
    for (const CardSprite* card : cards) ++counts[ValueOf(card)];
    // The stable sort compares group sizes alone: 9 8 8 7 7 7 becomes 7 7 7 8 8 9. Groups of equal
    // size stay whole only if each was already together, as it is after a sort by value.
    std::ranges::stable_sort(cards, std::greater(),
                             [&](const CardSprite* card) { return std::min(counts[ValueOf(card)], kLargestGroup); });
}

void RemoveAll(CCardManager::Cards& cards) {
    // The list is emptied before the first sprite leaves its parent, so it holds no pointer to a
    // removed card at any moment.
    for (CardSprite* card : std::exchange(cards, {})) card->removeFromParent();
}

}  // namespace

CCardManager* CCardManager::create() {
    return engine::create<CCardManager>();
}

void CCardManager::LoadCardSprite(int set) {
    // The sizes are globals shared by all cards; any other set number leaves them as they are.
    if (set != 1) return;
    g_p1_big_sizex = 50;
    g_p1_big_sizey = 70;
    g_p1_small_sizex = 22;
    g_p1_small_sizey = 28;
    g_p2_big_sizey = 38;
    g_p3_big_sizex = 110;
    g_p3_big_sizey = 120;
    g_p3_small_sizex = 26;
    g_p3_small_sizey = 32;
    g_p3_big_jq_sizey = 4;
}

CardList CCardManager::SpriteLinkCardToArrary(const Cards& cards) {
    CardList values(cards.size());
    std::ranges::transform(cards, values.begin(), &CardSprite::GetCardValue);
    return values;
}

// Places

engine::Vec2 CCardManager::Row::Slot(std::size_t index) const {
    // Slots lie evenly around the centre: with 4 cards, spacing 25 and centre x 100 the offsets
    // are -1.5 to 1.5, which gives 62, 87, 112 and 137 once the fractions are cut off.
    const float fromMiddle = static_cast<float>(index) - (static_cast<float>(count) - 1) / 2;
    return {std::trunc(center.x + fromMiddle * static_cast<float>(spacing)), std::trunc(center.y)};
}

void CCardManager::SetCardRefInfo(engine::Vec2 center, engine::Size cardSize) {
    m_centerPos = center;
    m_cardSize = cardSize;
    // The raised line is fixed here, 15% of a card's height above the rest line: 21 for a height
    // of 140.
    m_raisedPos = {center.x, center.y + kRaise * cardSize.height};
}

int CCardManager::GetBaseCardDtByNums(int count) const {
    // Numbers outside the table use its nearest end, so 0 or 1 card is spaced like 2, and more
    // than 20 like 20.
    const int index = std::clamp(count - kFewestSpacedCards, 0, static_cast<int>(kSpacingFactors.size()) - 1);
    const float factor = kSpacingFactors[static_cast<std::size_t>(index)];
    // For a width of 100 and a `splitCardScale` of 1, 2 cards lie 52 apart (0.48 * 100 * 1.1 =
    // 52.8, cut off) and 20 cards 30 apart.
    return static_cast<int>(factor * m_cardSize.width * splitCardScale * kSpacingStretch);
}

CCardManager::Row CCardManager::HandRowAt(engine::Vec2 center, std::size_t count) const {
    return {center, GetBaseCardDtByNums(static_cast<int>(count)), count};
}

CCardManager::Row CCardManager::OutRowOf(std::size_t count) const {
    Row row = HandRowAt(m_outCardPos, count);
    row.spacing = static_cast<int>(static_cast<float>(row.spacing) * kOutSpacingShare);
    return row;
}

CCardManager::Row CCardManager::OutRow() const {
    Row row = OutRowOf(m_outCards.size());
    if (m_outClearOfSeat && m_outSeatSide != 0) {
        // Shifting by the excess keeps the end near the seat where a play of 8 would have it. With
        // width 100 and scale 1, 8 cards reach 3.5 * 33 = 115.5 and 12 reach 5.5 * 30 = 165, so
        // for a seat on the right the centre moves 49.5 to the left.
        const float beyond = row.Reach() - OutRowOf(kLongestCentredPlay).Reach();
        if (beyond > 0) row.center.x -= static_cast<float>(m_outSeatSide) * beyond;
    }
    return row;
}

void CCardManager::Glide(CardSprite* card, engine::Vec2 place, float seconds) {
    // Two moves on one card would pull it to different places, so the earlier glide ends first.
    card->stopActionByTag(kGlideTag);
    card->runAction(act::moveTo(seconds, place))->setTag(kGlideTag);
}

void CCardManager::Put(CardSprite* card, engine::Vec2 place) {
    card->stopActionByTag(kGlideTag);
    card->setPosition(place);
}

// Takes x from the card's slot and y from `line`. The card must be in the hand: for one that is
// not, the search ends past the last slot.
void CCardManager::PutOnLine(CardSprite* card, engine::Vec2 line) const {
    const auto slot = static_cast<std::size_t>(std::ranges::find(m_handCards, card) - m_handCards.begin());
    Put(card, {HandRow(m_handCards.size()).Slot(slot).x, line.y});
}

// The deal

void CCardManager::AddBaseCard(const CardList& cards, Node* parent, bool animate) {
    // An empty list returns before the old hand is cleared, so the old hand stays.
    if (!parent || cards.empty()) return;
    ClearUserCard();
    const Row row = HandRow(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardSprite* card = CardSprite::create(CardStyle::kHand, cards[i]);
        card->setPosition(row.Slot(animate ? 0 : i));
        parent->addChild(card, ZOrderOf(i));
        AddCard(card);
        if (!animate) continue;

        const bool last = i + 1 == cards.size();
        // All cards start hidden in the first slot and arrive one after another: of 17 cards the
        // first needs 1/17 of a second and the last the full second. Each is shown only on
        // arrival.
        const float seconds = kDealSeconds * static_cast<float>(i + 1) / static_cast<float>(cards.size());
        card->setVisible(false);
        // The actions run on cards that belong to `parent` but call back into this object, so it
        // has to outlive the deal.
        card->runAction(act::sequence(act::moveTo(seconds, row.Slot(i)),
                                      [this, card, last] { last ? OnSendOverLast(card) : OnSendOver(card); }));
    }
}

void CCardManager::OnSendOver(CardSprite* card) {
    card->setVisible(true);
    SendOneCardDone();
}

void CCardManager::OnSendOverLast(CardSprite* card) {
    SendAfterDone();
    card->setVisible(true);
    // The sort waits for a short pause, so that the hand is seen as dealt before it is ordered.
    card->runAction(act::after(kPauseBeforeSort, [this] { ResortBaseCard(); }));
}

void CCardManager::AddBaseCardNotClean(const CardList& cards, Node* parent) {
    if (!parent) return;
    // Every card ends on the rest line, so none may stay selected unseen.
    ClearSelection();
    const Row row = HandRow(cards.size());
    // Cards already laid wait here and join the hand after the loop. If they went back at once, a
    // value listed twice would find the same sprite again.
    Cards laid;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardSprite* card = PopCardBufferCard(cards[i]);
        if (card) {
            Put(card, row.Slot(i));
        } else {
            card = AddNewCard(cards[i], parent, row.Slot(i));
        }
        // A kept card still has the z order of its old slot, and a new one was added without any,
        // so both get it here.
        card->setLocalZOrder(ZOrderOf(i));
        laid.push_back(card);
    }
    for (CardSprite* card : laid) AddCard(card);
}

CardSprite* CCardManager::AddNewCard(Card value, Node* parent, engine::Vec2 place) const {
    CardSprite* card = CardSprite::create(CardStyle::kHand, value);
    parent->addChild(card);
    // A hand that can be touched lets the new card sink in from 0.6 of its height above. A locked
    // hand is grey, so the card appears in grey at its place.
    if (m_touchEnabled) {
        card->setPosition(place.x, place.y + kNewCardDrop * card->GetContainerSize().height);
        Glide(card, place, kNewCardSeconds);
    } else {
        card->SetSTCardColor(kGrey);
        card->setPosition(place);
    }
    return card;
}

void CCardManager::AddCard(CardSprite* card) {
    if (!card) return;
    if (m_wildFace != 0 && IsWild(card->GetCardValue(), m_wildFace)) {
        card->SetIsLaizi(true);
        card->updateLaiziData();
    }
    m_handCards.push_back(card);
}

void CCardManager::SetWildFace(int face) {
    m_wildFace = face;
    if (face == 0) return;
    for (CardSprite* card : m_handCards) {
        if (!IsWild(card->GetCardValue(), face)) continue;
        card->SetIsLaizi(true);
        card->updateLaiziData();
    }
}

CardSprite* CCardManager::PopCardBufferCard(Card card) {
    const auto found = Find(m_handCards, card);
    if (found == m_handCards.end()) return nullptr;
    CardSprite* sprite = *found;
    m_handCards.erase(found);
    // Forgotten here as well, so that the touched set keeps no sprite that has left the hand.
    m_touchedSet.erase(sprite);
    return sprite;
}

void CCardManager::ClearUserCard() {
    ClearSelection();
    m_dragging = false;
    RemoveAll(m_handCards);
}

// Sorting

void CCardManager::ResortBaseCard() {
    // After a deal the order by value always comes first; the next switch then sorts by groups.
    m_sortMode = SortMode::kByValue;
    ResetCardFirstPosition();
    AutoCardSort(false);
}

// Gathers the cards in the first slot without moving the list, so that the sort that follows fans
// them out from there.
void CCardManager::ResetCardFirstPosition() {
    const engine::Vec2 first = HandRow(m_handCards.size()).Slot(0);
    for (std::size_t i = 0; i < m_handCards.size(); ++i) {
        Put(m_handCards[i], first);
        m_handCards[i]->setLocalZOrder(ZOrderOf(i));
    }
}

void CCardManager::AutoCardSort(bool reset) {
    if (m_handCards.empty()) return;
    if (reset) Card_Reset();
    if (m_sortMode == SortMode::kByValue) {
        SortCard(m_handCards);
        // `m_sortMode` names what the next call does, so each branch sets it to the other order.
        m_sortMode = SortMode::kByGroups;
    } else {
        SortByGroups(m_handCards);
        m_sortMode = SortMode::kByValue;
    }
    Sort_Card();
}

void CCardManager::SortCard(Cards& cards) {
    // Highest value first; cards of equal value are ordered by the card itself, which gives one
    // fixed order for a given set of cards.
    std::ranges::stable_sort(cards, std::greater(),
                             [](const CardSprite* card) { return std::pair(ValueOf(card), card->GetCardValue()); });
}

void CCardManager::Sort_Card() {
    for (std::size_t i = 0; i < m_handCards.size(); ++i) m_handCards[i]->setLocalZOrder(ZOrderOf(i));
    OnReleaseCardReset(/*keepTint=*/true);
}

// The selection

void CCardManager::ClearSelection() {
    m_selectedCards.clear();
    m_touchedSet.clear();
}

void CCardManager::Card_Reset() {
    const Row row = HandRow(m_handCards.size());
    for (std::size_t i = 0; i < m_handCards.size(); ++i) {
        // Uses `Put` rather than a glide, so a card still on its way stops and stands on the rest
        // line at once.
        Put(m_handCards[i], row.Slot(i));
        m_handCards[i]->m_touched = false;
    }
    ClearSelection();
    m_dragging = false;
}

void CCardManager::OnReleaseCardReset(bool keepTint) {
    ClearSelection();
    const Row row = HandRow(m_handCards.size());
    for (std::size_t i = 0; i < m_handCards.size(); ++i) Glide(m_handCards[i], row.Slot(i), kGlideSeconds);
    if (!keepTint) TintHand(engine::color::kWhite);
}

void CCardManager::On_User_NeedPromote(std::span<const Card> cards) {
    const CardList hint(cards.begin(), cards.end());  // The span may be the selection itself.
    Card_Reset();
    m_selectedCards = hint;
    for (const Card card : hint) {
        const auto found = Find(m_handCards, card);
        if (found != m_handCards.end()) PutOnLine(*found, m_raisedPos);
    }
}

void CCardManager::TintHand(engine::Color3 color) {
    for (CardSprite* card : m_handCards) card->SetSTCardColor(color);
}

void CCardManager::DisableTouchGray() {
    if (m_dragging) Card_Reset();  // The end of this gesture will not be heard.
    DisableTouch();
    TintHand(kGrey);
}

void CCardManager::EnableTouchWhite() {
    EnableTouch();
    TintHand(engine::color::kWhite);
}

// Plays

void CCardManager::SetFinalCards(std::span<const Card> cards, std::span<const Card> substitutes) {
    // Copies no more than the array holds. A shorter play leaves older entries behind it, so only
    // the leading ones, as many as are played, may be read.
    std::ranges::copy(cards.first(std::min(cards.size(), m_finalCards.size())), m_finalCards.begin());
    m_finalSubstitutes.assign(substitutes.begin(), substitutes.end());
}

void CCardManager::MarkWildCards(std::span<const Card> substitutes, int wildFace) {
    CardList unused(substitutes.begin(), substitutes.end());
    for (CardSprite* card : m_outCards) {
        const Card value = card->GetCardValue();
        const auto substitute = std::ranges::find(unused, value);
        const bool standsIn = substitute != unused.end();
        // Each substitute is used up by the first card that matches: with one 7 among the
        // substitutes and two 7s on the table, only the first is marked.
        if (standsIn) *substitute = kNoSubstitute;
        card->SetCardValue(value, standsIn || (wildFace != 0 && IsWild(value, wildFace)));
    }
}

void CCardManager::OutBaseCard(const CardList& cards, bool keepTint) {
    ClearUserOutCard();
    SetIntelligent(false);
    for (const Card value : cards) {
        // `m_finalCards` supplies a value for each card played, so the play may not outgrow it.
        if (m_outCards.size() == m_finalCards.size()) break;
        if (CardSprite* card = PopCardBufferCard(value)) m_outCards.push_back(card);
    }
    // Comes after the loop because `cards` may be `m_selectedCards` itself, which this empties.
    ClearSelection();
    if (m_outCards.empty()) return;

    SortCard(m_outCards);
    // Sprites and final values are sorted separately and then paired by index. `SetFinalCards`
    // must have run for this play before, or the sprites would take the values of an earlier one.
    CGameLogic::SortCardList(std::span(m_finalCards).first(m_outCards.size()));
    const Row row = OutRow();
    for (std::size_t i = 0; i < m_outCards.size(); ++i) {
        CardSprite* card = m_outCards[i];
        card->SetCardValue(m_finalCards[i]);
        card->setLocalZOrder(ZOrderOf(i));
    }
    // The mark goes by what each card now stands for, not by the card of the hand that it was.
    MarkWildCards(m_finalSubstitutes, m_wildFace);
    for (std::size_t i = 0; i < m_outCards.size(); ++i) {
        CardSprite* card = m_outCards[i];
        card->SetSTCardColor(engine::color::kWhite);
        // Only the first card gets the callback with the sound, so a play is heard once, however
        // many cards it has.
        const auto arrive = i == 0 ? OutCardLastComplete : OutCardComplete;
        card->runAction(
            act::sequence(act::spawn(act::scaleTo(kPlaySeconds, kOwnPlayScale), act::moveTo(kPlaySeconds, row.Slot(i))),
                          [arrive, card] { arrive(card); }));
    }
    // The hand is shorter now, so the remaining cards glide to new slots and close the gap.
    OnReleaseCardReset(keepTint);
}

void CCardManager::OutCardComplete(CardSprite* card) {
    // The card flew as a hand card at half scale; on landing it changes to the table style, which
    // is shown at full scale.
    card->SetCardType(CardStyle::kTable);
    card->setScale(1);
}

void CCardManager::OutCardLastComplete(CardSprite* card) {
    OutCardComplete(card);
    CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kCardsLand);
}

void CCardManager::PlayerOutCard(Node* parent, const CardList& cards, bool animate) {
    m_cardZorder = kOtherPlayZOrder;
    LayOutCards(parent, cards, animate, kOtherPlayScale, true);
}

void CCardManager::OutClientCard(Node* parent, const CardList& cards, bool animate, float scale) {
    LayOutCards(parent, cards, animate, scale, false);
}

void CCardManager::LayOutCards(Node* parent, const CardList& cards, bool animate, float scale, bool clearOfSeat) {
    if (!parent || cards.empty()) return;
    ClearUserOutCard();
    m_outScale = scale;
    // Has to be set before `OutRow` is called, which reads it to decide whether a long play
    // shifts.
    m_outClearOfSeat = clearOfSeat;
    for (const Card value : cards) m_outCards.push_back(CardSprite::create(CardStyle::kTable, value));
    SortCard(m_outCards);

    const Row row = OutRow();
    for (std::size_t i = 0; i < m_outCards.size(); ++i) {
        CardSprite* card = m_outCards[i];
        parent->addChild(card, ZOrderOf(i));
        card->setPosition(row.Slot(animate ? 0 : i));
        // An animated play starts in the first slot at 0.3 of its final scale, 0.27 for another
        // player's play at 0.9, and spreads while it grows.
        card->setScale(animate ? kOtherPlayStartShare * scale : scale);
        if (animate) {
            card->runAction(act::spawn(act::scaleTo(kPlaySeconds, scale), act::moveTo(kPlaySeconds, row.Slot(i))));
        }
    }
}

void CCardManager::ClearUserOutCard() {
    RemoveAll(m_outCards);
}

std::optional<engine::Rect> CCardManager::OutCardsArea() const {
    if (m_outCards.empty() || !m_outCards.front()->getParent()) return std::nullopt;
    // Computed from the slots, not from where the sprites are now, so the answer is the resting
    // area even while the cards still fly.
    const Row row = OutRow();
    const engine::Size face = m_outCards.front()->getBoundingBox().size * m_outScale;
    const engine::Vec2 half(face.width / 2, face.height / 2);
    const engine::Node& parent = *m_outCards.front()->getParent();
    // Slots are the middles of cards, so half a card is added beyond either end.
    return engine::Rect::between(parent.convertToWorldSpace(row.Slot(0) - half),
                                 parent.convertToWorldSpace(row.Slot(row.count - 1) + half));
}
