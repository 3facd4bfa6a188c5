// Tells the local player of a new level: its badge, its title and its reward. Any tap closes it. The scene's root owns
// it.
#pragma once

#include "foundation/PopuLayer.h"

namespace engine {
class Sprite;
}

class kfSVar;

class CRoomUpLevel : public CPopuLayer {
public:
    /// The payload holds "Money", "Level" and "LevelName".
    static CRoomUpLevel* create(kfSVar& payload);
    using CPopuLayer::init;
    virtual bool init(kfSVar& payload);
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Goes at once, as a tap does.
    void GoAway() override;

private:
    void InitView(kfSVar& payload);
    void AddBadge(int level);

    engine::Node* m_levelUpNode = nullptr;
    engine::Sprite* m_upLevelBg = nullptr;
};
