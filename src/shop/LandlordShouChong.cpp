/*
 * Shows the first-recharge offer with the pay buttons that suit the platform. Buttons and title
 * both depend on `firstRechargeOpen`, so a closed offer shows its other title and no button. Each
 * button's handler asks `TakeOffer` first, which begins the intention, records the purchase and
 * closes the board; the payment starts only when that returns true.
 */
#include "shop/LandlordShouChong.h"

#include <functional>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/Intentions.h"
#include "shop/Purchase.h"
#include "widgets/ButtonFeedback.h"

CLandlordShouChong* CLandlordShouChong::create() {
    return CreatePopup<CLandlordShouChong>("");
}

bool CLandlordShouChong::init() {
    if (!InitWithPack("ShouChong")) return false;
    m_boardNode = AddNodeCom(layout::kGongGao, "ShouChongNode", this);
    m_background = AddSpriteCom(layout::kGongGao, "ShouChongBG", m_boardNode);
    CloseOnTouchOutside(m_background);
    BuildPayButtons();
    BuildOffer();
    return true;
}

void CLandlordShouChong::cleanup() {
    // The sprite is handed over before the base class cleans up, while `m_background` still points
    // to a live node.
    CLandVantaMain::instance()->RemoveSpriteTexture(m_background);
    CShopDialog::cleanup();
}

// An offer that has been taken offers nothing to buy: the title says so.
void CLandlordShouChong::BuildPayButtons() {
    const CLandVantaMain* controller = CLandVantaMain::instance();
    const int platType = controller->m_platInfo.platType;
    const bool open = controller->m_zengSong.firstRechargeOpen;

    int tag = 0;
    std::vector<engine::Button*> shown;
    const auto add = [&](const char* name, auto handler, bool offered) {
        engine::Button* button = AddButtonCom(layout::kGongGao, name, std::bind_front(handler, this), m_boardNode);
        // Counted before the null test, so a button missing from the layout doesn't renumber the
        // others: Google Play is 1, the App Store 2 and web pay 3.
        ++tag;
        if (!button) return;
        button->setTag(tag);
        // Buttons that aren't offered are made too, only hidden, and `shown` collects the rest.
        button->setVisible(offered && open);
        if (button->isVisible()) shown.push_back(button);
    };
    add("GooglePayBtn", &CLandlordShouChong::OnBtnCallBack1, platType == kPlatTypeGooglePlay);
    add("ApplePayBtn", &CLandlordShouChong::OnBtnCallBack2, platType == kPlatTypeAppStore);
    add("WePayBtn", &CLandlordShouChong::OnBtnCallBack3,
        platType == kPlatTypeDirect || controller->m_kaiGuan.IsOn(FeatureSwitches::kExtras));

    // The layout places a pair.
    if (shown.size() == 1) shown.front()->setPositionX(0);
}

void CLandlordShouChong::BuildOffer() {
    for (const char* name : {"SpriteZengLogo", "SpriteGood", "SpriteAdd"})
        AddSpriteCom(layout::kGongGao, name, m_boardNode);

    const bool open = CLandVantaMain::instance()->m_zengSong.firstRechargeOpen;
    LocalizedIt(AddLabelCom(layout::kGongGao, "TitleShouChong", m_boardNode),
                open ? "KEY_ShouChong_Title_Font" : "KEY_ShouChong_Title_Font2");
    LocalizedIt(AddLabelCom(layout::kGongGao, "BuyCoinFont", m_boardNode), "KEY_ShouChong_BuyCoin_Font");
    LocalizedIt(AddLabelCom(layout::kGongGao, "ZengCoinFont", m_boardNode), "KEY_ShouChong_ZengCoin_Font");
}

bool CLandlordShouChong::TakeOffer(engine::Widget* sender, engine::TouchPhase phase, int payType) {
    // Web pay waits under a different intention from the two stores, so the pay type decides which
    // one begins.
    const Intention intention = payType == PendingPay::kWeb ? Intention::kPay : Intention::kBuy;
    if (!RequestReleased(sender, phase, Feedback::kGrey, intention)) return false;
    // Reached only by a touch that was accepted, and before the caller starts the payment, so the
    // record exists by the time any answer can come.
    RecordPurchase(payType, kFirstRechargeProduct);
    Dismiss();
    return true;
}

void CLandlordShouChong::OnBtnCallBack1(engine::Widget* sender, engine::TouchPhase phase) {
    // After `TakeOffer` has dismissed the board, the handlers use a constant at most and none of
    // the board's members.
    if (TakeOffer(sender, phase, PendingPay::kGooglePlay)) GooglePay(kFirstRechargeProduct);
}

void CLandlordShouChong::OnBtnCallBack2(engine::Widget* sender, engine::TouchPhase phase) {
    if (TakeOffer(sender, phase, PendingPay::kAppStore)) ApplePay(kFirstRechargeProduct);
}

void CLandlordShouChong::OnBtnCallBack3(engine::Widget* sender, engine::TouchPhase phase) {
    if (TakeOffer(sender, phase, PendingPay::kWeb)) WePayURL();
}
