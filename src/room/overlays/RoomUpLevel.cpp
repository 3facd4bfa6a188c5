/*
 * Announces a new level from a payload that is read while the view is built. create makes the
 * popup and then gives it its shade; init loads the packs before InitView lays out the board and
 * its texts, with the badge added last. A tap starts Close, and cleanup returns the packs and the
 * board's texture.
 */
#include "room/overlays/RoomUpLevel.h"

#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "room/overlays/OverlayTexts.h"
#include "rules/LandlordPlayer.h"

namespace {

constexpr const char* kPacks[] = {"UpLevel", "LevelIconLogo", "LevelIconFont"};
constexpr engine::Color4 kShade{engine::color::kBlack, 60};
/// Between the board's two stacks of coins.
constexpr float kRewardWidth = 280;

std::string RewardText(int coins) {
    // to_string writes a minus but no plus, so 500 is given its sign here, while 0 and -20 stay as
    // they are.
    return (coins > 0 ? "+" : "") + std::to_string(coins) + ReaderText(" 金币", " 金幣");
}

}  // namespace

CRoomUpLevel* CRoomUpLevel::create(kfSVar& payload) {
    auto* popup = CreatePopup<CRoomUpLevel>("", payload);
    if (popup) popup->initWithColor(kShade);
    return popup;
}

bool CRoomUpLevel::init(kfSVar& payload) {
    for (const char* pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack);
    InitView(payload);
    return true;
}

void CRoomUpLevel::cleanup() {
    for (const char* pack : kPacks) CLandVantaMain::instance()->UnLoadPackTexture(pack);
    CLandVantaMain::instance()->RemoveSpriteTexture(m_upLevelBg);
    CPopuLayer::cleanup();
}

// Zoomed out rather than removed at once, so that the second tap of a double tap reaches nothing at the table.
void CRoomUpLevel::onTouchEnded(const engine::Touch& /*touch*/) {
    Close();
}

void CRoomUpLevel::GoAway() {
    DismissIt(this);
}

void CRoomUpLevel::InitView(kfSVar& payload) {
    m_levelUpNode = AddNodeCom(layout::kRoomUpLevel, "LevelUpNode", this);
    m_upLevelBg = AddSpriteCom(layout::kRoomUpLevel, "UpLevelBG", m_levelUpNode);
    AddSpriteCom(layout::kRoomUpLevel, "LoginRewardTitle", m_levelUpNode);

    const int level = payload["Level"].ToInt();
    WriteWithin(AddLabelCom(layout::kRoomUpLevel, "RewardMoney", m_levelUpNode), RewardText(payload["Money"].ToInt()),
                kRewardWidth);
    Write(AddLabelCom(layout::kRoomUpLevel, "UpLevelDesc", m_levelUpNode),
          LevelText(level, payload["LevelName"].ToString()));
    // A level outside 1 to kMaxLevel gets the badge of level 1, while the text above is still
    // given the level as received.
    AddBadge(level >= 1 && level <= CLandlordPlayer::kMaxLevel ? level : 1);
}

void CRoomUpLevel::AddBadge(int level) {
    const std::string number = std::to_string(level);
    engine::Sprite* badge = AddSpriteCom(layout::kLevelBoard, "LandLevel" + number, m_levelUpNode);
    if (!badge) return;
    // The badge comes from the level board's layout, so its place is replaced by the one that this
    // popup's own layout gives for LevelLogo.
    badge->setPosition(GetSpritePos("LevelLogo", CLandVantaMain::instance()->GetJsonValueByName(layout::kRoomUpLevel)));
    LocalizedIt(AddSpriteCom(layout::kLevelBoard, "LandLevelFont" + number, badge), "Key_Landlord_LevelFont_" + number);
}
