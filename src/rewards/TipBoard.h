// The small board that says why the player cannot enter a room level, and offers one way on. The scene's root owns it.
#pragma once

#include "foundation/PopuLayer.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CLandlordTipBoard : public CPopuLayer {
public:
    static constexpr char kName[] = "LandlordTipBoard";

    /// Removes an older board at once.
    static CLandlordTipBoard* create();
    static void ShowTooFewCoins();
    static void ShowTooManyCoins();

    bool init() override;
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The button opens the store.
    void SetRechangeTip();
    /// The button asks for a quick start.
    void SetGoToHightLevel();

private:
    enum class TipType { kNone, kTooFewCoins, kTooManyCoins };

    static void Show(void (CLandlordTipBoard::*fill)());

    void InitView();
    void OnSureButton(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
    engine::Label* m_contentLabel = nullptr;
    engine::Label* m_sureLabel = nullptr;
    TipType m_tipType = TipType::kNone;
    engine::Sprite* m_titleSprite = nullptr;
};
