/*
 * Asks a question and hands a tap on one of its two answer buttons to a stored function. Creation
 * builds the widgets from the dialog layout; after that the caller fills in the texts and the
 * functions. Both answer buttons share one path that dismisses the dialog and uses up the
 * function, while the close button and a touch outside the background only dismiss.
 */
#include "rewards/SubDialog.h"

#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

engine::Label* TitleOf(engine::Button* button) {
    return button ? button->getTitleLabel() : nullptr;
}

}  // namespace

CSubDialog* CSubDialog::create() {
    return CreatePopup<CSubDialog>("");
}

bool CSubDialog::init() {
    if (!CPopuLayer::init()) return false;
    // Both functions start empty, so a caller sets them after `create`; until then an answer only
    // dismisses the dialog.
    m_cancleCallBack = nullptr;
    m_sureCallBack = nullptr;
    InitView();
    return true;
}

void CSubDialog::InitView() {
    CLandVantaMain::instance()->LoadPosMapFile(layout::kDialog);
    m_centerNode = AddNodeCom(layout::kDialog, "CenterNode", this);
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(layout::kDialog, "ComDialogBg", m_centerNode);
    m_titleLabel = AddLabelCom(layout::kDialog, "DialogTitle", m_centerNode);
    m_contentLabel = AddLabelCom(layout::kDialog, "ComDialogContent", m_centerNode);
    m_closeButton =
        AddButtonCom(layout::kDialog, "CloseBtn", std::bind_front(&CSubDialog::CloseCallBack, this), m_centerNode);
    m_cancleLabel = TitleOf(
        AddButtonCom(layout::kDialog, "CancleBtn", std::bind_front(&CSubDialog::CancleCallBack, this), m_centerNode));
    m_sureLabel = TitleOf(
        AddButtonCom(layout::kDialog, "SureBtn", std::bind_front(&CSubDialog::SureCallBack, this), m_centerNode));
}

// The texts cross over: the cancel button shows the confirm text and the sure button the cancel
// text. The function that quits therefore belongs in `SetCancleCallBack`.
void CSubDialog::LocalizeQuitGame() {
    LocalizedIt(m_titleLabel, "str_subdialog_title");
    LocalizedIt(m_contentLabel, "str_quit_dialog_msg1");
    LocalizedIt(m_cancleLabel, "str_quit_dialog_confirm");
    LocalizedIt(m_sureLabel, "str_quit_dialog_cancle");
}

void CSubDialog::CloseCallBack(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kClick)) DismissIt(this);
}

void CSubDialog::CancleCallBack(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kClick)) Answer(m_cancleCallBack);
}

void CSubDialog::SureCallBack(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kClick)) Answer(m_sureCallBack);
}

void CSubDialog::Answer(CallBack& callBack) {
    // The dialog zooms out, taking the second tap of a double tap, while the answer acts at once. Taken out first, the
    // answer runs once whatever it does to the dialog.
    const CallBack answer = std::exchange(callBack, nullptr);
    DismissIt(this);
    // A second tap on the same button finds the member already emptied and stops here.
    if (answer) answer();
}

void CSubDialog::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_bgSprite)) DismissIt(this);
}
