/*
 * Dismisses a popup when a touch begins outside its panel or its close button is released;
 * `onTouchBegan` returns true for touches inside too.
 */
#include "room/overlays/PanelPopup.h"

#include "engine/ui/Widget.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

void CPanelPopup::Open(const Stacking& how) {
    OpenOnLadder(this, how);
}

bool CPanelPopup::onTouchBegan(const engine::Touch& touch) {
    if (IsTouchOutside(touch, Panel())) DismissIt(this);
    return true;
}

void CPanelPopup::OnClose(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) DismissIt(this);
}
