/*
 * Shows a one-line notice on the settings board, worded by whether the player's gift list holds
 * anything. init loads two texture packs and the board's layout positions before LoadScene builds
 * the nodes, and cleanup gives the packs back when the popup goes. LoadScene keeps the board
 * sprite in m_panel for Panel and cleanup.
 */
#include "room/overlays/RoomReward.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameEngine.h"

namespace {

constexpr float kNoticeFontSize = 28;
constexpr engine::Vec2 kNoticePosition{18, 468};
constexpr engine::Color3 kNoticeColor{149, 89, 60};

engine::Label* MakeNotice() {
    auto* notice = engine::Label::create(ReaderText("当前没有任何奖励", "當前沒有任何獎勵"), kNoticeFontSize);
    // Anchored by its left edge, so that wordings of different lengths all start at x 18.
    notice->setAnchorPoint({0, 0.5F});
    notice->setPosition(kNoticePosition);
    notice->setColor(kNoticeColor);
    notice->setBold();
    // Read once, as the notice is built: a gift that comes or goes while the popup is open does
    // not change the wording.
    const bool prizesWait = !CLandVantaMain::instance()->m_myGiftList.empty();
    LocalizedIt(notice, prizesWait ? "KEY_GameRoom_Reward_Content_Font" : "KEY_GameRoom_NoReward_Content_Font");
    return notice;
}

}  // namespace

CRoomReward* CRoomReward::create() {
    return CreatePopup<CRoomReward>("");
}

bool CRoomReward::init() {
    auto* controller = CLandVantaMain::instance();
    controller->LoadPackTexture("GameSetting");
    controller->LoadPackTexture("bg_window_setting", "Pvr/");
    controller->LoadRoomSettingJsonPos();
    LoadScene();
    return true;
}

void CRoomReward::cleanup() {
    auto* controller = CLandVantaMain::instance();
    controller->UnLoadPackTexture("GameSetting");
    controller->UnLoadPackTexture("bg_window_setting", "Pvr/");
    controller->RemoveSpriteTexture(m_panel);
    CPanelPopup::cleanup();
}

const engine::Node* CRoomReward::Panel() const {
    return m_panel;
}

void CRoomReward::LoadScene() {
    engine::Node* content = AddNodeRoomSetting("SettingNode", this);
    m_panel = AddSpriteRoomSetting("SettingBG", content);
    LocalizedIt(AddSpriteRoomSetting("SettingTitle", content), "KEY_GameRoom_JiangLi_Title_Font");
    AddButtonRoomSetting("ButtonClose", std::bind_front(&CRoomReward::OnClose, this), content);
    // Without the scroll view there is no notice, but the title and the close button stay.
    if (engine::ScrollView* view = AddScrollViewRoomSetting("ContentScrollView", content)) {
        view->setBounceEnabled(true);
        view->addChild(MakeNotice());
    }
}
