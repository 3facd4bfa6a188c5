/*
 * Builds the table's menu from the room layout, slides its buttons out of the menu button and
 * turns taps into calls on the room or into popups. `LoadScene` notes the menu button's place in
 * `m_MenuBtnPos`, which both the opening slide and the closing fold use. A tap passes through the
 * lambda of `AddButton` to a handler, which does its work first and then closes the menu. The game
 * phase is read when the menu opens and again when auto-play is tapped, so neither check relies on
 * the other.
 */
#include "room/OperatorPannel.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/Display.h"
#include "foundation/UserData.h"
#include "halls/HallActions.h"
#include "room/LandlordGameRoom.h"
#include "room/SeatLayout.h"
#include "room/overlays/RoomReward.h"
#include "room/overlays/RoomSetting.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/CoinNode.h"

namespace act = engine::act;

namespace {

constexpr char kPack[] = "OperBoard";
constexpr float kFoldSeconds = 0.2F;

bool CardsAreInPlay() {
    return CLandlordMain::instance()->GetRoom()->m_gamePhase == GamePhase::kPlaying;
}

/// Auto-play bids for the player as well as it plays: the server takes it from the deal to the result.
bool HandIsRunning() {
    const GamePhase phase = CLandlordMain::instance()->GetRoom()->m_gamePhase;
    return phase == GamePhase::kBidding || phase == GamePhase::kPlaying;
}

bool IsDirectPlay() {
    return CLandVantaMain::instance()->m_directPlayMode != 0;
}

// Predefined index 0 is the local seat 1. The callers check for null and then leave the amounts as
// they are.
const CLandlordPlayer* LocalPlayer() {
    return CLandlordMain::instance()->GetPlayerbyPredefine(0);
}

}  // namespace

COperatorPannel* COperatorPannel::create() {
    return CreatePopup<COperatorPannel>("OperatorPannel");
}

bool COperatorPannel::init() {
    CLandVantaMain::instance()->LoadPackTexture(kPack);
    LoadScene();
    return true;
}

// Gives back the pack that `init` loaded, so the two calls must stay paired.
void COperatorPannel::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    CPopuLayer::cleanup();
}

void COperatorPannel::LoadScene() {
    Node* menu = AddNodeGameRoom("MenuNode", this);
    m_MenuBG = AddSpriteGameRoom("MenuShowBG", menu);
    if (m_MenuBG) m_MenuBG->setScaleY(g_display.scaleY);

    Node* span = AddNodeGameRoom("MenuSpanNode", menu);
    // Must run before the loop below, which starts the buttons from this point. If the layout
    // lacks the node, `m_MenuBtnPos` keeps its default.
    if (const Node* close = AddButton("MenuBtn", &COperatorPannel::OnOperMenuClose, span)) {
        m_MenuBtnPos = close->getPosition();
    }
    m_QuitBtn = AddButton("QuitRoomBtn", &COperatorPannel::OnQuitRoom, span);
    m_SettingBtn = AddButton("SettingBtn", &COperatorPannel::OnSettingRoom, span);
    m_TuoGuanBtn = AddButton("TuoGuanBtn", &COperatorPannel::OnTuoGuanRoom, span);
    m_JiangLiBtn = AddButton("JiangLiBtn", &COperatorPannel::OnRewardUserRoom, span);
    for (Node* button : ActionButtons()) {
        // The button still stands at its layout place here, and that becomes the target of the
        // slide. If `setPosition` came first, the target would be the menu button's place and the
        // button would stay folded.
        button->runAction(act::moveTo(kFoldSeconds, button->getPosition()));
        button->setPosition(m_MenuBtnPos);
    }

    // Decided once, on opening: a menu opened during the bidding gets no bar when the play begins.
    if (CardsAreInPlay()) AddBottomBar();
}

engine::Button* COperatorPannel::AddButton(const std::string& name, Handler handler, Node* parent) {
    // The callback runs for every touch phase, and `ButtonReleased` picks the one that counts as a
    // tap. It holds `this`, so it must not outlive the menu.
    const auto onTouch = [this, handler](engine::Widget* sender, engine::TouchPhase phase) {
        if (ButtonReleased(sender, phase, Feedback::kScale)) std::invoke(handler, this);
    };
    return AddButtonGameRoom(name, onTouch, parent);
}

std::vector<engine::Node*> COperatorPannel::ActionButtons() const {
    std::vector<Node*> buttons{m_QuitBtn, m_SettingBtn, m_TuoGuanBtn, m_JiangLiBtn};
    // A button that the layout lacks is dropped here, so the loops that slide and fold need no
    // null checks.
    std::erase(buttons, nullptr);
    return buttons;
}

void COperatorPannel::AddBottomBar() {
    m_BottomInfo = AddSpriteGameRoom("BottomInfoSprite", this);
    // Without the backing both numbers stay null, which `ShowAmount` ignores.
    if (!m_BottomInfo) return;
    for (const char* name : {"BottomMoneyBG", "BottomScoreBG", "BottomCoinLogo", "BottomScoreLogo"}) {
        AddSpriteGameRoom(name, m_BottomInfo);
    }
    m_MoneyNum = AddMoneyNumber(m_BottomInfo);
    UpdateUserMoney();
    if (!IsDirectPlay()) AddButton("BottomBuyBtn", &COperatorPannel::OnAddCoin, m_BottomInfo);
    m_ScoreNum = AddScoreNumber(m_BottomInfo);
    UpdateUserScore();
}

void COperatorPannel::UpdateUserMoney() {
    if (const CLandlordPlayer* player = LocalPlayer())
        ShowAmount(m_MoneyNum, player->GetUserMoney(), "BottomCoinLabel");
}

void COperatorPannel::UpdateUserScore() {
    if (const CLandlordPlayer* player = LocalPlayer()) ShowAmount(m_ScoreNum, player->m_userScore, "BottomScoreLabel");
}

void COperatorPannel::CloseMySelfAnim() {
    for (Node* button : ActionButtons()) {
        button->runAction(act::spawn(act::moveTo(kFoldSeconds, m_MenuBtnPos), act::fadeOut(kFoldSeconds)));
    }
    for (Node* backing : {m_MenuBG, m_BottomInfo}) {
        // The bar is null unless the menu was opened during the play.
        if (backing) backing->runAction(act::fadeOut(kFoldSeconds));
    }
    // The delay equals the length of the folds and fades. A shorter one would cut them off.
    runAction(act::after(kFoldSeconds, act::removeSelf()));
}

void COperatorPannel::onTouchEnded(const engine::Touch& /*touch*/) {
    Close();
}

CLandlordGameRoom* COperatorPannel::GetRoom() const {
    // Null when the menu has no parent or one of another type. The handlers therefore look up the
    // room before they close the menu.
    return dynamic_cast<CLandlordGameRoom*>(getParent());
}

void COperatorPannel::OnOperMenuClose() {
    Close();
}

void COperatorPannel::OnQuitRoom() {
    // In direct play the button only closes the menu.
    if (CLandlordGameRoom* room = GetRoom(); room && !IsDirectPlay()) room->AskToLeave(false);
    Close();
}

void COperatorPannel::OnSettingRoom() {
    OpenRoomSetting();
    Close();
}

void COperatorPannel::OnTuoGuanRoom() {
    // Outside the bidding and the play the tap only closes the menu.
    if (CLandlordGameRoom* room = GetRoom(); room && HandIsRunning()) room->RoomTuoGuan();
    Close();
}

void COperatorPannel::OnRewardUserRoom() {
    CRoomReward::create()->Open(popups::kRoomPrizes);
    Close();
}

void COperatorPannel::OnAddCoin() {
    OpenStore();
    // Leaves at once, without the fold that `CloseMySelfAnim` plays.
    removeFromParent();
}
