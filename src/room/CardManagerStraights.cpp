// After a tap the hand completes the straight that the player seems to be picking. It does so once, and then leaves the
// selection alone until that has been emptied or played. The rules judge the result only when it is played.

#include <algorithm>

#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "rules/GameLogic.h"

namespace {

constexpr int kShortestStraight = 5;

int ValueOf(Card card) {
    return CGameLogic::GetCardLogicValue(card);
}

void SortAscending(CardList& cards) {
    CGameLogic::SortCardVList_LR(cards, cards.size());
}

}  // namespace

// Runs at the end of a gesture that was no drag, on the selection that TouchEnded has just
// rebuilt. Once ApplyStraight has set the flag this returns early, so later taps can add or drop
// cards freely.
void CCardManager::IntelligentSelectCard() {
    const std::size_t count = m_selectedCards.size();
    if (count == 0) SetIntelligent(false);
    if (m_intelligent) return;

    // Two cards count as the ends of a straight, three neighbours as its start. Four cards match
    // neither branch and stay as they are.
    if (count == 2 || count >= kShortestStraight) {
        Get_User_Card_One_Line();
    } else if (count == 3) {
        SortAscending(m_selectedCards);
        const CardList& run = m_selectedCards;
        if (ValueOf(run[1]) == ValueOf(run[0]) + 1 && ValueOf(run[2]) == ValueOf(run[0]) + 2) {
            ApplyStraight(Get_User_Card_Limit_3(run[0], run[1], run[2]));
        }
    }
}

void CCardManager::Get_User_Card_One_Line() {
    CardList copy = m_selectedCards;
    if (CGameLogic::GetCardType(copy) != CardType::kInvalid) return;

    SortAscending(m_selectedCards);
    const Card low = m_selectedCards.front();
    const Card high = m_selectedCards.back();
    // Only the two end values matter here. Values 4 and 8 span 8 - 4 + 1 = 5 and are filled up; 4
    // and 7 span 4 and are left.
    if (ValueOf(high) - ValueOf(low) + 1 >= kShortestStraight) ApplyStraight(Get_User_Card_Limit(low, high));
}

CardList CCardManager::Get_User_Card_Limit(Card low, Card high) const {
    CardList straight = RunOfValues(ValueOf(low) + 1, ValueOf(high) - 1);
    straight.insert(straight.begin(), low);
    straight.push_back(high);
    return straight;
}

CardList CCardManager::Get_User_Card_Limit_3(Card first, Card second, Card third) const {
    CardList straight = RunOfValues(ValueOf(third) + 1, ValueOf(third) + 2);
    straight.insert(straight.begin(), {first, second, third});
    return straight;
}

CardList CCardManager::RunOfValues(int first, int last) const {
    CardList hand = SpriteLinkCardToArrary(m_handCards);
    SortAscending(hand);
    CardList run;
    int next = first;
    for (const Card card : hand) {
        // The hand is sorted, so one pass is enough. For 5 to 7, a hand of 4, 5, 5, 6, 7 gives 5,
        // 6, 7, as the second 5 no longer equals next. At a missing value the run ends, because
        // next stays on it.
        if (next > last || ValueOf(card) != next) continue;
        run.push_back(card);
        ++next;
    }
    return run;
}

void CCardManager::ApplyStraight(CardList straight) {
    // Three picked cards need both followers to reach five; with one missing, no card is raised or
    // lowered.
    if (straight.size() < kShortestStraight) return;
    SetIntelligent(true);
    m_selectedCards.clear();
    for (CardSprite* card : m_handCards) IntelligentCardRelease(card, straight, m_selectedCards);
}

// Takes a matched entry out of the straight, so that each entry raises one card even if the hand
// holds equal values.
void CCardManager::IntelligentCardRelease(CardSprite* card, CardList& straight, CardList& selection) {
    const auto entry = std::ranges::find(straight, card->GetCardValue());
    const bool belongs = entry != straight.end();
    if (belongs) {
        straight.erase(entry);
        selection.push_back(card->GetCardValue());
        m_touchedSet.insert(card);
    }
    PutOnLine(card, belongs ? m_raisedPos : m_centerPos);
    card->SetSTCardColor(engine::color::kWhite);
}
