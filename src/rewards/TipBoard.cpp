/*
 * Tells the player why a room level is closed to them and offers one button that leads on. Both
 * public show functions pass through one helper, which creates the board, lets a filler set the
 * texts and the tip type, and then opens the board on the ladder. That tip type later decides what
 * the button does: open the store or ask for a quick start. A touch outside the background only
 * dismisses the board.
 */
#include "rewards/TipBoard.h"

#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/Ladder.h"
#include "halls/HallActions.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

// Boards share one name, so removing by name first means that a new tip replaces the one before
// instead of lying over it.
CLandlordTipBoard* CLandlordTipBoard::create() {
    RemovePopuUpViewIm(kName);
    return CreatePopup<CLandlordTipBoard>(kName);
}

void CLandlordTipBoard::ShowTooFewCoins() {
    Show(&CLandlordTipBoard::SetRechangeTip);
}

void CLandlordTipBoard::ShowTooManyCoins() {
    Show(&CLandlordTipBoard::SetGoToHightLevel);
}

// `fill` sets the texts together with `m_tipType`. It runs before the board opens, so text and
// button action already agree when the player first sees them.
void CLandlordTipBoard::Show(void (CLandlordTipBoard::*fill)()) {
    CLandlordTipBoard* board = create();
    if (!board) return;
    (board->*fill)();
    OpenOnLadder(board, popups::kTipBoard);
}

bool CLandlordTipBoard::init() {
    if (!CPopuLayer::init()) return false;
    InitView();
    return true;
}

void CLandlordTipBoard::cleanup() {
    CLandVantaMain::instance()->RemoveSpriteTexture(m_bgSprite);
    CLandVantaMain::instance()->RemoveSpriteTexture(m_titleSprite);
    CPopuLayer::cleanup();
}

void CLandlordTipBoard::InitView() {
    m_centerNode = AddNodeCom(layout::kEnterRoomTip, "TipNode", this);
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(layout::kEnterRoomTip, "TipBG", m_centerNode);
    m_titleSprite = AddSpriteCom(layout::kEnterRoomTip, "TipTitle", m_centerNode);
    m_contentLabel = AddLabelCom(layout::kEnterRoomTip, "TipContent", m_centerNode);
    const auto onSure = std::bind_front(&CLandlordTipBoard::OnSureButton, this);
    if (auto* button = AddButtonCom(layout::kEnterRoomTip, "SureBtn", onSure, m_centerNode)) {
        m_sureLabel = button->getTitleLabel();
    }
}

void CLandlordTipBoard::SetRechangeTip() {
    LocalizedIt(m_contentLabel, "KEY_WenXin_ChongZhi_Font");
    LocalizedIt(m_sureLabel, "KEY_WenXin_ChongZhiBtn_Font");
    m_tipType = TipType::kTooFewCoins;
}

void CLandlordTipBoard::SetGoToHightLevel() {
    LocalizedIt(m_contentLabel, "KEY_WenXin_OtherHight_Level_Font");
    LocalizedIt(m_sureLabel, "KEY_WenXin_OtherHightBtn_Level_Font");
    m_tipType = TipType::kTooManyCoins;
}

void CLandlordTipBoard::OnSureButton(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kFaint)) return;
    DismissIt(this);
    // The button can be hit again while the board zooms out.
    const TipType type = std::exchange(m_tipType, TipType::kNone);
    // A second hit reads `kNone` here and matches neither case, so one filling leads to at most
    // one store or one quick start.
    if (type == TipType::kTooFewCoins) OpenStore();
    if (type == TipType::kTooManyCoins) {
        // A table comes up: nothing else may stay over it.
        CloseAllOnLadder(this);
        RequestQuickStart();
    }
}

void CLandlordTipBoard::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_bgSprite)) DismissIt(this);
}
