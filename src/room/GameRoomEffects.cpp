// The voices and animations that go with a play, and with the end of a hand.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "foundation/Display.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/GameRoomSupport.h"
#include "room/overlays/PaiXingAnim.h"
#include "rules/GameLogic.h"
#include "widgets/AddMoney.h"

using namespace room;

namespace {

/// Clears the local player's own cards, which lie at the centre.
constexpr float kOwnPairStraightRise = 88;

constexpr float kMoneyScale = 0.8F;
constexpr float kMoneyDrop = 120;

constexpr std::array kSpringPacks{"SubPack/Spring", "SubPack/Spring2", "SubPack/Spring3"};
constexpr int kSpringFrames = 10;
constexpr float kSpringFrameSeconds = 0.125F;

std::vector<engine::SpriteFrame> SpringFrames() {
    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= kSpringFrames; ++number) {
        const auto* frame = engine::frameCache().find("Animation_Star" + std::to_string(number) + ".png");
        if (frame) frames.push_back(*frame);
    }
    return frames;
}

}  // namespace

void CLandlordGameRoom::CardAnimationSound(const CLandlordPlayer& player) {
    AnnouncePlay(player, Hand().m_turnCards, player.m_cardNums);
}

void CLandlordGameRoom::CardAnimationSound_Self(const CLandlordPlayer& player, const CardList& cards) {
    // The table state counts this play only when the server has echoed it.
    AnnouncePlay(player, cards, player.m_cardNums - static_cast<int>(cards.size()));
}

void CLandlordGameRoom::AnnouncePlay(const CLandlordPlayer& player, CardList cards, int cardsLeft) {
    Audio().PlayLeftCard(player.m_sex, cardsLeft);
    if (cards.empty()) return;
    const CardType type = CGameLogic::GetCardType(cards);
    const int count = static_cast<int>(cards.size());
    Audio().PlayOutCard(player.m_sex, cards.front(), count, type, Hand().m_newTurn != 0);

    auto* animation = CPaiXingAnim::create(count, type, player.GetPreSeatID());
    if (!animation) return;
    const bool raised = type == CardType::kPairStraight && &player == &PlayerAt(kOwnSeat);
    animation->setPosition(engine::Vec2(g_display.centerX, g_display.centerY + (raised ? kOwnPairStraightRise : 0)));
    if (type == CardType::kBomb || type == CardType::kRocket) animation->setShakeNode(m_deskNode);
    animation->setName(kFlourishName);
    addChild(animation);
}

void CLandlordGameRoom::SetOutCardLaizi(CCardManager* hand, int predefinedIndex) {
    CLandlordPlayer* player = Table().GetPlayerbyPredefine(predefinedIndex);
    if (!player || !Hand().m_laiziMode) return;
    for (CardSprite* card : hand->m_outCards) {
        // Asked first, since each answer uses a substitute up.
        const bool substitutes = player->IsLaiziPai(card->GetCardValue());
        if (!substitutes && !IsWild(card->GetCardValue(), Hand().m_laiziFace)) continue;
        card->SetIsLaizi(true);
        card->updateLaiziData();
    }
}

void CLandlordGameRoom::GameOverMoney(int seat, int change) {
    auto* amount = CAddMoney::create();
    amount->setNumber(change);
    amount->setScale(kMoneyScale);
    const engine::Vec2 cards = RoomLayoutPosition("UserCardPanelPosition" + std::to_string(seat));
    amount->setPosition(std::trunc(cards.x - amount->GetSize().width / 2), std::trunc(cards.y - kMoneyDrop));
    addChild(amount, kMoneyChangeZOrder, "MoneyChange" + std::to_string(seat));
    amount->PlayAnim();
}

void CLandlordGameRoom::AddChunTianAnim() {
    using namespace engine::act;
    for (const char* pack : kSpringPacks) Controller().LoadPackTexture(pack);
    engine::Node* spring = AddNodeGameRoom("AnimSpringNode", this);
    AddSpriteGameRoom("AnimSpringChunTian1", spring);
    if (engine::Sprite* stars = AddSpriteGameRoom("AnimSpringChunTian2", spring)) {
        stars->runAction(sequence(animate(SpringFrames(), kSpringFrameSeconds, true), [spring] {
            spring->removeFromParent();
            for (const char* pack : kSpringPacks) Controller().UnLoadPackTexture(pack);
        }));
    }
    Audio().PlaySpecialEffect(SoundEffect::kStart);
}
