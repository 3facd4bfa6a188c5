/*
 * Builds the ranking list and answers the touches on it. BuildContent sets up the panels and the
 * title, then LoadMasterRank copies the controller's rows into m_masters and AddRow makes a row
 * for each, tagging the row and its watch button with the record's index. Both button handlers go
 * back from the tag to the record through RecordOf, so the tags and m_masters must change
 * together. A tap on a row replaces the board with the player's card; a tap on a watch button
 * fills the global room settings and asks the controller to enter.
 */
#include "rankings/LandRankingMaster.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "foundation/GameEngine.h"
#include "rankings/MasterUserInfo.h"
#include "rankings/RankingSupport.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr char kListName[] = "RankingListView";
constexpr char kTitleSimplified[] = "UI/UISmall/Image/ExpRank/ranktitleland_cn.png";
constexpr char kTitleTraditional[] = "UI/UISmall/Image/ExpRank/ranktitleland_zw.png";
constexpr char kWatchable[] = "LittleSprite/hall_track_btn_normal.png";
constexpr char kNotWatchable[] = "LittleSprite/hall_track_btn_disabled.png";

constexpr float kNameWidth = 128;
constexpr float kScoreWidth = 140;
/// Below this place a row shows its player's flag.
constexpr int kFlagsAbove = 10;
/// A port at or below this is no room server's.
constexpr int kLowestRoomPort = 100;

constexpr Feedback kRowFeedback = Feedback::Tint(188);
constexpr Feedback kWatchFeedback = Feedback::Tint(168, 200);
constexpr engine::Color3 kWatchResting{200, 200, 200};

// The address, the port and the table must all be there: with an address and table 5, port 100
// still fails and port 101 passes.
bool CanBeWatched(const landlordMasterUser_t& master) {
    return !master.roomIp.empty() && master.roomPort > kLowestRoomPort && master.tableID > 0;
}

}  // namespace

CLandRankingMaster* CLandRankingMaster::create() {
    return CreatePopup<CLandRankingMaster>("");
}

bool CLandRankingMaster::init() {
    CLandVantaMain::instance()->LoadPosMapFile(layout::kRankingExp);
    return InitFrame({.layout = layout::kRankingExp, .packs = {"RankingBoard"}, .centreNode = "RankingCentorNode"});
}

void CLandRankingMaster::BuildContent() {
    if (!m_centreNode) return;
    m_rightPanel = AddImageViewCom(layout::kRankingExp, "RankingBGRight", m_centreNode);
    m_leftPanel = AddImageViewCom(layout::kRankingExp, "RankingBGLeft", m_centreNode);
    m_titleSprite = AddSpriteCom(layout::kRankingExp, "RankingMasterTitle", m_centreNode);
    if (m_titleSprite) m_titleSprite->setTexture(IsSimplifiedChinese() ? kTitleSimplified : kTitleTraditional);
    AddReturnButton(m_centreNode);
    LoadMasterRank();
}

void CLandRankingMaster::LoadMasterRank() {
    if (!IsBuilt() || !m_centreNode) return;
    // The old list goes first, so a refresh replaces the rows instead of laying a second list over
    // them. The new list takes the same name, by which the next refresh finds it.
    if (engine::Node* old = m_centreNode->getChildByName(kListName)) old->removeFromParent();
    engine::ListView* list = AddListViewCom(layout::kRankingExp, kListName, m_centreNode);
    if (!list) return;
    list->setScrollBarEnabled(false);

    // A copy, so the tags go on naming the records that the rows show even when the controller's
    // list changes. It is taken before the rows are added, since each tag is an index into it.
    m_masters = CLandVantaMain::instance()->m_masterList.rows;
    for (std::size_t index = 0; index < m_masters.size(); ++index) {
        AddRow(m_masters[index], static_cast<int>(index), list);
    }
}

void CLandRankingMaster::AddRow(const landlordMasterUser_t& master, int index, engine::Node* list) {
    engine::Node* item = AddLayoutCom(layout::kRankingExp, "RankingItemLayout", list);
    engine::Button* row = AddButtonCom(layout::kRankingExp, "RankingItemBtn",
                                       std::bind_front(&CLandRankingMaster::OnTouchRankingItemBtn, this), item);
    if (!row) return;
    row->setTag(index);

    ShowMasterRow({.file = layout::kRankingExp, .row = row, .nameWidth = kNameWidth, .scoreWidth = kScoreWidth},
                  master);

    const LayoutNodeMap& nodes = CLandVantaMain::instance()->GetJsonValueByName(layout::kRankingExp);
    // The layout gives the places of the first two logos, and their distance is the step: with the
    // first at x 40 and the second at x 62, it is 22.
    const float firstX = GetSpritePos("RankingLogo1", nodes).x;
    DrawRankPlace({.file = layout::kRankingExp,
                   .row = row,
                   .singleX = firstX,
                   .firstX = firstX,
                   .step = GetSpritePos("RankingLogo2", nodes).x - firstX,
                   .medalOnly = false},
                  master.ranking);
    AddRankMedal(layout::kRankingExp, row, master.ranking);

    if (engine::Button* watch = AddButtonCom(layout::kRankingExp, "PlayViewBtn",
                                             std::bind_front(&CLandRankingMaster::OnTouchEnterRoomBtn, this), row)) {
        watch->setTag(index);
        const bool atTable = !master.roomIp.empty();
        const char* picture = atTable ? kWatchable : kNotWatchable;
        // The same picture serves all the button's states, so a press does not swap it.
        watch->loadTextures(picture, picture, picture, engine::PictureKind::kFrame);
        if (atTable) {
            watch->setColor(kWatchResting);
        } else {
            watch->setEnabled(false);
        }
    }
    // The limit itself is left out: rank 9 gets a flag, rank 10 does not.
    if (master.ranking < kFlagsAbove) {
        if (engine::ImageView* flag = AddImageViewCom(layout::kRankingExp, "CountryIndenty", row)) {
            flag->loadTexture(CountryFlagPicture(master.countryID));
        }
    }
}

// A negative tag turns into a huge unsigned index, so the one comparison rejects it as well: with
// 20 rows, tags 0 to 19 give a record, -1 and 20 give null. The pointer leads into m_masters and
// holds until the next LoadMasterRank or the end of the board.
const landlordMasterUser_t* CLandRankingMaster::RecordOf(const engine::Widget* row) const {
    const auto index = static_cast<std::size_t>(row->getTag());
    return index < m_masters.size() ? &m_masters[index] : nullptr;
}

void CLandRankingMaster::OnTouchRankingItemBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kRowFeedback)) return;
    const landlordMasterUser_t* found = RecordOf(sender);
    if (!found) return;
    // Copied by value, since found points into m_masters, which may be gone with the board once it
    // is removed below. Nothing after the removal may use a member.
    const landlordMasterUser_t master = *found;

    // The board goes first, so that the packs that the two share stay loaded for the card.
    removeFromParent();
    CMasterUserInfo* card = CMasterUserInfo::create(master);
    if (!card) return;
    card->LoadMasterRank();
    OpenOnLadder(card, popups::kPlayerCard);
}

void CLandRankingMaster::OnTouchEnterRoomBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kWatchFeedback)) return;
    const landlordMasterUser_t* master = RecordOf(sender);
    // A seat that cannot be watched must not leave its address behind for the next entry to a room.
    if (!master || !CanBeWatched(*master)) return;
    // The address, port and table are set before the controller is asked to enter, and are read
    // from the record while the board still holds it.
    g_RoomConfig.m_roomAddress = master->roomIp;
    g_RoomConfig.m_roomPort = master->roomPort;
    g_RoomConfig.m_enterRoomId = master->tableID;
    CLandVantaMain::instance()->JugleEnterGameRoom(true);
    Close();  // It slides out over the lobby and takes every touch until the table comes.
}

void CLandRankingMaster::onTouchEnded(const engine::Touch& touch) {
    // The flag lets just one touch start the dismissal. Without both panels there is nothing to
    // measure against, and the board stays.
    if (m_closing || !m_leftPanel || !m_rightPanel) return;
    if (!IsTouchOutside(touch, m_leftPanel) || !IsTouchOutside(touch, m_rightPanel)) return;
    m_closing = true;
    DismissIt(this);
}
