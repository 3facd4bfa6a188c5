// A popup that zooms away when the player taps beside its panel. The scene's root owns it.
#pragma once

#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"

namespace engine {
class Widget;
}

class CPanelPopup : public CPopuLayer {
public:
    /// Zooms it in over whichever screen is up, as declared.
    void Open(const Stacking& how);
    bool onTouchBegan(const engine::Touch& touch) override;
    /// A close button's callback.
    void OnClose(engine::Widget* sender, engine::TouchPhase phase);

protected:
    /// Null while there is none, when any tap closes the popup.
    virtual const engine::Node* Panel() const = 0;
};
