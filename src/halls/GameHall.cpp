/*
 * Builds the room-level hall around its cards and keeps the count of online players and the quick
 * start's effects going. Fixed parts are made first, texts are set apart from them so they can
 * follow the language, and the particle and skeletal effects come in the delayed load, since they
 * hang on buttons that must exist by then. The online count drives itself: showing the hall asks
 * for it, and each answer shows the number and sets off the next request a minute later.
 */
#include "halls/GameHall.h"

#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Intentions.h"
#include "foundation/PopuLayer.h"
#include "foundation/Resources.h"
#include "halls/HallActions.h"
#include "halls/RoomDesc.h"
#include "protocol/NetSystem.h"
#include "room/overlays/AnimManager.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;
using namespace engine::act;

namespace {

constexpr char kPack[] = "GameHallPack";

constexpr int kOnlineCountZOrder = 21;
constexpr int kRoomInfoZOrder = 24;
constexpr int kSparksZOrder = 100;

constexpr PanelMotion kCardsMotion{.from = {200, 0}, .away = {200, 0}};
constexpr PanelMotion kQuickStartMotion{.from = {0, -300}, .away = {0, -300}};

constexpr float kExitZoom = 0.05F;
constexpr float kRoomInfoScale = 0.8F;
constexpr float kSparksScale = 0.88F;
constexpr float kSparksY = 26;

constexpr float kOnlineCountSeconds = 60;
constexpr float kSecondStreakSeconds = 0.2F;
// With the gap between the two streaks this makes a cycle of 3 seconds.
constexpr float kStreakPauseSeconds = 2.8F;

}  // namespace

CLandGameHall* CLandGameHall::createLayer(engine::Scene* scene) {
    return CreateIn<CLandGameHall>(scene, kGameHallTag);
}

CLandGameHall::CLandGameHall() : CHallScreen(layout::kGameHall) {}

void CLandGameHall::LoadLayout() {
    CLandVantaMain::instance()->LoadGameHallJsonPos();
}

void CLandGameHall::LoadTexture() {
    CLandVantaMain::instance()->LoadPackTexture(kPack);
}

void CLandGameHall::UnloadTexture() {
    // The room board draws from the hall's pack, so it cannot outlast the hall.
    RemovePopuUpViewIm(popups::kRoomDesc.name);
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
}

void CLandGameHall::BuildContent() {
    if (auto* exit = m_topNode ? m_topNode->getChildByName<engine::Button>("ExitBtn") : nullptr) {
        exit->setPressedActionEnabled(true);
        exit->setZoomScale(kExitZoom);
    }

    m_onlineLabel = AddLabelGameHall("OnlineNums", this);
    if (m_onlineLabel) m_onlineLabel->setLocalZOrder(kOnlineCountZOrder);
    // Shows the count last received until a new answer comes, and starts the first wait for the
    // next request.
    UpdateOnlineNums(CNetSystem::instance()->m_onlineNums);

    if (engine::Node* cards = AddNodeGameHall("HallCardNode", this)) {
        cards->setLocalZOrder(kCardsZOrder);
        AddRoomCards(cards);
        AddQuickStart(cards);
    }
    // Both members are set by the calls above, so their places can only be recorded after the
    // cards and the quick start are built.
    m_panels.RecordPos(m_cardScrollView, kCardsMotion);
    m_panels.RecordPos(m_quickStartBtn, kQuickStartMotion);

    if (auto* info = AddButtonGameHall("RoomInfoBtn", std::bind_front(&CLandGameHall::OnHelpBoard, this), this)) {
        info->setLocalZOrder(kRoomInfoZOrder);
    }
}

void CLandGameHall::AddQuickStart(engine::Node* parent) {
    m_quickStartBtn = AddButtonGameHall("QuickStartBtn", std::bind_front(&CLandGameHall::OnQuickStart, this), parent);
    // The title is a child of the button and moves with it, so one recorded motion covers both.
    if (m_quickStartBtn) m_quickStartTitle = AddSpriteGameHall("QuickStartFont", m_quickStartBtn);
}

void CLandGameHall::Localized() {
    LocalizeCards();
    LocalizedIt(m_hallTitle, "Key_GameHall_JingDian_pic");
    LocalizedIt(m_quickStartTitle, "Key_quickstart_btn_pic");
}

// The card frame is left out while the hall is hidden; UpdateMoney sets it too.
void CLandGameHall::DelayLoad() {
    AddAnimQuickBtn();
    AddKuangAnim();
    if (isVisible()) SetSelCardHight();
    CHallScreen::DelayLoad();
}

void CLandGameHall::Refresh() {
    CHallScreen::Refresh();
    UpdateOnlineNums(CNetSystem::instance()->m_onlineNums);
}

void CLandGameHall::playShowAnim() {
    // Asks before the animation starts, so that the answer can arrive while the hall slides in.
    CNetSystem::instance()->RequireOnlineNums();
    CHallScreen::playShowAnim();
}

// Which card is framed depends on the player's coins, so the frame is chosen again with every
// change.
void CLandGameHall::UpdateMoney() {
    CHallScreen::UpdateMoney();
    UpdateStoreMoney();
    SetSelCardHight();
}

void CLandGameHall::UpdateOnlineNums(int count) {
    if (!m_onlineLabel) return;
    // kKeepOnlineNums leaves the number on screen as it is but still starts the wait for the next
    // request.
    if (count != kKeepOnlineNums) {
        m_onlineLabel->setString(LocalizedIt("KEY_Online_Content_Font") + std::to_string(count));
    }
    // The answer comes back here only while the hall is up, so the asking ends by itself.
    m_onlineLabel->runAction(after(kOnlineCountSeconds, [] { CNetSystem::instance()->RequireOnlineNums(); }));
}

// Takes the caller's pointer by reference: the first call builds the display and stores it there,
// and later calls replay the same one. If building fails the pointer stays null and the next call
// tries again.
void CLandGameHall::Glint::Play(engine::ArmatureDisplay*& display, engine::Node* parent) const {
    if (!display) {
        display = AddDragsCom(parent, folder, armature, playCount, false);
        // The shift is added once, at building, so replays don't push the effect further along.
        if (display) display->setPosition(display->getPosition() + shift);
    }
    playDragonAll(display, kPlayOnce);
}

void CLandGameHall::AddAnimQuickBtn() {
    // StartAnimQuickBtn uses the button without a check and relies on this one.
    if (!m_quickStartBtn) return;
    if (auto* sparks = CreateParticle("Anim/particles/particle_button_green.plist", kSparksScale)) {
        sparks->setPosition(m_quickStartBtn->getContentSize().width / 2, kSparksY);
        m_quickStartBtn->addChild(sparks, kSparksZOrder);
    }
    AddDragsCom(m_quickStartBtn, "GameHall14", "fla_youxi_kaishi", kOwnPlayCount, true);
    StartAnimQuickBtn();
}

void CLandGameHall::StartAnimQuickBtn() {
    // Static because the actions below play it long after this function has returned.
    static constexpr Glint kStreak{"fla_dating7", "fla_huaguagn", kPlayOnce, {6, 12}};
    const auto streak = [this](std::size_t index) {
        // The index is captured by value for the same reason. Each streak has its own display, so
        // the second can start while the first is still playing.
        return call([this, index] { kStreak.Play(m_quickStartEffects[index], m_quickStartBtn); });
    };
    // Streak 0 starts at 0 seconds, streak 1 at 0.2, and the pair begins again at 3.
    m_quickStartBtn->runAction(
        forever(sequence(streak(0), delay(kSecondStreakSeconds), streak(1), delay(kStreakPauseSeconds))));
}

void CLandGameHall::OnQuickStart(Widget* sender, TouchPhase phase) {
    // Goes through the seat-taking intention as well as the release, and if either holds it back,
    // neither the tip nor the request follows.
    if (!RequestReleased(sender, phase, Feedback::kCard, Intention::kTakeSeat)) return;
    CLandVantaMain::instance()->AddTipMsgInprocess(LocalizedIt("str_match_game_room"), kTipSeconds);
    RequestQuickStart();
}

void CLandGameHall::OnHelpBoard(Widget* sender, TouchPhase phase) {
    // The button rests at 0.8 of its size, and the feedback has to know that to bring it back
    // there.
    if (!ButtonReleased(sender, phase, Feedback::kScale.RestingAt(kRoomInfoScale))) return;
    // The rankings are requested before the board opens, so the answer is already under way when
    // it appears.
    RequestRankings();
    OpenOnLadder(CLandRoomDesc::create(), popups::kRoomDesc);
}
