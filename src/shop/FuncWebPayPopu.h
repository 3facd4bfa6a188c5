// Shows a payment page inside the game, in a web view. No screen opens it: web pay uses the browser. Its parent owns
// it.
#pragma once

#include <string>

#include "shop/ShopDialog.h"

class CFuncWebPayPopu : public CShopDialog {
public:
    static CFuncWebPayPopu* create();
    bool init() override;
    void cleanup() override;

    /// Shows nothing for an address that is not http or https.
    void ShowPanel(const std::string& url);

private:
    void CloseCallBack(engine::Widget* sender, engine::TouchPhase phase);

    engine::Node* m_innerFrame = nullptr;
};
