// The anniversary letter of the lobby: how long the game has been online, the anniversary coins, and one button that
// claims them or, once they are claimed, asks for a rating. The scene's root owns it; the lobby finds it by `kName`
// when the claim is answered.
#pragma once

#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CLandlordZhouKa : public CPopuLayer {
public:
    static constexpr char kName[] = "ZhouNianKa";

    static CLandlordZhouKa* create();
    bool init() override;
    void cleanup() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    /// Outside the letter, closes it.
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// The coins have been claimed: the claim line says so, and the button turns into the rating one.
    void OnGetReward();

private:
    enum class ButtonType { kClaim = 0, kRate = 1 };

    void InitView();
    void GetRewardType();
    /// Hides the button when rating is switched off.
    void GetHaoPing();
    void OnBtnCallBack(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
    ButtonType m_btnType = ButtonType::kClaim;
    engine::Label* m_getCoinLabel = nullptr;
    engine::Button* m_getCoinBtn = nullptr;
};
