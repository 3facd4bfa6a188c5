/*
 * Offers web pay and the device's own store as ways to buy the product in `m_productId`. The
 * caller sets that id after `create` and before the player can tap. Both store buttons run through
 * `BuyWith`, which checks the id and begins the intention before it calls the payment function it
 * was given.
 */
#include "shop/LandlordPay.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/ui/Button.h"
#include "foundation/Intentions.h"
#include "shop/Purchase.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr engine::Color4 kShade{engine::color::kBlack, 180};
constexpr int kMainlandChina = 1;
constexpr float kInvalidChoiceSeconds = 1;

}  // namespace

CLandlordPay* CLandlordPay::create() {
    auto* chooser = CreatePopup<CLandlordPay>("LandlordPay");
    // The shade is laid on after `init` has built the choices. Its alpha of 180 out of 255 is
    // about 71 percent black.
    if (chooser) chooser->initWithColor(kShade);
    return chooser;
}

bool CLandlordPay::init() {
    if (!InitWithPack("PayPack")) return false;
    engine::Node* centre = AddNodeCom(layout::kPay, "PlayNode", this);
    AddSpriteCom(layout::kPay, "TitlePay", centre);

    const PlatInfo& client = CLandVantaMain::instance()->m_platInfo;
    if (client.platType != kPlatTypeAppStore && client.platType != kPlatTypeGooglePlay) return true;

    // Outside mainland China the buttons take the pictures ending in `_e`; a null frame leaves the
    // layout's own.
    const bool abroad = client.countryCode != kMainlandChina;
    AddChoice("WeChatPay", &CLandlordPay::OnWeChatPay, abroad ? "PayPack/wechatpay_e.png" : nullptr, centre);
    if (client.platType == kPlatTypeGooglePlay) {
        // Both stores share the layout's "ApplePay" place, so only one of them can be there. The
        // layout's picture would be the wrong one for Google Play, hence a frame in every country.
        AddChoice("ApplePay", &CLandlordPay::OnGooglePay, "PayPack/google_pay_e.png", centre);
    } else {
        AddChoice("ApplePay", &CLandlordPay::OnApplePay, abroad ? "PayPack/applepay_e.png" : nullptr, centre);
    }
    return true;
}

void CLandlordPay::AddChoice(const char* name, Handler handler, const char* frame, engine::Node* parent) {
    engine::Button* button = AddButtonCom(layout::kPay, name, std::bind_front(handler, this), parent);
    if (button && frame) button->loadTextures(frame, frame, {}, engine::PictureKind::kFrame);
}

void CLandlordPay::BuyWith(engine::Widget* sender, engine::TouchPhase phase,
                           void (*pay)(const std::string& productId)) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // Nothing to buy begins no wait.
    if (m_productId.empty()) {
        ShowInvalidChoice(kInvalidChoiceSeconds);
    } else if (BeginIntention(Intention::kBuy)) {
        pay(m_productId);
    } else {
        // A refused intention is the one outcome that leaves the chooser open. An empty id and a
        // started payment both go on to `Close`.
        return;
    }
    Close();
}

// It fades, and takes every touch meanwhile: the second tap of a double tap must not reach the pack beneath.
void CLandlordPay::GoAway() {
    // Without the cascade only the shade would fade, while the title and buttons stayed solid
    // until the end.
    setCascadeOpacityEnabled(true);
    DismissIt_NoBG_FadeOut(this);
}

void CLandlordPay::OnWeChatPay(engine::Widget* sender, engine::TouchPhase phase) {
    // No product id is checked here because `WePayURL` takes none.
    if (!RequestReleased(sender, phase, Feedback::kGrey, Intention::kPay)) return;
    WePayURL();
    Close();
}

void CLandlordPay::OnApplePay(engine::Widget* sender, engine::TouchPhase phase) {
    BuyWith(sender, phase, ApplePay);
}

void CLandlordPay::OnGooglePay(engine::Widget* sender, engine::TouchPhase phase) {
    BuyWith(sender, phase, GooglePay);
}

void CLandlordPay::OnCloseBorad(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kClick)) Close();
}

void CLandlordPay::onTouchEnded(const engine::Touch& /*touch*/) {
    // The second tap of a double tap on a pack is not meant for the chooser that the first one opened.
    if (!IsComingIn(this)) Close();
}
