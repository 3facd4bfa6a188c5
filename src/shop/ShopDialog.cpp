/*
 * Ties a texture pack to the popup's life, loading it in `InitWithPack` and unloading it in
 * `cleanup`, and closes on touches outside a registered panel.
 */
#include "shop/ShopDialog.h"

#include <utility>

#include "app/Localized.h"
#include "app/VantaMain.h"

bool CShopDialog::InitWithPack(std::string pack, std::string folder) {
    if (!CPopuLayer::init()) return false;
    m_pack = std::move(pack);
    m_packFolder = std::move(folder);
    CLandVantaMain::instance()->LoadPackTexture(m_pack, m_packFolder);
    return true;
}

void CShopDialog::cleanup() {
    // The name is empty until `InitWithPack` has got past the base `init`, so a pack that was not
    // loaded is not unloaded.
    if (!m_pack.empty()) CLandVantaMain::instance()->UnLoadPackTexture(m_pack, m_packFolder);
    CPopuLayer::cleanup();
}

void CShopDialog::onTouchEnded(const engine::Touch& touch) {
    if (m_panel && IsTouchOutside(touch, m_panel)) Dismiss();
}

void ShowInvalidChoice(float seconds) {
    CLandVantaMain::instance()->AddTipMsg(LocalizedIt("str_error_choice_select"), seconds);
}
