/*
 * Looks up places in the room's layout, tells a played bottom seat from a watched one, and draws
 * amounts beside layout nodes. A number is first added with a placeholder, and `ShowAmount` then
 * gives it its text, scale and place.
 */
#include "room/SeatLayout.h"

#include <cmath>

#include "app/VantaMain.h"
#include "foundation/Format.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/UserData.h"
#include "widgets/CoinNode.h"

namespace {

constexpr float kAmountScale = 0.8F;
constexpr float kAmountLift = 3;

CCoinNode* AddNumber(const std::string& name, const std::string& placeholder, engine::Node* parent) {
    CCoinNode* number = CCoinNode::create();
    number->setName(name);
    number->setNumber(placeholder);
    parent->addChild(number);
    return number;
}

}  // namespace

// This and `IsOwnSeat` split seat 1 by the viewer flag; for seats 2 and 3 both are false.
bool IsWatchedSeat(int seat) {
    return seat == kBottomSeat && g_MyUserData->getIsViewer();
}

bool IsOwnSeat(int seat) {
    return seat == kBottomSeat && !g_MyUserData->getIsViewer();
}

engine::Vec2 RoomLayoutPosition(const std::string& name) {
    return GetSpritePos(name, CLandVantaMain::instance()->GetGameRoomJsonValue());
}

engine::Size RoomLayoutSize(const std::string& name) {
    return GetSpriteSize(name, CLandVantaMain::instance()->GetGameRoomJsonValue());
}

CCoinNode* AddMoneyNumber(engine::Node* parent) {
    return AddNumber("MoneyNum", "10,040", parent);
}

CCoinNode* AddScoreNumber(engine::Node* parent) {
    return AddNumber("ScoreNum", "11", parent);
}

void ShowAmount(CCoinNode* number, int amount, const std::string& placeName) {
    if (!number) return;
    number->setNumber(formatNumberMoney(std::to_string(amount)));
    number->setScale(kAmountScale);
    const engine::Vec2 place = RoomLayoutPosition(placeName);
    // The height is read after the new text is set, so the placeholder does not count. With y 100
    // and height 30 the result is 100 - 15 + 3 = 88. Fractions are cut off: 50.7 becomes 50.
    number->setPosition(std::trunc(place.x), std::trunc(place.y - number->GetSize().height / 2 + kAmountLift));
}
