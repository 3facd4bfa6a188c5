// Tells the player what today's login earned: the coins and the days in a row. The first touch that ends closes it,
// and the lobby then shows the coins rising. The controller opens it once per reward; the scene's root owns it.
#pragma once

#include "foundation/PopuLayer.h"

namespace engine {
class Sprite;
}

class kfSVar;

class CLoginReward : public CPopuLayer {
public:
    static constexpr char kName[] = "LoginRewrdBoard";

    /// The record holds "LoginDate", "RewardMoney" and "Money"; the last is the controller's to apply.
    static CLoginReward* create(kfSVar& info);
    using CPopuLayer::init;
    virtual bool init(kfSVar& info);
    void cleanup() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// What a tap does: it zooms out, and the screen shows the reward in its amounts.
    void GoAway() override;

private:
    void InitView(kfSVar& info);

    engine::Node* m_centerNode = nullptr;
    int m_rewardMoney = 0;
    engine::Sprite* m_bgSprite = nullptr;
    bool m_closing = false;
};
