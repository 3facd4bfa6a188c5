// The popup that tells the player, at the end of a match, the rank reached and the prize won. It has no buttons; a
// touch that ends beside it closes it. The scene's root owns it.
#pragma once

#include "foundation/PopuLayer.h"

class kfSVar;

namespace engine {
class Sprite;
}

class CLandlordGetReward : public CPopuLayer {
public:
    /// Reads "MatchRank", "ItemNum", "ItemName" (plain, or a JSON object with a text for each script) and "ItemURL".
    static CLandlordGetReward* create(kfSVar& info);

    using CPopuLayer::init;
    virtual bool init(kfSVar& info);
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void InitView(kfSVar& info);

    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
};
