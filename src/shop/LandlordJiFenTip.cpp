/*
 * Serves as two dialogs in one. `init` builds the form for too few points, with its button to play
 * a game, and `UpdateContent` replaces that with the confirmation when the type asks for it.
 * Confirming sends the exchange request; playing closes the boards and asks for a quick start.
 */
#include "shop/LandlordJiFenTip.h"

#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/Ladder.h"
#include "halls/HallActions.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "shop/ExchangeItems.h"
#include "widgets/ButtonFeedback.h"

CLandlordJiFenTip* CLandlordJiFenTip::create() {
    return CreatePopup<CLandlordJiFenTip>("");
}

bool CLandlordJiFenTip::init() {
    if (!InitWithPack("bg_dialog_com", "Pvr/")) return false;
    InitView();
    return true;
}

void CLandlordJiFenTip::InitView() {
    engine::Node* centre = AddNodeCom(layout::kGetReward, "UpdateCenterNode", this);
    m_background = AddSpriteCom(layout::kGetReward, "ComDiaBg", centre);
    CloseOnTouchOutside(m_background);
    AddLabelCom(layout::kGetReward, "JiFenTitle", m_background);
    AddButtonCom(layout::kGetReward, "BtnPayGame", std::bind_front(&CLandlordJiFenTip::OnPlayGame, this), m_background);
}

void CLandlordJiFenTip::UpdateContent() {
    if (m_type != Type::kConfirmation || !m_background) return;
    // Only the children go, the first form's title and play button. The background stays, and with
    // it the closing on a touch outside that `InitView` tied to it.
    m_background->removeAllChildren();

    engine::Label* question = AddLabelCom(layout::kGetReward, "JiFenTitle", m_background);
    // If the item is no longer listed, the label keeps the layout's text and the button below is
    // still added; `OnSure` looks the item up again.
    if (const duiHuanInfo_t* item = FindExchangeItem(m_itemId); item && question) {
        std::string text = ReaderText("是否确认兑换: ", "是否確認兌換: ");
        question->setString(text.append(ExchangeItemTitle(*item)).append(", 消耗: ").append(ExchangeItemPrice(*item)));
    }
    AddButtonCom(layout::kGetReward, "BtnSure", std::bind_front(&CLandlordJiFenTip::OnSure, this), m_background);
}

void CLandlordJiFenTip::OnSure(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // An item that is gone begins no wait.
    const duiHuanInfo_t* item = FindExchangeItem(m_itemId);
    if (!item) {
        Dismiss();
        return ShowInvalidChoice(kTipSeconds);
    }
    // When the intention can't begin, nothing is sent and the dialog stays open for another try.
    if (!BeginIntention(Intention::kExchange)) return;
    Dismiss();
    // The request is filled from the item and the host player, not from this dialog's members, so
    // it can follow `Dismiss`.
    CNetSystem::instance()->RequireDuiHuanItem({.id = item->id,
                                                .deliveryType = item->deliveryType,
                                                .count = 1,
                                                .receiver = CLandlordMain::instance()->GetHostPlayer()->m_nickName});
}

void CLandlordJiFenTip::OnPlayGame(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    Dismiss();
    // The table is about to come up under the boards, the exchange's among them.
    CloseAllOnLadder(this);

    CLandVantaMain::instance()->AddTipMsgInprocess(LocalizedIt("str_match_game_room"), kTipSeconds);
    RequestQuickStart();
}
