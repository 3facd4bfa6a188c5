/*
 * Shows the anniversary letter and leads its one button through two states, kept in m_btnType:
 * claiming the coins, then asking for a rating. InitView picks the first state from the
 * controller's anniversary record. A release of the button sends the claim or asks for the rating,
 * and OnGetReward rewrites the claim line after the answer. InitView, the button and OnGetReward
 * all reach the rating state through GetHaoPing, so the switch that may hide the button is tested
 * there for all three.
 */
#include "rewards/LandlordZhouKa.h"

#include <functional>
#include <string>
#include <string_view>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "protocol/NetSystem.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr const char* kPacks[] = {"bg_top_sub", "christmas_act_bg"};
constexpr char kPackFolder[] = "Image/";
constexpr char kClaimLine[] = "ZhouKaFontGJinBi";

/// The text of the key with its "%d" replaced by the number.
std::string WithNumber(const std::string& key, int number) {
    constexpr std::string_view kSlot = "%d";
    std::string text = LocalizedIt(key);
    // Only the first "%d" is replaced; a text without one comes back unchanged.
    if (const std::size_t slot = text.find(kSlot); slot != std::string::npos) {
        text.replace(slot, kSlot.size(), std::to_string(number));
    }
    return text;
}

void Write(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// Read anew at each call: a switch that changes while the letter is open shows in the button at
// the next GetHaoPing, but the letter's wording stays as it was built.
bool RatingOn() {
    return CLandVantaMain::instance()->m_kaiGuan.IsOn(FeatureSwitches::kExtras);
}

}  // namespace

CLandlordZhouKa* CLandlordZhouKa::create() {
    return CreatePopup<CLandlordZhouKa>("");
}

bool CLandlordZhouKa::init() {
    if (!CPopuLayer::init()) return false;
    // The packs come before InitView, whose sprites may take their pictures from them; cleanup
    // unloads the same list.
    for (const char* pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack, kPackFolder);
    InitView();
    return true;
}

void CLandlordZhouKa::cleanup() {
    for (const char* pack : kPacks) CLandVantaMain::instance()->UnLoadPackTexture(pack, kPackFolder);
    CPopuLayer::cleanup();
}

void CLandlordZhouKa::InitView() {
    const std::string& file = layout::kGongGao;
    const Anniversary& anniversary = CLandVantaMain::instance()->m_zhouNianQing;
    m_centerNode = AddNodeCom(file, "ZhouNianQingNode", this);
    // Everything else hangs on this node; while it is null, OnGetReward does nothing either.
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(file, "ZhouKaBG", m_centerNode);
    LocalizedIt(AddLabelCom(file, "ZhouKaTitleFont", m_centerNode), "KEY_ZhouNianQing_Title_Font");
    const char* letter = RatingOn() ? "KEY_ZhouNianQing_Content_Font2" : "KEY_ZhouNianQing_Content_Font";
    Write(AddLabelCom(file, "ZhouKaFont", m_centerNode), WithNumber(letter, anniversary.years));
    LocalizedIt(AddLabelCom(file, "ZhouKaFontLumo", m_centerNode), "KEY_ZhouNianQing_LumoTeam_Font");

    if ((m_getCoinBtn =
             AddButtonCom(file, "GetCoinBtn", std::bind_front(&CLandlordZhouKa::OnBtnCallBack, this), m_centerNode))) {
        // The label is the button's own title, kept so that a change of state can rewrite it.
        m_getCoinLabel = m_getCoinBtn->getTitleLabel();
    }
    engine::Label* claimLine = AddLabelCom(file, kClaimLine, m_centerNode);
    // Any value but 0 counts as claimed, and the letter then opens without the claim button.
    if (anniversary.claimed != 0) {
        Write(claimLine, WithNumber("KEY_ZhouNianQing_Reward_Get_Font", anniversary.coins));
        GetHaoPing();
    } else {
        Write(claimLine, WithNumber("KEY_ZhouNianQing_Reward_Tip_Font", anniversary.coins));
        GetRewardType();
    }
}

void CLandlordZhouKa::GetRewardType() {
    m_btnType = ButtonType::kClaim;
    LocalizedIt(m_getCoinLabel, "KEY_ZhouNianQing_GetBtn_Font");
}

void CLandlordZhouKa::GetHaoPing() {
    // Without a button there is no state to show, and m_btnType stays as it was.
    if (!m_getCoinBtn) return;
    if (!RatingOn()) {
        m_getCoinBtn->setVisible(false);
        return;
    }
    m_getCoinBtn->setVisible(true);
    m_btnType = ButtonType::kRate;
    LocalizedIt(m_getCoinLabel, "KEY_MainJuQing_HaoPing_Font");
}

void CLandlordZhouKa::OnBtnCallBack(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    if (m_btnType == ButtonType::kRate) {
        CLandVantaMain::instance()->HaoPing();
        return;
    }
    // The claim line keeps its offer until the answer arrives; only the button runs ahead of it.
    CNetSystem::instance()->RequireGetZhouNianReward();
    // The button changes at once, so that the claim cannot be sent twice from here.
    GetHaoPing();
}

void CLandlordZhouKa::OnGetReward() {
    if (!m_centerNode) return;
    // The line is built afresh from the layout under the same name. If the old one stayed, the two
    // texts would stand on top of each other, and a later search by name could find the wrong one.
    if (engine::Node* old = m_centerNode->getChildByName(kClaimLine)) old->removeFromParent();
    Write(AddLabelCom(layout::kGongGao, kClaimLine, m_centerNode),
          WithNumber("KEY_ZhouNianQing_Reward_Get_Font", CLandVantaMain::instance()->m_zhouNianQing.coins));
    GetHaoPing();
}

// Taking the touch here is what brings its end to onTouchEnded, where the closing is decided.
bool CLandlordZhouKa::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

// A moving touch changes nothing; only the place where it ends counts.
void CLandlordZhouKa::onTouchMoved(const engine::Touch& /*touch*/) {}

void CLandlordZhouKa::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_bgSprite)) DismissIt(this);
}

void CLandlordZhouKa::onTouchCancelled(const engine::Touch& /*touch*/) {}
