// The main loop with its watch over the hall connection, background and foreground, and logging in.
#include "app/GameConfig.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "base/Clock.h"
#include "foundation/CirSprite.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "protocol/NetSystem.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"

namespace {

constexpr std::time_t kWarnAfterSeconds = 10;
constexpr std::time_t kReconnectSeconds = 3;
/// A player who stays away longer does not return to the table.
constexpr std::time_t kMaxSecondsAway = 119;

constexpr int kFacebookLoginValue = 2;

/// WeChat logins are recorded but not carried out.
bool HasRequest(LoginType type) {
    return type == LoginType::kGuest || type == LoginType::kPhone || type == LoginType::kFacebook;
}

facebookLogin_t StoredFacebookLogin() {
    TQUserDefault* settings = TQUserDefault::getInstance();
    return {.gender = settings->getStringForKey(setting::kFacebookGender),
            .pictureUrl = settings->getStringForKey(setting::kFacebookIconUrl),
            .name = settings->getStringForKey(setting::kFacebookName),
            .userID = settings->getStringForKey(setting::kFacebookUid),
            .value = kFacebookLoginValue};
}

}  // namespace

void CLandVantaMain::LoopGameTimer(float) {
    if (m_kickedOut) return;
    const std::time_t now = base::WallSeconds();
    CNetSystem::instance()->ReceivePacket();
    PumpLadderQueue();
    if (m_kickedOut || m_hallLoginStatus == HallStatus::kLoggedIn) return;

    // The login scene keeps reconnecting until the login is through, and shows no warning. A hall that is up and
    // waits for the player's choice is kept: made again every few seconds, it would refuse the forms' requests, or
    // lose them, each time it is being made.
    if (m_sceneType == SceneType::kLogin && m_hallLoginStatus == HallStatus::kConnected &&
        CNetSystem::instance()->CanSendLogin()) {
        return;
    }
    if (m_sceneType != SceneType::kLogin) {
        if (now - m_lastNetWarnTime > kWarnAfterSeconds) {
            AddTipMsg(LocalizedIt("str_net_have_problem"), kTipSeconds);
            m_lastNetWarnTime = now;
            SetHallLoginStatus(HallStatus::kLost);
        }
        if (m_hallLoginStatus != HallStatus::kLost) return;
    }
    if (now - m_lastHallConnectTime < kReconnectSeconds) return;
    CNetSystem::instance()->ConnectToHall();
    m_lastHallConnectTime = now;
}

void CLandVantaMain::StampWatchdog() {
    m_lastNetWarnTime = m_lastHallConnectTime = base::WallSeconds();
}

void CLandVantaMain::SetHallLoginStatus(HallStatus status) {
    m_hallLoginStatus = status;
    if (status != HallStatus::kLoggedIn) return;
    TQUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(m_lastLoginType));
    SaveGameConfig();
    g_MyUserData->setNeedBind(false);
}

void CLandVantaMain::EnterBackground() {
    m_backgroundTime = base::WallSeconds();
    RemovePopuUpViewIm(kStorePopupName);
    CLandlordAudioMusic::instance()->SetBGVolume(0);
    CLandlordAudioMusic::instance()->StopAllEffect();
    CNetSystem::instance()->CloseHallConnection();
    if (m_sceneType == SceneType::kGameRoom) CNetSystem::instance()->CloseRoomConnection();
}

void CLandVantaMain::EnterForeground() {
    m_foregroundTime = base::WallSeconds();
    StampWatchdog();
    CLandlordAudioMusic::instance()->SetBGVolume(TQUserDefault::getInstance()->getFloatForKey(setting::kMusicVolume));
    if (m_kickedOut) return;
    CNetSystem::instance()->ConnectToHall();
    if (m_sceneType != SceneType::kGameRoom) return;

    g_RoomConfig.SetInGame(false);
    if (m_foregroundTime - m_backgroundTime > kMaxSecondsAway) {
        DirectNextScene(m_hallBeforeTable);
        return;
    }
    GetRoomScene()->EnterForground();
    CNetSystem::instance()->ResumeRoomCon();
    SetRoomLoginStatus(RoomStatus::kConnecting);
}

void CLandVantaMain::OnNetworkTypeChange() {
    StampWatchdog();
    NetTypeChange_Hall();
    if (m_sceneType == SceneType::kGameRoom) NetTypeChange_Room();
}

void NetWorkChangePlatDiff(int) {
    CLandVantaMain::instance()->OnNetworkTypeChange();
}

void MWOnEnterFriendRoom(int) {}

void CLandVantaMain::LoginGameByType(LoginType type) {
    CNetSystem* net = CNetSystem::instance();
    const bool underWay = m_hallLoginStatus == HallStatus::kLoggingIn || m_hallLoginStatus == HallStatus::kLoggedIn;
    if (m_kickedOut) {
        m_kickedOut = false;
        net->ConnectToHall();
    } else if (underWay && type == m_lastLoginType) {
        return;
    }
    StampWatchdog();
    SetHallLoginStatus(HallStatus::kLoggingIn);
    if (HasRequest(type) || type == LoginType::kWeChat) m_lastLoginType = type;
    if (!HasRequest(type)) return;

    // The router takes no logins, and the login scene may drop the hall before it answers. Either way the session
    // asks again, with this type, when the hall next connects.
    net->DeferLogin(type);
    if (net->CanSendLogin()) SendLogin(type);
}

void CLandVantaMain::LoginOnNextConnection(LoginType type) {
    StampWatchdog();
    m_lastLoginType = type;
    CNetSystem::instance()->DeferLogin(type);
}

void CLandVantaMain::SendLogin(LoginType type) {
    if (type == LoginType::kGuest) {
        LoginGameVisitor();
    } else if (type == LoginType::kPhone) {
        TQUserDefault* settings = TQUserDefault::getInstance();
        CNetSystem::instance()->LoginHallServer_Phone(settings->getStringForKey(setting::kAccountName),
                                                      settings->getStringForKey(setting::kPassword));
    } else {
        m_facebookLogin = StoredFacebookLogin();
        m_facebookAuthState = FacebookAuth::kLoggingIn;
        CNetSystem::instance()->LoginHallServer_FB(m_facebookLogin);
    }
}

void CLandVantaMain::LoginGameVisitor() {
    loginHall_t login{.deviceID = GetUUID(), .nickName = GetDeviceName(), .headerID = GetInitUserHeaderID(), .sex = 1};
    const CLandlordPlayer* host = CLandlordMain::instance()->GetHostPlayer();
    if (m_firstVisitor && !host->m_nickName.empty()) {
        // The first-login form has left the player's choices there. Without a name they are another account's, as
        // when a refused login falls back to a guest: such a guest starts as the device's.
        login.nickName = host->m_nickName;
        login.headerID = host->m_headerId;
        login.sex = host->m_sex;
    }
    CNetSystem::instance()->LoginHallServer_Vistor(login);
}

std::string CLandVantaMain::GetUUID() const {
    return kfSysPublic::instance()->GetUUID();
}

std::string CLandVantaMain::GetDeviceName() const {
    return kfSysPublic::instance()->GetDeviceName();
}
