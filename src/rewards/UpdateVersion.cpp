/*
 * Announces a newer client and opens its download page on request. Everything needed is read from
 * the server's record while the view is built: the message goes straight into a scrolling page,
 * and the address and the force flag are kept for the touches that come later. The force flag
 * decides which buttons exist and whether a touch outside may close the prompt. Closing is guarded
 * by one flag, because the buttons still react during the way out.
 */
#include "rewards/UpdateVersion.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "foundation/Text.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr float kPageWidth = 618;
constexpr int kLeastPageHeight = 270;
constexpr int kLineHeight = 36;
constexpr int kPageMargins = 88;
constexpr int kTextBelowTop = 10;

}  // namespace

CLandlordUpdateVersion* CLandlordUpdateVersion::create(kfSVar& info) {
    return CreatePopup<CLandlordUpdateVersion>("", info);
}

bool CLandlordUpdateVersion::init(kfSVar& info) {
    if (!CPopuLayer::init()) return false;
    InitView(info);
    return true;
}

void CLandlordUpdateVersion::cleanup() {
    CLandVantaMain::instance()->RemoveSpriteTexture(m_bgSprite);
    CPopuLayer::cleanup();
}

void CLandlordUpdateVersion::InitView(kfSVar& info) {
    m_centerNode = AddNodeCom(layout::kUpdateTip, "UpdateCenterNode", this);
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(layout::kUpdateTip, "UpdateBg", m_centerNode);
    AddLabelCom(layout::kUpdateTip, "TitleUpdate", m_centerNode);
    m_scrollView = AddScrollViewCom(layout::kUpdateTip, "UpdateScrollView", m_centerNode);
    if (m_scrollView) {
        m_scrollView->setBounceEnabled(true);
        m_scrollView->setScrollBarEnabled(false);
        m_textLabel = AddLabelCom(layout::kUpdateTip, "UpdateText", m_scrollView);
    }

    const bool simplified = IsSimplifiedChinese();
    // With 0 both buttons appear. Any other value leaves out the cancel button, and 1 also makes
    // `onTouchEnded` ignore a touch outside; with 2, say, such a touch still closes the prompt.
    m_forceFlag = info["AndroidForce"].ToInt();
    m_downloadUrl = info[simplified ? "AndroidDowningUrl" : "AndroidGoogleDowningUrl"].ToString();
    ShowMessage(info[simplified ? "AndroidMsg" : "AndroidMsgFanTi"].ToString());

    const auto onSure = std::bind_front(&CLandlordUpdateVersion::OnSureBorad, this);
    if (m_forceFlag != 0) {
        if (engine::Button* sure = AddButtonCom(layout::kUpdateTip, "SureBtn", onSure, m_centerNode)) {
            // The button stands alone here, so it moves from its place in the pair to x 0 of the
            // centre node.
            sure->setPositionX(0);
        }
        return;
    }
    AddButtonCom(layout::kUpdateTip, "CancleBtn", std::bind_front(&CLandlordUpdateVersion::OnCancleBorad, this),
                 m_centerNode);
    AddButtonCom(layout::kUpdateTip, "SureBtn", onSure, m_centerNode);
}

void CLandlordUpdateVersion::ShowMessage(const std::string& message) {
    std::vector<std::string> lines;
    SplitString(message, '|', lines);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";

    const int count = static_cast<int>(lines.size());
    // The page grows with the number of lines but not below the least height: 5 lines need 36 * 5
    // + 88 = 268 and get 270, while 10 lines get 448.
    const int height = std::max(kLeastPageHeight, kLineHeight * count + kPageMargins);
    if (m_scrollView) m_scrollView->setInnerContainerSize({kPageWidth, static_cast<float>(height)});
    if (m_textLabel) {
        // The label's place is measured from the bottom, so it has to follow the height: 260 on a
        // page of 270, 438 on one of 448.
        m_textLabel->setPositionY(static_cast<float>(height - kTextBelowTop));
        m_textLabel->setString(text);
    }
}

void CLandlordUpdateVersion::GoAway() {
    // The first call sets the flag and dismisses; a later one finds it set and does nothing.
    if (std::exchange(m_closing, true)) return;
    DismissIt(this);
}

void CLandlordUpdateVersion::OnSureBorad(Widget* sender, TouchPhase phase) {
    // Without the `m_closing` test, a second tap during the way out would open the download page
    // again.
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || m_closing) return;
    // The address comes from the server: the opener takes nothing but http and https.
    engine::openUrl(m_downloadUrl);
    Close();
}

void CLandlordUpdateVersion::OnCancleBorad(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) Close();
}

void CLandlordUpdateVersion::onTouchEnded(const engine::Touch& touch) {
    if (m_forceFlag == kForcedToTheEnd) return;
    if (IsTouchOutside(touch, m_bgSprite)) Close();
}
