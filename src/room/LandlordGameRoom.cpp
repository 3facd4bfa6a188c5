// The room's life: being built, entered, left and entered again.
#include "room/LandlordGameRoom.h"

#include "app/Popups.h"
#include "foundation/Ladder.h"
#include "room/overlays/TableShake.h"

#include <utility>

#include "app/Localized.h"
#include "app/TexturePack.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "foundation/PopuLayer.h"
#include "foundation/SpriteHelpers.h"
#include "foundation/UserDefault.h"
#include "protocol/NetSystem.h"
#include "rewards/MainJuQing.h"
#include "room/GameRoomSupport.h"
#include "room/TimerClock.h"
#include "room/VantaPlayer.h"
#include "widgets/ButtonFeedback.h"

using namespace room;

CLandlordGameRoom* l_room = nullptr;

namespace {

constexpr char kTipBoardName[] = "LandlordTipBoard";
constexpr std::array kPacks{"GameRoomPack", "RoomRole", "SubPack/RoomNumber"};
constexpr std::array kEffectSheets{
    "Anim/DragonAnim/fla_paixing15/fla_paixing15_tex.png", "Anim/DragonAnim/fla_bomb/fla_bomb_tex.png",
    "Anim/DragonAnim/fla_jiesuan9/fla_jiesuan9_tex.png", "Image/GameResultScene/ResultBG.png"};

// How far the menu button slides to the right, and the top panel up, to be out of sight.
constexpr int kMenuSlide = 80;
constexpr int kTopPanelSlide = 100;
constexpr float kShowSeconds = 0.5F;
constexpr float kHideSeconds = 0.3F;

constexpr char kCannotLeaveKey[] = "str_game_playing_not_out";
constexpr float kCannotLeaveSeconds = 1;
constexpr char kLeftOfflineKey[] = "str_left_table_offline";
constexpr float kLeftOfflineSeconds = 3;

/// While a table is watched, the host player stands for whoever sits at seat 1.
void RestoreHostId() {
    Table().GetHostPlayer()->m_userId = CNetSystem::instance()->m_userId;
}

/// Where the game opens straight at a table, the story is told there and not in the lobby.
/// Once a run, like the lobby's.
void ShowStory(engine::Scene* scene) {
    CLandlordMainJuQing::TellOnce(scene, CLandVantaMain::instance()->m_lobbyFirsts.storyOfRoom);
}

}  // namespace

CLandlordGameRoom* CLandlordGameRoom::createLayer(engine::Scene* scene) {
    RemovePopuUpView(kTipBoardName);
    l_room = engine::create<CLandlordGameRoom>();
    if (!l_room) return nullptr;
    scene->addChild(l_room, ZOrder(Ladder::kNewScreen), kGameRoomTag);
    if (IsDirectPlay()) ShowStory(scene);
    return l_room;
}

void CLandlordGameRoom::PrefetchPictures() {
    for (const char* pack : kPacks) engine::textureCache().addImageAsync(TexturePack{pack}.SheetPath(), nullptr);
    const auto& backgrounds = Controller().m_roomBgList;
    const int chosen = TQUserDefault::getInstance()->getIntegerForKey(setting::kSceneBackground);
    if (!backgrounds.empty()) {
        engine::textureCache().addImageAsync(backgrounds[chosen >= 0 && chosen < std::ssize(backgrounds) ? chosen : 0],
                                             nullptr);
    }
}

CLandlordGameRoom::CLandlordGameRoom() {
    setName("LandlordGameRoom");
    g_MyUserData->setIsViewer(false);
}

CLandlordGameRoom::~CLandlordGameRoom() {
    RemovePopuUpView(kUpLevelBoardName);
    l_room = nullptr;
    CNetSystem::instance()->CloseRoomConnection();
    g_RoomConfig.setQuickStart(false);
    g_RoomConfig.ClearOutCards();
    g_RoomConfig.SetInGame(false);
    g_RoomConfig.setMySeat(0);
    g_MyUserData->setIsViewer(false);
}

bool CLandlordGameRoom::init() {
    if (!CLandSceneBase::init()) return false;
    LoadTexture();
    Controller().LoadGameRoomJsonPos();
    InitCommonView();
    onEnsureGameType();
    EnableTouchOnce();
    RecordPos();
    playShowAnim();
    Controller().ShowLoginReward();
    return true;
}

void CLandlordGameRoom::cleanup() {
    UnloadTexture();
    CLandSceneBase::cleanup();
}

void CLandlordGameRoom::setVisible(bool visible) {
    CLandSceneBase::setVisible(visible);
    if (!visible) {
        EndVisit();
        // The next table may not be the match's.
        HideNoticeMatch();
        m_ticker.StopBroadCast();
        UnloadTexture();
    } else if (!std::exchange(m_firstShow, false)) {
        LoadTexture();
        StartBroadCast();
        onEnsureGameType();
        if (Controller().m_hallMatchState > 0) OnHallMatchStart();
        ReEnterRoom();
        playShowAnim();
    }
}

void CLandlordGameRoom::LoadTexture() {
    for (const char* pack : kPacks) Controller().LoadPackTexture(pack);
    m_holdsEffectSheets = true;
    for (const char* sheet : kEffectSheets) {
        engine::textureCache().addImageAsync(sheet,
                                             [self = engine::Ref<CLandlordGameRoom>(this)](engine::Texture* texture) {
                                                 if (texture && self->m_holdsEffectSheets)
                                                     self->m_effectSheets.emplace_back(texture);
                                             });
    }
}

void CLandlordGameRoom::UnloadTexture() {
    for (const char* pack : kPacks) Controller().UnLoadPackTexture(pack);
    m_holdsEffectSheets = false;
    m_effectSheets.clear();
}

void CLandlordGameRoom::RecordPos() {
    m_menuBtnPos = m_menuBtn->getPosition();
    m_diPaiNodePos = m_diPaiNode->getPosition();
}

void CLandlordGameRoom::RecoverPos() {
    m_menuBtn->setPosition(m_menuBtnPos);
    m_diPaiNode->setPosition(m_diPaiNodePos);
}

void CLandlordGameRoom::playShowAnim() {
    RemovePopuUpView(kTipBoardName);
    RecoverPos();
    MoveSpriteOut(m_menuBtn, kMenuSlide, 0, 0, kShowSeconds);
    MoveSpriteOut(m_diPaiNode, 0, kTopPanelSlide, 0, kShowSeconds);
}

void CLandlordGameRoom::playHideAnim() {
    SynsMyselfData();
    MoveSpriteIn(m_diPaiNode, 0, kTopPanelSlide, 0, kHideSeconds);
    MoveSpriteIn(m_menuBtn, kMenuSlide, 0, 0, kHideSeconds, [] { Controller().PreLoadedAnimCallBack(); });
}

void CLandlordGameRoom::QuitRoom() {
    CNetSystem::instance()->CloseRoomConnection();
    Controller().m_nextSceneType = Controller().HallBeforeTable();
    playHideAnim();
}

void CLandlordGameRoom::AskToLeave(bool topTip) {
    if (!g_RoomConfig.GetInGame() || IsSpectator()) return QuitRoom();
    // Nobody can answer for the hand now. The hall's next login looks for it again (see the session).
    if (!CNetSystem::instance()->IsRoomLoggedIn()) {
        Controller().AddTopTipMsg(LocalizedIt(kLeftOfflineKey), kLeftOfflineSeconds);
        return QuitRoom();
    }
    const std::string why = LocalizedIt(kCannotLeaveKey);
    if (topTip) {
        Controller().AddTopTipMsg(why, kCannotLeaveSeconds);
    } else {
        Controller().AddTipMsg(why, kCannotLeaveSeconds);
    }
}

void CLandlordGameRoom::OnExitRoom(engine::Widget* sender, Phase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) AskToLeave(false);
}

void CLandlordGameRoom::OnReturnCallBack(int /*code*/) {
    AskToLeave(true);
}

void CLandlordGameRoom::onKickOut() {
    Controller().m_kickedFromRoom = true;
    if (IsDirectPlay()) return;
    Controller().m_nextSceneType = Controller().HallBeforeTable();
    playHideAnim();
}

void CLandlordGameRoom::SynsMyselfData() {
    RestoreHostId();
    // Otherwise seat 1 holds a watched player, or nobody yet.
    if (!m_seatedHere || IsSpectator()) return;

    // The time played is the record's own, which the seat only shows.
    const CUserData owner = *g_MyUserData;
    *g_MyUserData = *GetPlayerClass(kOwnSeat)->GetUserData();
    g_MyUserData->TakeOnlineClock(owner);
    const CLandlordPlayer& seated = PlayerAt(kOwnSeat);
    CLandlordPlayer& host = *Table().GetHostPlayer();
    host.m_userMoney = seated.m_userMoney;
    host.m_userScore = seated.m_userScore;
    host.m_exp = seated.m_exp;
    host.SetUserWinTimes(seated.m_winTimes, seated.m_loseTimes);
}

// The room outlives the visit, so nothing of this table may be left for the next.
void CLandlordGameRoom::EndVisit() {
    ForgetHand();
    // A blast whose shake is still to come would find the table's pictures gone, and so would a flourish that has
    // its blast still to play.
    while (engine::Node* flourish = getChildByName(kFlourishName)) flourish->removeFromParent();
    stopShake(m_deskNode);
    RemoveBackCards();
    ResetViewerBoard();
    _removeAllPlayers();
    RestoreHostId();
    m_seatedHere = false;
    g_MyUserData->setIsViewer(false);
}

void CLandlordGameRoom::ForgetHand() {
    g_RoomConfig.SetInGame(false);
    m_dealDone = m_startShown = false;
    // An echo of the own last play that comes after the result belongs to no hand, and is dropped.
    for (const auto& [seat, view] : m_players) view->SetLocalOutCard(false);
    StopActionTimeOut();
    unschedule(kResultTimer);
    m_clock->stop();
    clearTableForGame();
    HideOutCardButton();
    hideJiaoFenBtn();
    Discard(m_cancelAIBtn);
    ShowCornerButtons(false);
    HideWildFace();
}

void CLandlordGameRoom::EnterForground() {
    RemovePopuUpView(kUpLevelBoardName);
    if (!IsSpectator()) PlayerAt(kOwnSeat).m_autoPlay = 0;
    ForgetHand();
    removeChildByName(kResultBoardName);
}
