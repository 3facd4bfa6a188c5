// Switching between the five screens, which are layers of the one scene.
#include "app/GameConfig.h"
#include "app/Localized.h"
#include "app/SceneBase.h"
#include "app/VantaMain.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "foundation/GameEngine.h"
#include "foundation/Ladder.h"
#include "halls/BiSai.h"
#include "halls/GameHall.h"
#include "halls/SumHall.h"
#include "login/LoginScene.h"
#include "protocol/NetSystem.h"
#include "protocol/Transport.h"
#include "protocol/Waits.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/RoomConfig.h"

namespace {

constexpr int kWelcomeRepeats = 2;

int TagOf(SceneType type) {
    switch (type) {
        case SceneType::kSumHall:
            return kSumHallTag;
        case SceneType::kGameHall:
            return kGameHallTag;
        case SceneType::kGameRoom:
            return kGameRoomTag;
        case SceneType::kBiSai:
            return kBiSaiTag;
        default:
            return kLoginSceneTag;
    }
}

CLandSceneBase* CreateScreen(SceneType type, engine::Scene* scene) {
    switch (type) {
        case SceneType::kLogin:
            return CLoginScene::createLayer(scene);
        case SceneType::kSumHall:
            return CLandSumHall::createLayer(scene);
        case SceneType::kGameHall:
            return CLandGameHall::createLayer(scene);
        case SceneType::kBiSai:
            return CLandBiSai::createLayer(scene);
        case SceneType::kGameRoom:
            return CLandlordGameRoom::createLayer(scene);
        case SceneType::kNone:
            break;
    }
    return nullptr;
}

/// The screen's bit of the ladder's `Over`.
std::uint8_t OverBit(SceneType type) {
    switch (type) {
        case SceneType::kLogin:
            return kOverLogin;
        case SceneType::kSumHall:
            return kOverLobby;
        case SceneType::kGameHall:
            return kOverRoomHall;
        case SceneType::kBiSai:
            return kOverMatchHall;
        case SceneType::kGameRoom:
            return kOverTable;
        case SceneType::kNone:
            break;
    }
    return 0;
}

bool IsHall(SceneType type) {
    return type == SceneType::kSumHall || type == SceneType::kGameHall || type == SceneType::kBiSai;
}

}  // namespace

CLandSumHall* CLandVantaMain::GetSumHallScene() const {
    return m_sceneType == SceneType::kSumHall ? static_cast<CLandSumHall*>(m_curScene) : nullptr;
}

CLandGameHall* CLandVantaMain::GetGameHallScene() const {
    return m_sceneType == SceneType::kGameHall ? static_cast<CLandGameHall*>(m_curScene) : nullptr;
}

CLandBiSai* CLandVantaMain::GetBiSaiScene() const {
    return m_sceneType == SceneType::kBiSai ? static_cast<CLandBiSai*>(m_curScene) : nullptr;
}

CLandlordGameRoom* CLandVantaMain::GetRoomScene() const {
    return m_sceneType == SceneType::kGameRoom ? static_cast<CLandlordGameRoom*>(m_curScene) : nullptr;
}

// The current screen and its type change last and together: a screen that is being built or shown still sees where the
// player comes from, and the getters never take one screen for another. The boards of the screen that is left go
// with it, before the next screen opens its own.
void CLandVantaMain::ShowLayer(SceneType type) {
    engine::Scene* scene = g_pGameEngine->GetScene();
    CLandSceneBase* screen = scene->getChildByTag<CLandSceneBase>(TagOf(type));
    if (m_curScene && (!screen || screen != m_curScene)) {
        CloseAllOnLadder();
        DeleteTipMsg(kScreenTipName);
        protocol::EndWaits(protocol::WaitsEnd::kScreenLeft);
    }
    // What a screen opens as it is built stands over it.
    SetLadderScreen(OverBit(type));
    if (!screen) screen = CreateScreen(type, scene);
    // The player stays where they are rather than facing an empty window.
    if (!screen) {
        SetLadderScreen(OverBit(m_sceneType));
        return engine::logError("cannot build screen ", static_cast<int>(type));
    }
    if (type == SceneType::kGameRoom && m_sceneType != SceneType::kGameRoom) {
        // The lobby's ways to a table (the quick start, a master to watch) pick a room level, and lead back to the
        // hall of the room levels.
        m_hallBeforeTable = m_sceneType == SceneType::kBiSai ? NextScene::kBiSai : NextScene::kGameHall;
    }
    if (m_curScene) {
        m_curScene->setVisible(false);
        m_curScene->setLocalZOrder(ZOrder(Ladder::kHiddenScreen));
    }
    screen->setVisible(true);
    screen->setLocalZOrder(ZOrder(Ladder::kScreen));
    m_curScene = screen;
    m_sceneType = type;
}

void CLandVantaMain::SwitchTo(SceneType type) {
    ShowLayer(type);
    if (type == SceneType::kLogin) static_cast<CLoginScene*>(m_curScene)->LoadSetting();
    // A reward that came while the login scene was up, as after a switch of account, shows on the next screen,
    // whether that screen is new or was built before.
    ShowLoginReward();
    CLandlordAudioMusic::instance()->PlayBGMusic();
    InitSound();
    ClearMemoryCache();
}

void CLandVantaMain::GoToLoadingScene() {
    SwitchTo(SceneType::kLogin);
}

void CLandVantaMain::GoToSumHallScene() {
    SwitchTo(SceneType::kSumHall);
}

void CLandVantaMain::GoToGameHallScene() {
    SwitchTo(SceneType::kGameHall);
}

void CLandVantaMain::GoToGameRoomScene() {
    SwitchTo(SceneType::kGameRoom);
}

void CLandVantaMain::GoToBiSaiScene() {
    SwitchTo(SceneType::kBiSai);
}

void CLandVantaMain::EnterLoadingScene() {
    if (m_sceneType == SceneType::kLogin) return;
    ShowLayer(SceneType::kLogin);
    static_cast<CLoginScene*>(m_curScene)->LoadProgress();
    ClearMemoryCache();
}

void CLandVantaMain::Enter(SceneType type) {
    if (m_sceneType == type) return;
    if (IsHall(type)) WelcomeBroadMsg();
    SwitchTo(type);
}

void CLandVantaMain::EnterLoginScene() {
    Enter(SceneType::kLogin);
}

void CLandVantaMain::EnterSumHallScene() {
    Enter(SceneType::kSumHall);
}

void CLandVantaMain::EnterGameHallScene() {
    Enter(SceneType::kGameHall);
}

void CLandVantaMain::EnterGameRoomScene() {
    Enter(SceneType::kGameRoom);
}

void CLandVantaMain::EnterBiSaiScene() {
    Enter(SceneType::kBiSai);
}

void CLandVantaMain::enterNextScene() {
    switch (m_nextSceneType) {
        case NextScene::kGameRoom:
            EnterGameRoomScene();
            ConnectToRoom();
            break;
        case NextScene::kBiSai:
            EnterBiSaiScene();
            break;
        case NextScene::kGameHall:
            EnterGameHallScene();
            break;
        case NextScene::kSumHall:
            EnterSumHallScene();
            break;
        case NextScene::kLogin:
            EnterLoginScene();
            break;
        case NextScene::kNone:
        case NextScene::kVisitorLogin:
            break;
    }
    if (!IsHall(m_sceneType)) return;
    if (m_kickedFromRoom) AddTipMsgParent(LocalizedIt("str_time_out_not_ready"), kShortTipSeconds);
    m_kickedFromRoom = false;
}

void CLandVantaMain::ConnectToRoom() {
    if (g_RoomConfig.m_roomAddress.empty()) return;
    const auto port = static_cast<std::uint16_t>(g_RoomConfig.m_roomPort);
    // Every way to a table ends here, and several may come at once: the server's redirect to a hand that plays on,
    // the hall's login after a table was left, the player's choice of a level. An entry already under way at that
    // server answers for them all. A new connection would throw its answer away, and with it the table's snapshot,
    // which the server sends once for an entry: the table would run its hand with nobody in the seats.
    if (CNetSystem::instance()->AwaitsRoomEntry(g_RoomConfig.m_roomAddress, port)) return;
    ChangeServer_Room(g_RoomConfig.m_roomAddress, port);
    SetRoomLoginStatus(RoomStatus::kConnecting);
}

void CLandVantaMain::DirectNextScene(NextScene next) {
    m_nextSceneType = next;
    enterNextScene();
}

void CLandVantaMain::JugleEnterGameRoom(bool withAnimation) {
    if (m_sceneType == SceneType::kGameRoom) {
        ConnectToRoom();
    } else {
        LeaveFor(NextScene::kGameRoom, withAnimation && IsHall(m_sceneType));
    }
}

void CLandVantaMain::JugleEnterSumHall(bool withAnimation) {
    LeaveFor(NextScene::kSumHall, withAnimation && m_sceneType != SceneType::kSumHall);
}

void CLandVantaMain::LeaveFor(NextScene next, bool withAnimation) {
    m_nextSceneType = next;
    if (withAnimation && m_curScene) {
        if (next == NextScene::kGameRoom) CLandlordGameRoom::PrefetchPictures();
        m_curScene->playHideAnim();
    } else {
        enterNextScene();
    }
}

void CLandVantaMain::PreLoadedAnimCallBack() {
    enterNextScene();
}

void CLandVantaMain::WelcomeBroadMsg() {
    if (!m_broadcastQueue.empty()) return;
    m_broadcastQueue.push_back({LocalizedIt("KEY_GuangBo_Welcome_Font"), kWelcomeRepeats, boardMsg_t::kHallsOnly});
}

void CLandVantaMain::ClearMemoryCache() {
    CLandlordAudioMusic::instance()->FreeEffectCache();
    engine::textureCache().removeUnused();
}
