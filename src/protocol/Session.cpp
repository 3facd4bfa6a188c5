// The life cycle of the two connections: router, hall, login, room, loss and kick-out.
#include <utility>

#include "app/OperatorValues.h"
#include "base/Clock.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserDefault.h"
#include "halls/SumHall.h"
#include "protocol/HandlerSupport.h"
#include "protocol/Waits.h"
#include "rewards/TipBoard.h"
#include "room/LandlordGameRoom.h"

using namespace protocol;

namespace {

constexpr int kFacebookTokenLifetimeSeconds = 3600;

// Why a room refuses a player.
constexpr int kTooFewCoins = 100;
constexpr int kTooManyCoins = 200;

constexpr int kLoggedInElsewhere = 800;
constexpr float kLoggedInElsewhereTipSeconds = 6.0f;

// Writes straight into the shared room configuration, so it is called only after the fields that
// precede the address have been read.
void ReadRoomServer(BodyReader& in) {
    g_RoomConfig.m_roomAddress = in.Text();
    g_RoomConfig.m_roomPort = in.Int();
}

void ExplainRoomRefusal(int status) {
    if (status == kTooFewCoins) {
        CLandlordTipBoard::ShowTooFewCoins();
    } else if (status == kTooManyCoins) {
        CLandlordTipBoard::ShowTooManyCoins();
    } else {
        ShowTip("str_unknow_net_error", kShortTipSeconds);
    }
}

}  // namespace

void CNetSystem::InitNet(const std::string& logFolder) {
    m_netStatus = false;
    EndWaits(WaitsEnd::kStart);
    InitNetEngine(GetOperatorValues().routerHost, GetOperatorValues().routerPort, logFolder, "landlord");
}

void CNetSystem::ConnectToHall() {
    // Set before the change of server, so that OnConnect() asks the router for a hall address
    // instead of starting a login.
    m_netType = NetType::kRouter;
    ChangeServer(GetOperatorValues().routerHost, GetOperatorValues().routerPort);
}

void CNetSystem::ReceivePacket() {
    NetEngineLoopReceive();
}

void CNetSystem::CloseHallConnection() {
    CloseHall();
}

void CNetSystem::CloseRoomConnection() {
    CloseRoom();
}

void CNetSystem::ResumeHallCon() {
    ResumeHallConnection();
}

void CNetSystem::ResumeRoomCon() {
    ResumeRoomConnection();
}

void CNetSystem::ReconnectRoom() {
    ReconnectRoomForce();
}

// A live connection is not enough, because the same connection first leads to the router, where no
// login is sent.
bool CNetSystem::CanSendLogin() const {
    return m_netType == NetType::kHall && IsHallConnected();
}

// Runs once for each stage. On the router it only asks for the hall's address;
// ProcessHallIPAddress() then changes the server and sets the type to hall, and the next call goes
// on to the login.
void CNetSystem::OnConnect() {
    if (m_netType != NetType::kHall) {
        RequireHallAddress();
        return;
    }
    RequireNewestKaiGuan();
    RequirePreInfo();
    Controller().SetHallLoginStatus(HallStatus::kConnected);
    OnHallOnconnectedUI();
}

// A login that was put off comes first, even in the login scene. Otherwise the stored login type
// is used, and with none stored the connection simply stays open.
void CNetSystem::OnHallOnconnectedUI() {
    if (m_deferredLoginType != LoginType::kNone) {
        Controller().LoginGameByType(m_deferredLoginType);
        return;
    }
    // The login scene decides for itself.
    if (InScene(SceneType::kLogin)) return;

    const LoginType stored = StoredLoginType();
    if (stored == LoginType::kFacebook) {
        FacebookOnconnected();
    } else if (stored != LoginType::kNone) {
        Controller().LoginGameByType(stored);
    }
}

void CNetSystem::FacebookOnconnected() {
    const auto tokenAge =
        base::WallSeconds() - TQUserDefault::getInstance()->getIntegerForKey(setting::kFacebookTokenTime);
    // A token aged exactly 3600 seconds is still used; at 3601 the player goes to the login scene.
    // At a table the login is tried whatever the age, since a change of scene would take the
    // player out of the game.
    if (tokenAge > kFacebookTokenLifetimeSeconds && !InScene(SceneType::kGameRoom)) {
        Controller().DirectNextScene(NextScene::kLogin);
    } else {
        Controller().LoginGameByType(LoginType::kFacebook);
    }
}

void CNetSystem::OnDisconnect(int /*reason*/) {
    Controller().SetHallLoginStatus(HallStatus::kLost);
    g_MyUserData->StopOnlineClock();
    EndWaits(WaitsEnd::kHallLost);
    // Losing the router does not mark the lobby's header as offline; only the loss of a hall does.
    if (m_netType == NetType::kHall) OnHallDisconnectedUI();
    Controller().m_matchSignUpMap.clear();
    Controller().MatchOver();
}

void CNetSystem::OnHallDisconnectedUI() {
    if (auto* lobby = Lobby()) lobby->UpdateHeaderOnLine(false);
}

// The flag is raised by OnConnect_Room() and lowered by a refusal or a lost connection. The
// address is compared too, so an entry pending at one server does not count for another.
bool CNetSystem::AwaitsRoomEntry(const std::string& host, std::uint16_t port) const {
    return m_roomEntryUnanswered && IsRoomConnectedTo(host, port);
}

void CNetSystem::OnConnect_Room() {
    // A new connection is not yet a login. This stays false until ProcessLoginLandlord() reads a
    // success.
    m_roomLoggedIn = false;
    LoginGameServer(m_userId);
    m_roomEntryUnanswered = true;
    Controller().SetRoomLoginStatus(RoomStatus::kConnected);
}

void CNetSystem::OnDisconnect_Room(int /*reason*/) {
    m_roomLoggedIn = false;
    m_roomEntryUnanswered = false;
    EndWaits(WaitsEnd::kRoomLost);
    // Only a running hand that the local player takes part in is worth resuming. The mark outlives
    // the lost connection and is judged in ProcessUserLandlordData(), when the server tells
    // whether the seat still exists.
    if (InScene(SceneType::kGameRoom) && g_RoomConfig.GetInGame() && !IsSpectator()) m_handToResume = true;
    Controller().SetRoomLoginStatus(RoomStatus::kLost);
    if (auto* room = GameRoom()) room->SynsMyselfData();
}

void CNetSystem::LeaveLostTable() {
    // Worked out first, because the in-game flag is cleared a few lines below. The exchange also
    // uses up the mark, so the hand is not looked for again. Either sign of a hand selects the
    // message about the lost hand; with neither, the general network message is shown.
    const bool handRan = std::exchange(m_handToResume, false) || g_RoomConfig.GetInGame();
    CloseRoom();
    CancleActionTimer();
    g_RoomConfig.SetInGame(false);
    Controller().DirectNextScene(Controller().HallBeforeTable());
    ShowTip(handRan ? "str_hand_lost_with_server" : "str_unknow_net_error", kTipSeconds);
}

int CNetSystem::ProcessServerHeartHandShare(BodyReader& /*in*/) {
    return 0;
}

int CNetSystem::ProcessEcho(BodyReader& /*in*/) {
    return 0;
}

// The arrival of the message is the whole information, so the body is not read.
int CNetSystem::ProcessIsBindAccount(BodyReader& /*in*/) {
    g_MyUserData->setNeedBind(true);
    return 0;
}

int CNetSystem::ProcessHallIPAddress(BodyReader& in) {
    // On failure the connection stays with the router and the type is unchanged, so CanSendLogin()
    // remains false.
    if (in.Int() != kSuccess) return 0;
    const std::string host = in.Text();
    const int port = in.Int();
    // In this order, so that leaving the router does not count as losing the hall on screen.
    ChangeServer(host, static_cast<std::uint16_t>(port));
    m_netType = NetType::kHall;
    return 0;
}

int CNetSystem::ProcessLandlordAddress(BodyReader& in) {
    const int status = in.Int();
    in.Text();
    if (status == kSuccess) {
        // The address must be stored before the controller is asked to enter the room. The text
        // read above has to be taken out of the way on either path.
        ReadRoomServer(in);
        Controller().JugleEnterGameRoom(true);
        return 0;
    }
    // At a table the refusal is of the next hand: the table's room server stays, to reconnect to.
    if (!InScene(SceneType::kGameRoom)) {
        g_RoomConfig.m_roomAddress.clear();
        g_RoomConfig.m_roomPort = 0;
    }
    // Left set after a refused quick start, it would make the player ready at the next table unasked.
    g_RoomConfig.setQuickStart(false);
    // The busy tip goes before the refusal is explained, so it does not remain beside a request
    // that has been answered.
    Controller().DeleteTipMsg(kBusyTipName);
    ExplainRoomRefusal(status);
    return 0;
}

int CNetSystem::ProcessLoginLandlord(BodyReader& in) {
    if (in.Int() == kSuccess) {
        m_roomLoggedIn = true;
        // Reached on a reconnect during a game as well, when the table is still on screen and has
        // to learn that the room server is back.
        if (auto* room = GameRoom()) room->OnRoomOnline();
        return 0;
    }
    m_roomEntryUnanswered = false;
    // A room server that no longer knows the session has lost its tables with it: there is nothing to wait for.
    if (InScene(SceneType::kGameRoom) && !IsSpectator()) {
        LeaveLostTable();
        return 0;
    }
    ShowTip("str_unknow_net_error", kShortTipSeconds);
    return 0;
}

// Away from a table a redirect is handled like a granted room address. At a table the new address
// is always stored, but the connection changes only if the old one is lost.
int CNetSystem::ProcessRedirectAddress(BodyReader& in) {
    in.Int();
    in.Text();
    ReadRoomServer(in);
    if (!InScene(SceneType::kGameRoom)) {
        Controller().JugleEnterGameRoom(true);
    } else if (Controller().GetRoomLoginStatus() == RoomStatus::kLost) {
        ChangeServer_Room(g_RoomConfig.m_roomAddress, static_cast<std::uint16_t>(g_RoomConfig.m_roomPort));
        // With this status a second redirect no longer finds the connection lost, and so does not
        // start another change while this one is under way.
        Controller().SetRoomLoginStatus(RoomStatus::kConnecting);
    }
    return 0;
}

int CNetSystem::ProcessKickLogout(BodyReader& in) {
    const int reason = in.Int();
    // The room is left for every reason; the hall connection is closed only when the account was
    // logged in elsewhere.
    CloseRoom();
    // Whatever was open belongs to a game that has ended here.
    CloseAllOnLadder();
    if (reason == kLoggedInElsewhere) {
        // Set before the hall connection is closed, so that whatever reacts to the loss can
        // already see that the player was kicked out.
        Controller().m_kickedOut = true;
        CloseHallConnection();
        ShowTip("str_login_other_place", kLoggedInElsewhereTipSeconds);
        return 0;
    }
    if (auto* room = GameRoom()) room->onKickOut();
    return 0;
}
