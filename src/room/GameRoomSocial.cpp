// The people at the table: their cards, the emotes that they throw, and the board of spectators.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Popups.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "foundation/CirSprite.h"
#include "foundation/PopuLayer.h"
#include "protocol/NetSystem.h"
#include "rankings/MasterUserInfo.h"
#include "room/GameRoomSupport.h"
#include "room/VantaPlayer.h"
#include "room/overlays/FaceAnim.h"
#include "widgets/ButtonFeedback.h"

using namespace room;

namespace {

/// Keeps the gate on the screen when it lands on the left seat.
constexpr float kGateShift = 48;

// Used for the list of spectators and again for the avatar within each row.
constexpr int kViewerZOrder = 100;
// `AddViewerRow` gives the avatar this name, and `OnViewerInfoCallBack` finds it by the name to
// show the press.
constexpr char kViewerAvatarName[] = "ViewerCircleHeader";

// Plays the animation of an emote aimed at another player, with its sound. A number outside these
// four shows nothing and makes no sound.
void ThrowFace(engine::Node* room, int face, engine::Vec2 from, engine::Vec2 to, bool atLeftSeat) {
    switch (face) {
        case kFaceGate:
            // Only this part of the gate is shifted; the second part aims at the unshifted target.
            Play_FaceAnim_Gate(room, from, to + engine::Vec2(atLeftSeat ? kGateShift : 0, 0));
            Play_FaceAnim_Gate2(room, from, to);
            Audio().PlaySpecialEffect(SoundEffect::kEmoteGate);
            break;
        case kFaceKiss:
            Play_FaceAnim_Kiss(room, from, to);
            Audio().PlaySpecialEffect(SoundEffect::kEmoteKiss);
            break;
        case kFaceMoney:
            Play_FaceAnim_MoneyFly(room, from, to);
            Audio().PlaySpecialEffect(SoundEffect::kEmoteMoney);
            break;
        case kFaceRose:
            Play_FaceAnim_Rose(room, from, to);
            Audio().PlaySpecialEffect(SoundEffect::kEmoteRose);
            break;
        default:
            break;
    }
}

// Joins two sources: the table's record gives name, money and wins, and the seat's user data gives
// achievements, age and contacts. The online time is worked out at the moment of the call, so an
// open card does not count on.
landlordMasterUser_t DescribePlayer(const CLandlordPlayer& player, const CUserData& user) {
    return {.userID = player.m_userId,
            .nickName = player.m_nickName,
            .level = player.m_userLevel,
            .ranking = user.getMasterRanking(),
            .age = user.getAge(),
            .sex = player.m_sex,
            .winTimes = player.m_winTimes,
            .lostTimes = player.m_loseTimes,
            .iq = user.getIQ(),
            .money = player.GetUserMoney(),
            .countryID = user.getCountryID(),
            .headerID = player.m_headerId,
            .bestBei = user.getBestBei(),
            .bestWin = user.getBestWin(),
            .onlineSumTime = user.OnlineSecondsNow(),
            .exp = player.m_exp,
            .headUrl = player.m_headUrl,
            .facebook = user.getFacebook(),
            .lineAccount = user.getLineAccount(),
            .wechat = user.getWechat(),
            .momo = user.getMomo()};
}

// Unlike `DescribePlayer`, this also passes on `isViewer`, since an entry in the list of
// spectators carries that mark.
landlordMasterUser_t DescribeViewer(const landlordMasterItem_t& viewer) {
    return {.userID = viewer.userID,
            .nickName = viewer.nickName,
            .level = viewer.level,
            .ranking = viewer.ranking,
            .age = viewer.age,
            .sex = viewer.sex,
            .winTimes = viewer.winTimes,
            .lostTimes = viewer.lostTimes,
            .iq = viewer.iq,
            .money = viewer.money,
            .countryID = viewer.countryID,
            .headerID = viewer.headerID,
            .bestBei = viewer.bestBei,
            .bestWin = viewer.bestWin,
            .onlineSumTime = viewer.onlineSumTime,
            .exp = viewer.exp,
            .headUrl = viewer.headUrl,
            .facebook = viewer.facebook,
            .lineAccount = viewer.lineAccount,
            .wechat = viewer.wechat,
            .momo = viewer.momo,
            .isViewer = viewer.isViewer};
}

// The card must be given its emote part, in one of the two forms, before it opens.
void ShowPlayerCard(const landlordMasterUser_t& user, bool withEmotes) {
    CMasterUserInfo* card = CMasterUserInfo::create(user);
    if (!card) return;
    if (withEmotes) {
        card->LoadFaceAmin();
    } else {
        card->LoadFaceAminS();
    }
    OpenOnLadder(card, popups::kPlayerCard);
}

}  // namespace

void AddRoomUserInfoBoard(CLandlordPlayer* player) {
    if (!l_room || !player) return;
    // The record holds the server's seat number, which has to become a local one before the view
    // can be looked up.
    const CLandVantaPlayer* view = l_room->_initPlayer(g_RoomConfig.getLocalSeatId(player->m_userSeatId));
    // A spectator may look at a player's card but gets it without the emotes to throw.
    if (view) ShowPlayerCard(DescribePlayer(*player, *view->GetUserData()), !IsSpectator());
}

// Draws an emote, whether it came from the server or from `UserSendFace`. A target of 0 means that
// it is not thrown at anybody and plays at the sender's own place.
void CLandlordGameRoom::ReceiveUserSendFace(int senderId, int targetId, int face) {
    const int senderSeat = _converUserToSeat(senderId);
    if (targetId == 0) {
        // A sender who has no seat gives seat 0, and the emote then plays at the origin.
        const auto place = senderSeat ? RoomLayoutPosition("SelfUserEmo" + std::to_string(senderSeat)) : engine::Vec2();
        Play_FaceAnim_FaceSelf(this, place, face);
        return;
    }
    const int targetSeat = _converUserToSeat(targetId);
    // The throw goes from figure to figure. Here too, someone without a seat stands at the origin.
    const auto placeOf = [this](int seat) { return seat ? RoleAt(seat).sprite->getPosition() : engine::Vec2(); };
    ThrowFace(this, face, placeOf(senderSeat), placeOf(targetSeat), targetSeat == kLeftSeat);
}

void CLandlordGameRoom::UserSendFace(int targetId, int face) {
    const int me = PlayerAt(kOwnSeat).m_userId;
    // An emote for oneself is sent as 0: user 7 choosing user 7 takes the untargeted branch of
    // `ReceiveUserSendFace`.
    const int target = targetId == me ? 0 : targetId;
    // Drawn at once, without waiting for the server's answer.
    ReceiveUserSendFace(me, target, face);
    CNetSystem::instance()->OnUserSendFace(target, face);
}

void CLandlordGameRoom::OnViewerEnter(const landlordMasterItem_t& viewer) {
    // Keyed by user id, so a spectator announced twice replaces the old entry and does not get a
    // second row.
    m_viewers[viewer.userID] = viewer;
    LoadViewerBoard();
}

void CLandlordGameRoom::OnViewerLeave(int userId) {
    // When the id is the local user's own, it is this client that has to go, so the room closes.
    if (userId == g_MyUserData->GetID()) return QuitRoom();
    // Nothing was erased for an unknown id, and the board is left alone.
    if (m_viewers.erase(userId) == 0) return;
    if (m_viewers.empty()) {
        UnLoadViewerBoard();
    } else {
        LoadViewerBoard();
    }
}

void CLandlordGameRoom::ResetViewerBoard() {
    m_viewers.clear();
    UnLoadViewerBoard();
}

void CLandlordGameRoom::UnLoadViewerBoard() {
    RemoveViewerCountText();
    // Also sets the pointer to null, which makes the next `LoadViewerBoard` build a new list.
    Discard(m_viewerBoard);
}

// Builds the list view on first use and refills it completely on each later call, so it always
// matches `m_viewers`. The count text is updated first and does not depend on the list view.
void CLandlordGameRoom::LoadViewerBoard() {
    UpdateViewerInfoText();
    if (!m_viewerBoard) m_viewerBoard = AddListViewCom(layout::kGameRoom, "ViewerListView", m_diPaiNode);
    if (!m_viewerBoard) return;
    m_viewerBoard->setScrollBarEnabled(false);
    m_viewerBoard->setLocalZOrder(kViewerZOrder);
    m_viewerBoard->removeAllItems();

    // The local user first, then the others by falling user id.
    const int me = g_MyUserData->GetID();
    // The map is sorted by id, so walking it backwards gives falling ids. With 3, 5 and 9 at the
    // table and 5 the local user, the rows are 5, 9, 3.
    if (const auto own = m_viewers.find(me); own != m_viewers.end()) AddViewerRow(own->second);
    for (auto entry = m_viewers.rbegin(); entry != m_viewers.rend(); ++entry) {
        if (entry->first != me) AddViewerRow(entry->second);
    }
}

void CLandlordGameRoom::AddViewerRow(const landlordMasterItem_t& viewer) {
    const auto callback = std::bind_front(&CLandlordGameRoom::OnViewerInfoCallBack, this);
    engine::Node* row = AddLayoutCom(layout::kGameRoom, "ViewerPanel", m_viewerBoard);
    engine::Button* button = AddButtonGameRoom("ViewerBtn", callback, row);
    engine::Sprite* place = AddSpriteGameRoom("ViewerHeader", row);
    if (!button || !place) return;
    // The tag carries the user id, by which `OnViewerInfoCallBack` finds the spectator again.
    button->setTag(viewer.userID);
    // A transparent touch area over the row; the avatar shows the press in its place.
    button->setOpacity(0);
    if (CCirSprite* avatar = PlaceUserHeader(place, viewer.headUrl, viewer.headerID, kViewerZOrder)) {
        avatar->setName(kViewerAvatarName);
    }
}

void CLandlordGameRoom::OnViewerInfoCallBack(engine::Widget* sender, Phase phase) {
    ShowPress(sender->getParent()->getChildByName(kViewerAvatarName), phase, Feedback::kGrey);
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    // Looked up anew by id, because the entry may have gone or been replaced since the row was
    // built.
    const auto found = m_viewers.find(sender->getTag());
    // The card comes with emotes only if the entry is not marked as a viewer.
    if (found != m_viewers.end()) ShowPlayerCard(DescribeViewer(found->second), !found->second.isViewer);
}
