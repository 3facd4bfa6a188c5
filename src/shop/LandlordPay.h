// Asks how to pay for the pack that was tapped in the store: on the web, or through the device's store. The coin store
// owns it.
#pragma once

#include <string>

#include "shop/ShopDialog.h"

/// Any choice, and any touch beside the choices, fades it out.
class CLandlordPay : public CShopDialog {
public:
    static CLandlordPay* create();
    bool init() override;

    void SetBuyID(const std::string& productId) { m_productId = productId; }

    void onTouchEnded(const engine::Touch& touch) override;
    /// For a close button; the layout has none.
    void OnCloseBorad(engine::Widget* sender, engine::TouchPhase phase);

protected:
    /// Fades, as a tap beside it does, taking every touch meanwhile.
    void GoAway() override;

private:
    using Handler = void (CLandlordPay::*)(engine::Widget*, engine::TouchPhase);

    /// A null `frame` keeps the layout's picture.
    void AddChoice(const char* name, Handler handler, const char* frame, engine::Node* parent);
    void BuyWith(engine::Widget* sender, engine::TouchPhase phase, void (*pay)(const std::string& productId));

    void OnWeChatPay(engine::Widget* sender, engine::TouchPhase phase);
    void OnApplePay(engine::Widget* sender, engine::TouchPhase phase);
    void OnGooglePay(engine::Widget* sender, engine::TouchPhase phase);

    std::string m_productId;
};
