/*
 * Writes the host player's coins and points into number nodes, scales them and places them.
 * SetAmount does the shared part and returns the unscaled size, from which each caller works out
 * its own position.
 */
#include "halls/HeaderAmounts.h"

#include <cmath>
#include <string>

#include "foundation/Format.h"
#include "rules/LandlordMain.h"
#include "widgets/CoinNode.h"

namespace {

constexpr float kNumberScale = 0.8F;
constexpr float kCoinsLift = 2;
constexpr float kPointsLift = 3;

/// Gives the size before scaling.
engine::Size SetAmount(CCoinNode* number, int amount) {
    number->setNumber(formatNumberMoney(std::to_string(amount)));
    number->setScale(kNumberScale);
    return number->GetSize();
}

}  // namespace

void ShowHostCoins(CCoinNode* number, int shiftX) {
    if (!number) return;
    const engine::Size size = SetAmount(number, CLandlordMain::instance()->GetHostPlayer()->GetUserMoney());
    // With a size of 100 by 20 and no shift, this gives x = -50 and y = 2 - 10 = -8. Truncation
    // keeps the number on whole coordinates.
    number->setPosition(std::trunc(static_cast<float>(shiftX) - size.width / 2),
                        std::trunc(kCoinsLift - size.height / 2));
}

void ShowHostPoints(CCoinNode* number, const engine::Node* anchor) {
    if (!number || !anchor) return;
    const engine::Size size = SetAmount(number, CLandlordMain::instance()->GetHostPlayer()->m_userScore);
    // Starts at the anchor's x and is centred on its y with a small lift: an anchor at y = 40 and
    // a height of 20 give 40 - 10 + 3 = 33.
    number->setPosition(std::trunc(anchor->getPositionX()),
                        std::trunc(anchor->getPositionY() - size.height / 2 + kPointsLift));
}
