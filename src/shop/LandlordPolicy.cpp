/*
 * Shows the rules of the points exchange as five localized lines, on a frame from the exchange
 * board's layout.
 */
#include "shop/LandlordPolicy.h"

#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "engine/ui/ImageView.h"

CLandlordPolicy* CLandlordPolicy::create() {
    return CreatePopup<CLandlordPolicy>("");
}

bool CLandlordPolicy::init() {
    if (!InitWithPack("bg_dialog_com", "Pvr/")) return false;
    InitView();
    return true;
}

void CLandlordPolicy::InitView() {
    engine::Node* centre = AddNodeCom(layout::kDuiHuan, "HelpNodeCenter", this);
    engine::Node* frame = AddImageViewCom(layout::kDuiHuan, "DeceDuiHuanPrivate", centre);
    CloseOnTouchOutside(frame);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Layout names and text keys count from 1 and the array from 0, so `m_lines[0]` holds
        // "PrivateLabel1" and shows "Key_Policy_Font1".
        m_lines[i] = AddLabelCom(layout::kDuiHuan, "PrivateLabel" + std::to_string(i + 1), frame);
    }
    // Must follow the loop, which makes the labels that it fills.
    Localized();
}

void CLandlordPolicy::Localized() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) LocalizedIt(m_lines[i], "Key_Policy_Font" + std::to_string(i + 1));
}
