/*
 * Shows a popup with one tab for each room level and a sheet of that level's stakes, limits and
 * fees. BuildContent makes the tabs and the scroll view, then opens the first level. A tap on a
 * tab moves the marker, recolours the titles and has LoadRanking build the sheet anew from the
 * room configuration. Tabs, labels and kTiers share one index, and a tab's tag is that index plus
 * one.
 */
#include "halls/RoomDesc.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Format.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr engine::Color3 kSelectedColor{255, 255, 255};
constexpr engine::Color3 kNormalColor{32, 101, 48};
constexpr float kScrollSeconds = 0.1F;

// Holds the tab's layout node, the key of its title and the key of the picture that heads its
// sheet. The place in kTiers decides the level: the first entry is level 1.
struct Tier {
    const char* tab;
    const char* nameKey;
    const char* pictureKey;
};

constexpr std::array<Tier, CLandRoomDesc::kTierCount> kTiers{{
    {"JinBiXianShiBtn", "KEY_Game_Desc_XinShouChang_Font", "Key_GameHall_NewUser_pic"},
    {"DiamonXianShiBtn", "KEY_Game_Desc_PuTongChang_Font", "Key_GameHall_ChuJi_pic"},
    {"TiaoZhanBtn", "KEY_Game_Desc_GaoJiChang_Font", "Key_GameHall_GaoJi_pic"},
    {"HongFenBtn", "KEY_Game_Desc_ZhuanJiaChang_Font", "Key_GameHall_ZhuangJia_pic"},
}};

std::string Coins(const std::string& amount) {
    return amount + LocalizedIt("KEY_Game_Desc_JinBi_Font");
}

// Limits go through formatMoney, whereas the base chip is written out digit by digit.
std::string EntryLimit(int coins) {
    return Coins(formatMoney(std::to_string(coins)));
}

using Row = mjquickMoneyConfig_t;

/// One line of the sheet. The value's node is named as the caption's, with "_Var".
struct Fact {
    // "BaseChipText" is the caption's node and "BaseChipText_Var" the value's, so a new fact needs
    // both in the layout. The function is a plain pointer, which a lambda without captures
    // converts to.
    const char* node;
    const char* captionKey;
    std::string (*value)(const Row& row);
};

// A maximum of 0 reads "不限", matching the hall, which sets no ceiling for it. A think time of 15
// reads "15s", and a table fee of 5 reads "5%".
constexpr Fact kFacts[] = {
    {"BaseChipText", "KEY_Game_Desc_BaseChip_Font", [](const Row& row) { return Coins(std::to_string(row.baseChip)); }},
    {"MinEnterText", "KEY_Game_Desc_MinEnter_Font", [](const Row& row) { return EntryLimit(row.minMoney); }},
    {"MaxEnterText", "KEY_Game_Desc_MaxEnter_Font",
     [](const Row& row) { return row.maxMoney > 0 ? EntryLimit(row.maxMoney) : "不限"; }},
    {"JiFenText", "KEY_Game_Desc_JiFenJu_Font",
     [](const Row& row) { return std::to_string(row.pointsPerHand) + LocalizedIt("KEY_Game_Desc_JiFen_Font"); }},
    {"OutCardText", "KEY_Game_Desc_OutCard_Font",
     [](const Row& row) { return std::to_string(row.thinkSeconds) + "s"; }},
    {"TaiFeiText", "KEY_Game_Desc_TaiFei_Font", [](const Row& row) { return std::to_string(row.tableFee) + "%"; }},
};

}  // namespace

CLandRoomDesc* CLandRoomDesc::create() {
    return CreatePopup<CLandRoomDesc>("");
}

bool CLandRoomDesc::init() {
    // The layout's positions are loaded first, because InitFrame names nodes of that layout.
    CLandVantaMain::instance()->LoadLandRoomDescJsonPos();
    return InitFrame({.layout = layout::kRoomDesc,
                      .topNode = "RankingTopNode",
                      .title = "RankingTitle",
                      .centreNode = "RankingCentorNode",
                      .background = "RankingBG"});
}

// The tabs and the scroll view must exist before the last two calls, which colour the tabs' titles
// and fill the sheet.
void CLandRoomDesc::BuildContent() {
    for (int i = 0; i < kTierCount; ++i) {
        engine::Button* tab = AddButtonCom(layout::kRoomDesc, kTiers[i].tab,
                                           std::bind_front(&CLandRoomDesc::OnTouchRankingBtn, this), m_centreNode);
        if (!tab) continue;
        // OnTouchRankingBtn reads the level from this tag, so index 0 stands for level 1.
        tab->setTag(i + 1);
        tab->setLocalZOrder(1);  // The marker slides under the tabs' titles.
        // Kept for Localized, which sets the title's text, and for MarkTab, which colours it.
        m_tabLabels[i] = tab->getTitleLabel();
    }

    m_tabMarker.Build(layout::kRoomDesc, m_centreNode);

    m_scrollView = AddScrollViewCom(layout::kRoomDesc, "RankingScrollView", m_centreNode);
    if (m_scrollView) m_scrollView->setScrollBarEnabled(false);
    m_slogan = AddLabelCom(layout::kRoomDesc, "RankingDate", m_centreNode);

    MarkTab(1);
    LoadRanking(1);
}

// Covers only what lasts as long as the popup. The sheet's labels are replaced at each change of
// tab, so LoadRanking localizes them itself.
void CLandRoomDesc::Localized() {
    LocalizedIt(m_titleSprite, "KEY_SubChangCi_Title_Font");
    LocalizedIt(m_slogan, "KEY_Room_Setting_Desc_Font");
    for (int i = 0; i < kTierCount; ++i) LocalizedIt(m_tabLabels[i], kTiers[i].nameKey);
}

// For tier 2 the title at index 1 turns white and the others green, so no earlier choice has to be
// remembered.
void CLandRoomDesc::MarkTab(int tier) {
    for (int i = 0; i < kTierCount; ++i) {
        if (m_tabLabels[i]) m_tabLabels[i]->setColor(i + 1 == tier ? kSelectedColor : kNormalColor);
    }
}

void CLandRoomDesc::LoadRanking(int tier) {
    if (!m_scrollView) return;
    // Everything in the sheet is built again below, so no member may keep a pointer to a node
    // inside the scroll view. The slogan is not affected, as it hangs on the centre node.
    m_scrollView->removeAllChildren();
    m_scrollView->scrollToTop(kScrollSeconds);

    engine::Sprite* heading = AddSpriteCom(layout::kRoomDesc, "ChangCiTitle", m_scrollView);
    // The range is tested because the tier, less one, indexes kTiers.
    if (tier >= 1 && tier <= kTierCount) LocalizedIt(heading, kTiers[tier - 1].pictureKey);

    Row row;
    // For an unknown level the row must not be read: the captions still appear, but the values are
    // left unset.
    const bool known = g_RoomConfig.GetLevelInfoByLevel(1, tier, row);
    for (const Fact& fact : kFacts) {
        LocalizedIt(AddLabelCom(layout::kRoomDesc, fact.node, m_scrollView), fact.captionKey);
        engine::Label* value = AddLabelCom(layout::kRoomDesc, std::string(fact.node) + "_Var", m_scrollView);
        if (value && known) value->setString(fact.value(row));
    }
}

// Tapping the tab that is already chosen also rebuilds its sheet and scrolls it back to the top.
void CLandRoomDesc::OnTouchRankingBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    m_tabMarker.SlideTo(*sender);
    MarkTab(sender->getTag());
    LoadRanking(sender->getTag());
}
