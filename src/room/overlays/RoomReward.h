// The table's prize notice: whether match prizes wait to be collected in the match hall. It borrows the settings
// popup's board. The scene's root owns it.
#pragma once

#include "room/overlays/PanelPopup.h"

namespace engine {
class Sprite;
}

class CRoomReward : public CPanelPopup {
public:
    static CRoomReward* create();
    bool init() override;
    void cleanup() override;

private:
    const engine::Node* Panel() const override;
    void LoadScene();

    engine::Sprite* m_panel = nullptr;
};
