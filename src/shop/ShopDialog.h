// What the shop's small popups share: a texture pack for as long as they are up, closing on a touch beside their panel,
// and an animated close. Their parent owns them.
#pragma once

#include <string>

#include "foundation/PopuLayer.h"

namespace engine {
class Widget;
}

class CShopDialog : public CPopuLayer {
public:
    void onTouchEnded(const engine::Touch& touch) override;
    void cleanup() override;

protected:
    /// The first step of `init`. An empty folder is "Pack/".
    bool InitWithPack(std::string pack, std::string folder = {});

    void CloseOnTouchOutside(const engine::Node* panel) { m_panel = panel; }

    /// Zooms the popup out; meanwhile it takes every touch and its buttons hear none.
    void Dismiss() { DismissIt(this); }
    bool IsClosing() const { return ::IsClosing(this); }

private:
    std::string m_pack;
    std::string m_packFolder;
    const engine::Node* m_panel = nullptr;
};

/// Tells the player that what was chosen is not there, or no longer.
void ShowInvalidChoice(float seconds);
