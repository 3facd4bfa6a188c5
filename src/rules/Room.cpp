/*
 * Keeps the table state of a hand: the play to beat, the seat map, the result cards and the wild
 * card state. `AddRoomOutCard` replaces the turn cards, restarts the hints and clears the laid
 * mark, so `AddLaidOutCard` must set that mark after calling it. `JudgeTurnWild` later stores the
 * reading through the same method, which clears the mark, so a repeated call leaves the cards
 * alone.
 */
#include "rules/Room.h"

#include <algorithm>

#include "rules/GameLogic.h"
#include "rules/LandlordMain.h"

void CRoom::AddRoomOutCard(CardList play) {
    m_turnCards = std::move(play);
    m_turnCardsLaid = false;
    CardVectorToArrary(m_hintCards, m_hintCardCount, m_turnCards);
}

void CRoom::AddLaidOutCard(CardList play) {
    AddRoomOutCard(std::move(play));
    m_turnCardsLaid = true;
}

void CRoom::ClearTurnOutCard() {
    AddRoomOutCard({});
}

bool CRoom::IsInOutCards(Card card) const {
    return std::ranges::find(m_turnCards, card) != m_turnCards.end();
}

void CRoom::SetUserSeatInfo() {
    for (int index = 0; index < kSeatCount; ++index) {
        SetUseIDAndSeatID(CLandlordMain::instance()->GetPlayerbyPredefine(index)->m_userId, index);
    }
}

int CRoom::GetSeatIDByUID(int userId) const {
    const auto found = m_userSeatMap.find(userId);
    return found == m_userSeatMap.end() ? kNoSeat : found->second;
}

void CRoom::AddResultCard(std::span<const Card> cards, int userId) {
    const int index = GetSeatIDByUID(userId);
    // A stranger's cards are dropped, as `kNoSeat` is no index.
    if (index < 0 || index >= kSeatCount) return;
    m_resultCards[index].insert(m_resultCards[index].end(), cards.begin(), cards.end());
}

const CardList& CRoom::GetResultCard(int index) const {
    return index == 0 || index == 1 ? m_resultCards[index] : m_resultCards.back();
}

void CRoom::ResetRoom() {
    m_landlordCalled = false;
    m_newTurn = 1;
    m_roomBaseRX = 0;
    m_hintCardCount = 0;
    m_laiziCards.clear();
}

void CRoom::ResetLaiziState() {
    m_laiziMode = false;
    m_laiziFace = 0;
    m_laiziUsed = false;
    m_hintCardCount = 0;
}

void CRoom::JudgeTurnWild() {
    if (!m_laiziMode) {
        m_laiziUsed = false;
        return;
    }
    // Cards that the server sent as they are to be beaten keep its word on them.
    if (!m_turnCardsLaid) return;
    WildReading reading = ReadLaidPlay(m_turnCards);
    AddRoomOutCard(std::move(reading.cards));
    m_laiziUsed = reading.used;
}

WildReading CRoom::ReadLaidPlay(std::span<const Card> laid) const {
    WildReading reading;
    // Works on a copy because `GetMtiMagicCardType` may sort what it is given; the fallback below
    // returns the cards in the order they were laid.
    CardList cards(laid.begin(), laid.end());
    if (m_laiziMode && CGameLogic::GetMtiMagicCardType(cards, m_laiziFace, reading) != CardType::kInvalid) {
        return reading;
    }
    return {CardList(laid.begin(), laid.end()), {}, false};
}

void CRoom::OnRoomGameOver() {
    // The seat map and the result cards survive this, as they have clearing calls of their own.
    ClearTurnOutCard();
    ResetRoom();
    ResetLaiziState();
    m_backCards.clear();
    for (int index = 0; index < kSeatCount; ++index) {
        CLandlordMain::instance()->GetPlayerbyPredefine(index)->ResetPlayer();
    }
}

void CRoom::CardVectorToArrary(std::span<Card> array, std::uint8_t& count, std::span<const Card> list) {
    // The count is a byte, so it is capped at 255 as well as by both lengths. A longer list loses
    // its tail.
    count = static_cast<std::uint8_t>(std::min({list.size(), array.size(), std::size_t{UINT8_MAX}}));
    std::copy_n(list.begin(), count, array.begin());
}
