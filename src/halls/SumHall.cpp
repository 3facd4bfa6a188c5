// The lobby's life cycle, its widget tree and its header.
#include "halls/SumHall.h"

#include <algorithm>

#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "foundation/Display.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/Resources.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "halls/HallActions.h"
#include "halls/HeaderAmounts.h"
#include "protocol/NetSystem.h"
#include "rewards/MainJuQing.h"
#include "room/overlays/AnimManager.h"
#include "rules/LandlordMain.h"
#include "widgets/BoardFrame.h"
#include "widgets/CoinNode.h"

using engine::Button;
using engine::Node;

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kTopBarZOrder = 40;
constexpr int kHallCardsZOrder = 41;
constexpr int kBottomBarZOrder = 43;
constexpr int kRoleZOrder = 46;
constexpr int kAvatarZOrder = 9;

constexpr float kDelayLoadSeconds = 0.6F;
constexpr int kNameLength = 16;
constexpr int kCoinsShiftX = 4;
constexpr float kMascotLift = 48;
constexpr float kLanternSparksScale = 1.2F;
constexpr float kAnniversaryZoom = 0.3F;
constexpr float kWheelQuarterSeconds = 4;
constexpr float kWheelRestSeconds = 1;

constexpr char kLevelTitlePack[] = "LevelIconFont";

/// The login scene loads these ahead, and they stay loaded for the other screens.
constexpr const char* kSharedPacks[] = {"HallTop", "MainHallSprite", "SubPack/CoinNumber", "SubPack/AwardNum"};

constexpr PanelMotion kBottomBarMotion{.from = {0, -268}, .away = {0, -268}, .springs = false};
constexpr PanelMotion kRoleMotion{.from = {-68, 0}, .away = {-68, 0}};

constexpr PanelMotion HallCardMotion(float showDelay) {
    return {.from = {88, 0}, .away = {388, 0}, .showDelay = showDelay};
}

using model::Controller;
using model::HostPlayer;

/// The level whose title the player bears, in decimal.
std::string TitleLevel() {
    const int level = HostPlayer().m_userLevel;
    return std::to_string(level >= 1 && level <= CLandlordPlayer::kMaxLevel ? level : 1);
}

/// The layout names the simplified captions, so their pack is needed in both scripts.
std::vector<std::string> LanguagePacks() {
    if (IsSimplifiedChinese()) return {"Language/ZH"};
    return {"Language/ZH", "Language/ZW"};
}

engine::Vec2 LayoutPosition(const std::string& name) {
    return GetSpritePos(name, Controller().GetSumHallJsonValue());
}

/// Where the layout's own stretch puts the foot of the gate, as it does the mascot.
engine::Vec2 GateInTheLayout() {
    const engine::Vec2 inDesign = LayoutPosition("HallGate");
    return {inDesign.x * g_display.scaleX, inDesign.y * g_display.scaleY};
}

/// The foot of the moon gate, on the background's floor. The background covers the screen from its middle, so its
/// floor moves away from the middle with the larger of the screen's two stretches. Along the floor the wall is the
/// same everywhere, so the gate stays where the layout puts it, beside the lobby's other parts. On a screen wider
/// than the design the floor falls below the layout's place while the bottom bar keeps its own: there the gate
/// stands no lower than the layout puts it, so that the mascot's feet keep clear of the bar's icons.
engine::Vec2 GateOnTheFloor() {
    const float floor = LayoutPosition("HallGate").y;
    const float middle = g_display.visibleSize.height / 2;
    const float onTheFloor = middle + (floor - kDesignSize.height / 2) * g_display.scaleMax;
    return {GateInTheLayout().x, std::max(onTheFloor, GateInTheLayout().y)};
}

CLandSumHall* AddLobby(engine::Scene* scene, bool& storyOffered) {
    auto* lobby = engine::create<CLandSumHall>();
    if (lobby) scene->addChild(lobby, ZOrder(Ladder::kNewScreen), kSumHallTag);
    CLandlordMainJuQing::TellOnce(scene, storyOffered);
    return lobby;
}

}  // namespace

CLandSumHall* CLandSumHall::createLayer(engine::Scene* scene) {
    return AddLobby(scene, Controller().m_lobbyFirsts.storyOfLayer);
}

engine::Scene* CLandSumHall::createScene() {
    engine::Scene* scene = engine::Scene::create();
    AddLobby(scene, Controller().m_lobbyFirsts.storyOfScene);
    return scene;
}

bool CLandSumHall::init() {
    if (!CLandSceneBase::init()) return false;
    LoadTexture();
    Controller().LoadSumHallJsonPos();
    InitCommonView();
    EnableTouchOnce();
    CNetSystem::instance()->RequireUpdateVersion();
    RecordPos();
    playShowAnim();
    return true;
}

void CLandSumHall::cleanup() {
    UnloadTexture();
    CLandSceneBase::cleanup();
}

void CLandSumHall::setVisible(bool visible) {
    CLandSceneBase::setVisible(visible);
    if (!visible) {
        if (Node* background = std::exchange(m_background, nullptr)) background->removeFromParent();
        if (Node* gate = std::exchange(m_gate, nullptr)) gate->removeFromParent();
        m_ticker.StopBroadCast();
        UnloadTexture();
        return;
    }
    if (std::exchange(m_firstShow, false)) return;

    LoadTexture();
    AddBackground();
    // News goes only to the screen that is up: a game or another account may have changed any of these.
    UpdateMoney();
    OnUpdateUserInfo();
    UpdateUserHeader();
    UpdateZhouNianLogo();
    ShowMatchOrTicker();
    playShowAnim();
}

void CLandSumHall::LoadTexture() {
    for (const char* pack : kSharedPacks) Controller().LoadPackTexture(pack);
    for (const std::string& pack : LanguagePacks()) Controller().LoadPackTexture(pack);
}

void CLandSumHall::UnloadTexture() {
    for (const std::string& pack : LanguagePacks()) Controller().UnLoadPackTexture(pack);
}

void CLandSumHall::EnableTouchOnce() {
    listenToTouches();
}

// The widget tree

void CLandSumHall::InitCommonView() {
    m_heroBusy = false;
    AddBackground();
    AddTopBar();
    AddHallCards();
    AddBottomBar();
    AddRoleNode();
    AddMascot();

    OnUpdateUserInfo();
    UpdateUserHeader();
    UpdateZhouNianLogo();
    Localized();
    scheduleOnce("DelayLoad", kDelayLoadSeconds, std::bind_front(&CLandSumHall::DelayLoad, this));
}

void CLandSumHall::AddBackground() {
    if (m_background) return;
    m_background = AddSpriteSumHall("HallBG", this);
    if (m_background) m_background->setLocalZOrder(kBackgroundZOrder);
    m_gate = AddSpriteSumHall("HallGate", this);
    if (m_gate) {
        m_gate->setLocalZOrder(kBackgroundZOrder);
        m_gate->setPosition(GateOnTheFloor());
    }
}

void CLandSumHall::AddTopBar() {
    m_topBar = AddPanel("TopNode", kTopBarZOrder);
    AddSpriteSumHall("TopBG", m_topBar);
    AddCaption("TopLogoSprite", "Key_sumhall_title_pic", m_topBar);
    AddButtonSumHall("SettingBtn", OnSettingConfig, m_topBar);
    AddButtonSumHall("RankingBtn", OnRankBoard, m_topBar);
    AddEntry("ShouChongBtn", &CLandSumHall::OnShouChongCallBack, m_topBar);
    AddEntry("BindAgentBtn", &CLandSumHall::OnBindAgentCallBack, m_topBar);

    AddSpriteSumHall("MoneyBG", m_topBar);
    AddSpriteSumHall("CoinIcon", m_topBar);
    AddMoney(AddNodeSumHall("CoinNode", m_topBar));
    AddButtonSumHall("AddMoneyBtn", OnAddCoin, m_topBar);

    AddSpriteSumHall("UserNameBG", m_topBar);
    AddSpriteSumHall("UserScoreLogo", m_topBar);
    m_scoreAnchor = AddLabelSumHall("UserLevel", m_topBar);
    m_nameLabel = AddLabelSumHall("UserNameLable", m_topBar);
    if (m_scoreAnchor) m_scoreAnchor->setVisible(false);
    m_scoreNumber = CCoinNode::create();
    m_topBar->addChild(m_scoreNumber, 0, "ScoreNumber");

    // The button is the avatar's frame.
    if (Button* frame = AddEntry("HeaderBtn", &CLandSumHall::OnUserHeaderBtn, m_topBar)) {
        frame->setLocalZOrder(kAvatarZOrder + 1);
    }
    m_avatarPlace = AddSpriteSumHall("UserHeaderSprite", m_topBar);
    if (m_avatarPlace) m_avatarPlace->setVisible(false);

    engine::Sprite* strip = AddSpriteSumHall("TongZhiBG", m_topBar);
    AddSpriteSumHall("Bugle", strip);
    m_ticker.AddBroadClip(strip);
}

void CLandSumHall::AddHallCards() {
    Node* cards = AddPanel("HallCardNode", kHallCardsZOrder);
    m_quickStartButton = AddEntry("LobbyFastStartBtn", &CLandSumHall::OnEnterRoomButton, cards);
    DecorateHallCard(m_quickStartButton, "FastBtn", "Key_quickstart_sum_btn_pic");
    m_gameHallButton = AddEntry("LobbyGameHallBtn", &CLandSumHall::OnEnterClasscialHall, cards);
    DecorateHallCard(m_gameHallButton, "GameHallBtn", "Key_jingdian_login_pic");
    m_matchHallButton = AddEntry("LobbyMatchHallBtn", &CLandSumHall::OnEnterBiSai, cards);
    DecorateHallCard(m_matchHallButton, "MatchHallBtn", "Key_bisai_login_pic");
}

void CLandSumHall::DecorateHallCard(Node* card, const std::string& stem, const char* captionKey) {
    if (!card) return;
    CreateParticleCom(layout::kSumHall, stem + "Particle", card);
    AddSpriteSumHall(stem + "Logo", card);
    AddCaption(stem + "Font", captionKey, card);
}

void CLandSumHall::AddBottomBar() {
    using namespace engine::act;
    m_bottomBar = AddPanel("ButtomNode", kBottomBarZOrder);
    const auto addEntry = [this](const char* name, Entry entry) { return AddEntry(name, entry, m_bottomBar); };

    AddCaption("GongGaoFont", "Key_gonggao_btn_pic", addEntry("GongGaoBtn", &CLandSumHall::OnEnterGongGao));
    AddCaption("ActionsFont", "Key_HuoDong_btn_pic", addEntry("ActionsBtn", &CLandSumHall::OnEnterHuoDong));
    AddCaption("HelpFont", "Key_Help_btn_pic", addEntry("HelpBtn", &CLandSumHall::OnEnterHelpUser));
    AddCaption("StoreFont", "Key_Store_btn_pic", addEntry("DDZStore", &CLandSumHall::OnEnterDDZStore));
    AddCaption("DuiHuanFont", "Key_DuiHuan_btn_pic", addEntry("DuiHuanBtn", &CLandSumHall::OnEnterDuiHuanStore));
    addEntry("RankingMasterBtn", &CLandSumHall::OnMasterRankingBtnCallBack);

    if (Button* anniversary = addEntry("ZhouNianQingBtn", &CLandSumHall::OnZhouNianQingCallBack)) {
        anniversary->setPressedActionEnabled(true);
        anniversary->setZoomScale(kAnniversaryZoom);
        m_anniversaryBadge = AddSpriteSumHall("ZhouNianNum", anniversary);
    }
    if (Button* wheel = addEntry("ZhuanPanBtn", &CLandSumHall::OnZhuanPanBtnCallBack)) {
        wheel->runAction(forever(sequence(rotateBy(kWheelQuarterSeconds, 90), delay(kWheelRestSeconds))));
        AddSpriteSumHall("ZhuanPanFont", m_bottomBar);  // Beside the wheel, so that it does not turn.
    }
}

void CLandSumHall::AddRoleNode() {
    m_roleNode = AddPanel("RoleNode", kRoleZOrder);
    AddEntry("RoleLogoBtn", &CLandSumHall::OnLevelConfig, m_roleNode);
    if (Node* sparks = CreateParticle("Anim/particles/particle_pklord_deng.plist", kLanternSparksScale)) {
        sparks->setPosition(LayoutPosition("ParticleLevel"));
        m_roleNode->addChild(sparks);
    }
    Controller().LoadPackTexture(kLevelTitlePack);
    m_levelTitle = AddSpriteCom(layout::kLevelBoard, "LandLevelFont" + TitleLevel(), m_roleNode);
    if (m_levelTitle) m_levelTitle->setPosition(LayoutPosition("RoleName"));
}

void CLandSumHall::AddMascot() {
    engine::ArmatureDisplay* mascot = AddDragsLumo(this, "Armature", kOwnPlayCount);
    if (!mascot) return;
    mascot->setPosition(LayoutPosition("LumoHero") + engine::Vec2(0, kMascotLift * g_display.scaleY));
    PlaceOnStage(mascot);
    mascot->getParent()->setLocalZOrder(kHeroZOrder);
}

// The mascot stands in the moon gate, which keeps its size and stands where the background's floor has gone, while
// the layout placed the mascot by the screen's stretch: it keeps its height above the gate's foot as the design has it.
void CLandSumHall::PlaceOnStage(Node* node) {
    if (!node) return;
    const float aboveTheFoot = node->getPositionY() / g_display.scaleY - LayoutPosition("HallGate").y;
    node->setPositionY(GateOnTheFloor().y + aboveTheFoot);
}

// A panel that the layout lacks is an empty node, so that what hangs in it still has an owner.
Node* CLandSumHall::AddPanel(const std::string& name, int zOrder) {
    Node* panel = AddNodeSumHall(name, nullptr);
    if (!panel) panel = Node::create();
    addChild(panel, zOrder);
    return panel;
}

Button* CLandSumHall::AddEntry(const std::string& name, Entry entry, Node* parent) {
    return AddButtonSumHall(name, std::bind_front(entry, this), parent);
}

void CLandSumHall::AddCaption(const std::string& name, const char* key, Node* parent) {
    if (parent) m_captions.push_back({AddSpriteSumHall(name, parent), key});
}

void CLandSumHall::Localized() {
    for (const Caption& caption : m_captions) LocalizedIt(caption.sprite, caption.key);
}

// The header

void CLandSumHall::AddMoney(Node* parent) {
    if (m_coinNumber || !parent) return;
    m_coinNumber = CCoinNode::create();
    parent->addChild(m_coinNumber, 0, "CoinNumber");
    UpdateMoney();
}

void CLandSumHall::UpdateMoney() {
    ShowHostCoins(m_coinNumber, kCoinsShiftX);
    UpdateStoreMoney();
}

void CLandSumHall::UpdateScore() {
    ShowHostPoints(m_scoreNumber, m_scoreAnchor);
}

void CLandSumHall::OnUpdateUserInfo() {
    if (m_nameLabel) m_nameLabel->setString(getSubNameZE(HostPlayer().m_nickName, kNameLength));
    UpdateScore();
    UpdateUserLevelFont();
}

void CLandSumHall::UpdateUserLevelFont() {
    // Every popup that shows a level unloads this pack when it closes.
    Controller().LoadPackTexture(kLevelTitlePack);
    LocalizedIt(m_levelTitle, "Key_Landlord_LevelFont_" + TitleLevel());
}

void CLandSumHall::UpdateUserHeaderLocal() {
    RemoveUserHeaderLocal();
    if (!m_avatarPlace) return;
    m_avatar = CreateUserHeader(*g_MyUserData, m_avatarPlace->getPosition(), m_avatarPlace->getBoundingBox().size,
                                m_topBar, true);
    if (m_avatar) m_avatar->setLocalZOrder(kAvatarZOrder);
}

void CLandSumHall::RemoveUserHeaderLocal() {
    if (Node* avatar = std::exchange(m_avatar, nullptr)) avatar->removeFromParent();
}

// Coming and going

void CLandSumHall::RecordPos() {
    m_panels.RecordPos(m_topBar, kTopBarMotion);
    m_panels.RecordPos(m_gameHallButton, HallCardMotion(0.05F));
    m_panels.RecordPos(m_quickStartButton, HallCardMotion(0.1F));
    m_panels.RecordPos(m_matchHallButton, HallCardMotion(0.15F));
    m_panels.RecordPos(m_bottomBar, kBottomBarMotion);
    m_panels.RecordPos(m_roleNode, kRoleMotion);
}

void CLandSumHall::playShowAnim() {
    m_leaving = false;
    m_panels.Show();
}

void CLandSumHall::playHideAnim() {
    m_leaving = true;
    m_panels.Hide([] { Controller().PreLoadedAnimCallBack(); });
}

void CLandSumHall::LeaveFor(NextScene next) {
    Controller().m_nextSceneType = next;
    playHideAnim();
}

void CLandSumHall::OnReturnCallBack(int /*code*/) {
    // As in the halls: a quick start that awaits its table is answered, and the way to it taken, before the lobby
    // can be left.
    if (m_leaving || IsAwaited(Intention::kTakeSeat)) return;
    LeaveFor(NextScene::kLogin);
}
