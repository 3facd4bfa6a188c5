// The rules of the points exchange, which a touch beside them closes. The scene's root owns it.
#pragma once

#include <array>

#include "shop/ShopDialog.h"

namespace engine {
class Label;
}

class CLandlordPolicy : public CShopDialog {
public:
    static CLandlordPolicy* create();
    bool init() override;

private:
    void InitView();
    void Localized();

    std::array<engine::Label*, 5> m_lines{};
};
