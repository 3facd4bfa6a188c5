// The list of all masters beside the record, when the master ranking opened the card: a row shows that master here,
// and the rank badge leads back to the whole ranking.
#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "protocol/NetSystem.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/MasterUserInfo.h"
#include "rankings/RankingSupport.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr float kRankingScale = 0.82F;
/// The card moves left by half the list, so that record and list stand in the middle of the screen together.
constexpr float kShiftForList = 172;
constexpr float kNameWidth = 146;
constexpr engine::Color3 kMarked{155, 155, 155};

constexpr float kSingleDigitX = 36;
constexpr float kFirstDigitX = 18;
constexpr float kDigitStep = 30;

}  // namespace

void CMasterUserInfo::LoadMasterRank() {
    if (!m_panel) return;
    m_panel->setScale(kRankingScale);
    m_panel->setPositionX(m_panel->getPositionX() - kShiftForList);
    m_rankingEnabled = true;
    m_closeOnOutside = true;

    engine::Node* container = AddNodeCom(layout::kUserInfoNew, "GlobalRankingNode", m_panel);
    if (!container) return;
    m_rankingPanel = AddSpriteCom(layout::kUserInfoNew, "GlobalRankingBG", container);
    engine::ListView* list = AddListViewCom(layout::kUserInfoNew, "RankingListView", container);
    if (!list) return;
    list->setScrollBarEnabled(false);

    // The rows keep to the list of this moment, whatever a later reply makes of the controller's.
    m_masters = CLandVantaMain::instance()->m_masterList.rows;
    int marked = 0;
    for (const landlordMasterUser_t& master : m_masters) {
        if (master.userID == m_userId) marked = static_cast<int>(m_rankRows.size());
        AddRankRow(master, list);
    }
    if (!m_rankRows.empty()) list->jumpToItem(marked, {0.5F, 0.5F}, {0, 0});
}

void CMasterUserInfo::AddRankRow(const landlordMasterUser_t& master, engine::Node* list) {
    engine::Node* item = AddLayoutCom(layout::kUserInfoNew, "RankingItemLayout", list);
    engine::Button* row = AddButtonCom(layout::kUserInfoNew, "RankingItemBtn",
                                       std::bind_front(&CMasterUserInfo::OnTouchRankingItemBtn, this), item);
    if (!row) return;
    row->setTag(static_cast<int>(m_rankRows.size()));
    m_rankRows.push_back(row);
    if (master.userID == m_userId) row->setColor(kMarked);

    ShowMasterRow({.file = layout::kUserInfoNew, .row = row, .nameWidth = kNameWidth, .scoreWidth = kNameWidth},
                  master);
    DrawRankPlace({.file = layout::kUserInfoNew,
                   .row = row,
                   .singleX = kSingleDigitX,
                   .firstX = kFirstDigitX,
                   .step = kDigitStep,
                   .medalOnly = true},
                  master.ranking);
    AddRankMedal(layout::kUserInfoNew, row, master.ranking);
}

void CMasterUserInfo::MarkRow(const engine::Node* marked) {
    for (engine::Node* row : m_rankRows) row->setColor(row == marked ? kMarked : engine::color::kWhite);
}

void CMasterUserInfo::OnTouchRankingItemBtn(engine::Widget* sender, engine::TouchPhase phase) {
    const auto index = static_cast<std::size_t>(sender->getTag());
    if (index >= m_masters.size() || m_masters[index].userID == m_userId) return;
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    LoadUserInfo(m_masters[index]);
    MarkRow(sender);
}

void CMasterUserInfo::OnRankingCallBack(engine::Widget* sender, engine::TouchPhase phase) {
    if (!m_rankingEnabled || !ButtonReleased(sender, phase, Feedback::kGrey)) return;
    CNetSystem::instance()->RequireMasterRankingList();
    OpenOnLadder(CLandRankingMaster::create(), popups::kMasterRanking);
    DismissItCallBack(this);
}
