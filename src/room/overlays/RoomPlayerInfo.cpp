/*
 * Shows a player's details from a payload and lets the local player send emotes to them. `init`
 * first settles whose card it is, since that decides the texture pack, the emote list and the
 * button sizes, and then loads the resources that `InitView` builds from. A sent emote goes
 * through the game room and stamps its time on the target player. That stamp, not the popup, holds
 * the cooldown, so a card reopened a moment later still shows the time that remains. Seconds are
 * then counted down locally by a timer.
 */
#include "room/overlays/RoomPlayerInfo.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/OverlayTexts.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr char kPack[] = "RoomUserInfo";
constexpr char kCooldownTimer[] = "NextCDTimer";
constexpr int kCooldownSeconds = 10;
constexpr int kAvatarZOrder = 100;
constexpr int kNameLength = 16;
/// From the start of the values to the panel's inner edge.
constexpr float kNameWidth = 320;
// Emotes lie in one row: the first at the layout's position, the second 144 to its right, the
// third 288.
constexpr float kEmoteStep = 144;
constexpr engine::Size kOwnEmoteSize{118, 118};

/// In whole percent, rounded down.
int WinRate(int wins, int losses) {
    // Widened to 64 bits because the sum, and the wins times 100 below, could overflow an `int`;
    // the product does so from 21,474,837 wins.
    const std::int64_t games = std::int64_t{wins} + losses;
    // Two wins and one loss give 200 / 3, so 66. A player without games gets 0, which also avoids
    // dividing by zero.
    return games > 0 ? static_cast<int>(std::int64_t{wins} * 100 / games) : 0;
}

}  // namespace

CRoomPlayerInfo* CRoomPlayerInfo::create(kfSVar& payload) {
    return CreatePopup<CRoomPlayerInfo>("", payload);
}

bool CRoomPlayerInfo::init(kfSVar& payload) {
    m_userId = payload.Find("ID") ? payload["ID"].ToInt() : 0;
    // Must be set before `EmotePack` is first called, and must not change afterwards: `cleanup`
    // calls it again to unload the same pack that was loaded here.
    m_ownCard = m_userId == CLandlordMain::instance()->GetHostPlayer()->m_userId;

    auto* controller = CLandVantaMain::instance();
    controller->LoadPackTexture(kPack);
    controller->LoadPackTexture(EmotePack());
    controller->LoadRoomPlayerInfoJsonPos();
    InitView(payload);
    return true;
}

void CRoomPlayerInfo::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    CLandVantaMain::instance()->UnLoadPackTexture(EmotePack());
    CPanelPopup::cleanup();
}

const engine::Node* CRoomPlayerInfo::Panel() const {
    return m_panel;
}

std::string CRoomPlayerInfo::EmotePack() const {
    return m_ownCard ? "SubPack/RoomFace/RoomMyFace" : "SubPack/RoomFace/RoomOtherFace";
}

void CRoomPlayerInfo::InitView(kfSVar& payload) {
    m_container = AddNodeRoomPlayerInfo("InfoSceneNode", this);
    m_panel = AddSpriteRoomPlayerInfo("UserInfoBG", m_container);
    AddAvatar(payload);
    AddFacts(payload);
    AddSpriteRoomPlayerInfo("EmoSplit", m_container);
    AddEmotes();

    // During play the emotes are covered only while a cooldown is running. In any other phase the
    // cover is not kept in `m_cooldownCover`, so no timer takes it away and it stays until the
    // card closes.
    if (CLandlordMain::instance()->GetRoom()->m_gamePhase == GamePhase::kPlaying) {
        AddCDBuffer();
    } else {
        AddCover();
    }
}

void CRoomPlayerInfo::AddAvatar(kfSVar& payload) {
    PlaceUserHeader(AddSpriteRoomPlayerInfo("UserHeader", m_container), payload["HeaderURL"].ToString(),
                    payload["HeaderID"].ToInt(), kAvatarZOrder);
}

void CRoomPlayerInfo::AddFacts(kfSVar& payload) {
    const auto addLabel = [this](const char* name) { return AddLabelRoomPlayerInfo(name, m_container); };
    const auto number = [&payload](const char* key) { return payload[key].ToInt(); };

    for (const char* caption : {"UserName", "UserID", "UserMoney", "UserLevel", "UserWinScore"}) addLabel(caption);
    engine::Label* name = addLabel("UserNameLabel");
    engine::Label* id = addLabel("UserIDLabel");
    engine::Label* money = addLabel("UserMoneyLabel");
    engine::Label* winRate = addLabel("UserWinScoreLabel");
    engine::Label* level = addLabel("UserLevelLabel");
    AddSpriteRoomPlayerInfo("CoinLogo", m_container);

    if (payload.Find("Name")) WriteWithin(name, getSubNameZE(payload["Name"].ToString(), kNameLength), kNameWidth);
    if (payload.Find("ID")) Write(id, std::to_string(m_userId));
    if (payload.Find("Money")) Write(money, formatNumber(std::to_string(number("Money"))));
    // The rate needs both counts, so with either key missing the label is left alone.
    if (payload.Find("WinTimes") && payload.Find("LostTimes")) {
        Write(winRate,
              std::to_string(WinRate(number("WinTimes"), number("LostTimes"))) + ReaderText("%[胜率]", "%[勝率]"));
    }
    if (payload.Find("GameLevel") && payload.Find("GameLevelName")) {
        Write(level, LevelText(number("GameLevel"), payload["GameLevelName"].ToString()));
    }
}

void CRoomPlayerInfo::AddEmotes() {
    engine::ScrollView* view = AddScrollViewRoomPlayerInfo("EmoScrollView", m_container);
    if (!view) return;
    view->setBounceEnabled(true);

    const auto* controller = CLandVantaMain::instance();
    engine::Vec2 position = GetSpritePos("EmoFirst", controller->GetRoomPlayerInfoJsonValue());
    for (const faceDefine_t& face : m_ownCard ? controller->m_selfFaceList : controller->m_otherFaceList) {
        auto* button = AddButtonRoomPlayerInfo("EmoFirst", std::bind_front(&CRoomPlayerInfo::OnTouchEmo, this), view);
        if (!button) return;
        button->setPosition(position);
        // The tag carries the face's id to `OnTouchEmo`, which has only the sender to tell the
        // emotes apart.
        button->setTag(face.id);
        button->loadTextures(face.picture, face.picture, {}, engine::PictureKind::kFrame);
        button->setContentAdaptation(!m_ownCard);
        // Own faces are held to 118 by 118 with content adaptation off; the things thrown at
        // others have it on and get no size here.
        if (m_ownCard) button->setContentSize(kOwnEmoteSize);
        position.x += kEmoteStep;
    }
}

/// A button without an action, which keeps touches from the emotes under it.
engine::Node* CRoomPlayerInfo::AddCover() {
    engine::Button* cover = AddButtonRoomPlayerInfo("EmoCD", nullptr, m_container);
    if (cover) cover->setContentAdaptation(true);
    return cover;
}

void CRoomPlayerInfo::OnTouchEmo(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // The room is looked up as a sibling, by its tag under the shared parent. Without one nothing
    // is sent, but the card is still dismissed.
    if (auto* room = getParent()->getChildByTag<CLandlordGameRoom>(kGameRoomTag)) {
        room->UserSendFace(m_userId, sender->getTag());
        if (auto* target = CLandlordMain::instance()->GetPlayerbyUserId(m_userId)) {
            // Stamped before `AddCDBuffer`, which works out the remaining time from this value.
            // The cooldown is therefore kept per target, and emotes to another player are not held
            // back by it.
            target->m_sendFaceTime = base::WallSeconds();
        }
        AddCDBuffer();
    }
    DismissIt(this);
}

void CRoomPlayerInfo::AddCDBuffer() {
    const CLandlordPlayer* target = CLandlordMain::instance()->GetPlayerbyUserId(m_userId);
    // An existing cover means a countdown is already running, so a second call must not add
    // another cover and timer.
    if (m_cooldownCover || !target) return;
    // Sent at second 1000 and opened at 1003, this leaves 7; from 1010 on it is 0 or less and the
    // emotes stay uncovered.
    const std::int64_t left = target->m_sendFaceTime + kCooldownSeconds - base::WallSeconds();
    if (left <= 0) return;

    m_secondsLeft = static_cast<int>(left);
    m_cooldownCover = AddCover();
    m_cooldownLabel = AddLabelRoomPlayerInfo("CDTimeLabel", m_container);
    ShowSecondsLeft();
    schedule(kCooldownTimer, 1, std::bind_front(&CRoomPlayerInfo::NextCDTimer, this));
}

void CRoomPlayerInfo::NextCDTimer(float /*elapsed*/) {
    // Starting from 7, the first tick shows "6s" and the seventh reaches 0, which ends the timer
    // and uncovers the emotes.
    if (--m_secondsLeft > 0) {
        ShowSecondsLeft();
        return;
    }
    unschedule(kCooldownTimer);
    // The members are nulled as the nodes are removed, so no pointer to a removed node is left and
    // `AddCDBuffer` can start a new cooldown.
    if (m_cooldownLabel) std::exchange(m_cooldownLabel, nullptr)->removeFromParent();
    if (m_cooldownCover) std::exchange(m_cooldownCover, nullptr)->removeFromParent();
}

void CRoomPlayerInfo::ShowSecondsLeft() {
    Write(m_cooldownLabel, std::to_string(m_secondsLeft) + "s");
}
