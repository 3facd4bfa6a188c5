// The offer for a player's first recharge: the cheapest pack, with as many coins again. The scene's root owns it.
#pragma once

#include "shop/ShopDialog.h"

namespace engine {
class Sprite;
}

class CLandlordShouChong : public CShopDialog {
public:
    static CLandlordShouChong* create();
    bool init() override;
    void cleanup() override;

private:
    void BuildPayButtons();
    void BuildOffer();

    /// Records the purchase and closes the board, when this touch is the one that buys.
    bool TakeOffer(engine::Widget* sender, engine::TouchPhase phase, int payType);
    /// Google Play, the App Store and web pay.
    void OnBtnCallBack1(engine::Widget* sender, engine::TouchPhase phase);
    void OnBtnCallBack2(engine::Widget* sender, engine::TouchPhase phase);
    void OnBtnCallBack3(engine::Widget* sender, engine::TouchPhase phase);

    engine::Node* m_boardNode = nullptr;
    engine::Sprite* m_background = nullptr;
};
