// The card's faces: the things that the local player throws at the player shown, one every ten seconds, and only
// while the cards of a hand are being played.
#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "rankings/MasterUserInfo.h"
#include "rankings/RankingSupport.h"
#include "room/LandlordGameRoom.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

namespace {

// The key under which the countdown is scheduled and, at its end, unscheduled.
constexpr char kCountdown[] = "NextCDTimer";
constexpr int kCooldownSeconds = 10;
constexpr float kCountdownStep = 1;
constexpr float kFaceStep = 144;
constexpr engine::Size kOwnFaceSize{118, 118};
constexpr float kFacesScale = 0.68F;
/// The card rises by half the faces' tray, so that the two stand in the middle of the screen together.
constexpr float kRiseForFaces = 66;

/// A button without an action: it keeps touches from the faces under it.
engine::Button* AddCover(engine::Node* bar) {
    engine::Button* cover = AddButtonCom(layout::kUserInfoNew, "EmoCD", nullptr, bar);
    if (cover) cover->setContentAdaptation(true);
    return cover;
}

std::string SecondsText(int seconds) {
    return std::to_string(seconds) + "s";
}

}  // namespace

void CMasterUserInfo::LoadFaceAmin() {
    if (m_panel) {
        m_panel->setScale(kFacesScale);
        // Added to the present height, so a second call would raise the card again.
        m_panel->setPositionY(m_panel->getPositionY() + kRiseForFaces);
    }
    m_rankingEnabled = false;
    m_closeOnOutside = true;

    const bool own = m_userId == CLandlordMain::instance()->GetHostPlayer()->m_userId;
    CLandVantaMain::instance()->LoadPackTexture(FacePack(own));
    // Set before AddFaces, which reads it to choose the list of faces; cleanup reads it to unload
    // the same pack.
    m_facePack = own ? 1 : 2;
    AddFaces();
    EnlargeLevelIcon();

    // While cards are played, the faces are covered only for what is left of the last throw's
    // wait. In any other phase the cover below is not kept in m_cdCover, so no countdown removes
    // it and it stays as long as the card.
    if (CLandlordMain::instance()->GetRoom()->m_gamePhase == GamePhase::kPlaying) {
        m_cdSeconds = 0;
        AddCDBuffer();
    } else if (m_faceNode) {
        AddCover(m_faceNode);
    }
}

void CMasterUserInfo::AddFaces() {
    if (!m_panel) return;
    m_faceNode = AddNodeCom(layout::kUserInfoNew, "RoomFaceNode", m_panel);
    if (!m_faceNode) return;
    m_facesTray = AddSpriteCom(layout::kUserInfoNew, "EmoSplit", m_faceNode);
    engine::ScrollView* view = AddScrollViewCom(layout::kUserInfoNew, "EmoScrollView", m_faceNode);
    if (!view) return;
    view->setBounceEnabled(true);

    const CLandVantaMain* controller = CLandVantaMain::instance();
    const bool own = m_facePack == 1;
    const engine::Vec2 start = GetSpritePos("EmoFirst", controller->GetJsonValueByName(layout::kUserInfoNew));
    float offset = 0;
    for (const faceDefine_t& face : own ? controller->m_selfFaceList : controller->m_otherFaceList) {
        engine::Button* button =
            AddButtonCom(layout::kUserInfoNew, "EmoFirst", std::bind_front(&CMasterUserInfo::OnTouchEmo, this), view);
        if (!button) return;
        button->setContentAdaptation(true);
        // The faces stand in one row, 144 apart: the first at the start, the second at 144, the
        // third at 288.
        button->setPosition(start + engine::Vec2(offset, 0));
        // The tag carries the face's id to OnTouchEmo, which sends it.
        button->setTag(face.id);
        button->loadTextures(face.picture, face.picture, {}, engine::PictureKind::kFrame);
        button->setContentAdaptation(true);
        if (own) button->setContentSize(kOwnFaceSize);
        offset += kFaceStep;
    }
}

void CMasterUserInfo::AddCDBuffer() {
    // A cover already kept means that a countdown is running, and a second one must not start over
    // it.
    if (m_cdCover || !m_faceNode) return;
    const CLandlordPlayer* target = CLandlordMain::instance()->GetPlayerbyUserId(m_userId);
    if (!target) return;
    // The time of the last throw is kept with the player, not the card, so a card opened again
    // resumes the wait. A face thrown at 1000 leaves 6 seconds at 1004, and none from 1010 on.
    const auto left = static_cast<int>(target->m_sendFaceTime + kCooldownSeconds - base::WallSeconds());
    if (left <= 0) return;

    m_cdSeconds = left;
    m_cdCover = AddCover(m_faceNode);
    m_cdLabel = AddLabelCom(layout::kUserInfoNew, "CDTimeLabel", m_faceNode);
    // NextCDTimer writes to the label without checking it, so the timer is not started without
    // one.
    if (!m_cdLabel) return;
    m_cdLabel->setString(SecondsText(m_cdSeconds));
    schedule(kCountdown, kCountdownStep, std::bind_front(&CMasterUserInfo::NextCDTimer, this), kCountdownStep);
}

void CMasterUserInfo::NextCDTimer(float /*elapsed*/) {
    // From 6 seconds, five ticks show 5 down to 1, and the sixth reaches 0 and takes label and
    // cover away.
    if (--m_cdSeconds > 0) {
        m_cdLabel->setString(SecondsText(m_cdSeconds));
        return;
    }
    unschedule(kCountdown);
    // Each member is cleared as its node goes, so no stale pointer stays and AddCDBuffer can start
    // a new countdown.
    std::exchange(m_cdLabel, nullptr)->removeFromParent();
    std::exchange(m_cdCover, nullptr)->removeFromParent();
}

void CMasterUserInfo::OnTouchEmo(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // The room is looked up by tag among the nodes beside the card. Without a room nothing is
    // sent, but the card still closes.
    auto* room = getParent() ? getParent()->getChildByTag<CLandlordGameRoom>(kGameRoomTag) : nullptr;
    if (room) {
        room->UserSendFace(m_userId, sender->getTag());
        if (CLandlordPlayer* target = CLandlordMain::instance()->GetPlayerbyUserId(m_userId)) {
            target->m_sendFaceTime = base::WallSeconds();
        }
        // Has to follow the new time above, from which it works out the wait; it covers the faces
        // against a second throw while the card closes.
        AddCDBuffer();
    }
    // Keeps a touch outside the panels from dismissing the closing card again.
    m_closeOnOutside = false;
    DismissIt(this);
}
