/*
 * Builds a deal from a shuffled deck, granting the script's wishes first and filling the gaps at
 * random. Every card moves out of one shared pool, so none is dealt twice.
 */
#include "standin/HandScript.h"

#include <algorithm>

#include "rules/GameLogic.h"

namespace standin {
namespace {

void FillUp(CardList& cards, std::size_t size, CardList& pool) {
    while (cards.size() < size) {
        cards.push_back(pool.back());
        pool.pop_back();
    }
}

}  // namespace

// If the same card is wanted twice, the first request takes it and the second gets another suit of
// that face, as long as the pool has one.
CardList TakeByFace(const CardList& wanted, CardList& pool) {
    CardList taken;
    for (const Card card : wanted) {
        auto found = std::ranges::find(pool, card);
        if (found == pool.end()) found = std::ranges::find(pool, CardFace(card), CardFace);
        if (found == pool.end()) continue;
        taken.push_back(*found);
        pool.erase(found);
    }
    return taken;
}

Deal DealCards(const HandScript& script, int firstSeat, bool wild, std::mt19937& random) {
    CardList pool(CGameLogic::m_bCardListData.begin(), CGameLogic::m_bCardListData.end());
    std::ranges::shuffle(pool, random);
    const auto take = [&pool](CardList wanted, std::size_t most) {
        wanted.resize(std::min(wanted.size(), most));
        return TakeByFace(wanted, pool);
    };

    Deal deal;
    for (int index = 0; index < kSeatCount; ++index) {
        deal.hands[(firstSeat + index) % kSeatCount] = take(script.hands[index], kDealtCards);
    }
    deal.bottom = take(script.bottom, kBottomCards);
    // Filling waits until all scripted lists are served; otherwise a random card for one hand
    // could be one that another list asks for.
    for (CardList& cards : deal.hands) FillUp(cards, kDealtCards, pool);
    FillUp(deal.bottom, kBottomCards, pool);

    // Script index 1 with `firstSeat` 2 is seat (2 + 1) % 3 = 0. The argument of `value_or` is
    // evaluated even when the script names a bidder, so a random number is drawn either way.
    deal.firstBidder = (firstSeat + script.firstBidder.value_or(random() % kSeatCount)) % kSeatCount;
    deal.wildFace = script.wildFace.value_or(wild ? kAceFace + random() % kKingFace : 0);
    return deal;
}

}  // namespace standin
