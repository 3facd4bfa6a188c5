// Every request of the client. The C++ type of each field decides its encoding.
#include <json/json.h>

#include <algorithm>
#include <utility>

#include "app/Localized.h"
#include "base/Clock.h"
#include "engine/Log.h"
#include "halls/GameHall.h"
#include "net/Packet.h"
#include "net/PacketParser.h"
#include "protocol/BodyReader.h"
#include "protocol/Commands.h"
#include "protocol/HandlerSupport.h"
#include "protocol/Waits.h"

using namespace protocol;

namespace {

using Byte = std::uint8_t;
using Short = std::int16_t;

/// Opens the exchange, match and version requests.
constexpr Byte kPlatform = 2;

// The least whole seconds between two requests of a kind.
constexpr int kOnlineCountInterval = 60;
constexpr int kRankingInterval = 60;
constexpr int kMasterRankingInterval = 48;
constexpr int kReadyInterval = 2;
constexpr int kTableActionInterval = 3;

constexpr std::size_t kLargestPacket = net::kfZazuvoPacketParser::kMaxPacketSize;

bool Write(net::kfBnetPacket& packet, Byte value) {
    return packet.WriteByte(value);
}

bool Write(net::kfBnetPacket& packet, Short value) {
    return packet.WriteShort(value);
}

bool Write(net::kfBnetPacket& packet, int value) {
    return packet.WriteInt(value);
}

bool Write(net::kfBnetPacket& packet, const std::string& text) {
    return packet.WriteString(text);
}

bool Write(net::kfBnetPacket& packet, const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](Byte card) { return Write(packet, card); });
}

/// Whether the request was built and handed to the connection.
template <typename... Fields>
bool Send(void (*connection)(net::kfBnetPacket*), Request request, const Fields&... fields) {
    const auto command = static_cast<std::uint32_t>(request);
    net::kfBnetPacket packet;
    packet.Begin(command);
    // A packet may be built one byte larger than a peer's parser takes, and that would cost the connection.
    const bool fits = (Write(packet, fields) && ...) && packet.Bytes().size() <= kLargestPacket;
    if (!fits) {
        engine::logWarning("request ", command, " does not fit into a packet and was not sent");
        return false;
    }
    packet.End();
    connection(&packet);
    return true;
}

/// Whether the request means anything only to a hall that knows the player. The others open the session: the router
/// step, the switches, the logins and the account forms that come before a login.
constexpr bool NeedsHallLogin(Request request) {
    switch (request) {
        case Request::kHeartbeatAnswer:
        case Request::kHandshake:
        case Request::kEcho:
        case Request::kHallAddress:
        case Request::kSwitches:
        case Request::kPreInfo:
        case Request::kGuestLogin:
        case Request::kFacebookLogin:
        case Request::kPhoneLogin:
        case Request::kPersonalInfo:  // Part of the login: asked for between its two replies.
        case Request::kSendSmsCode:
        case Request::kRegisterAccount:
        case Request::kResetPassword:
        case Request::kBindAccount:
            return false;
        default:
            return true;
    }
}

/// Whether the request spends, pays, seats or changes the account. Asked for while the hall is not logged in, it is
/// refused: the player who tapped has been told that it failed, and it must not happen later unasked.
constexpr bool IsAnAct(Request request) {
    switch (request) {
        case Request::kChangeUserInfo:
        case Request::kChangeUserInfoJson:
        case Request::kRecharge:
        case Request::kRoomAddress:
        case Request::kQuickStart:
        case Request::kRechargeFromServer:
        case Request::kWebPayUrl:
        case Request::kBindAgent:
        case Request::kExchangeItem:
        case Request::kClaimPrize:
        case Request::kMatchSignUp:
        case Request::kMatchWithdraw:
        case Request::kAnniversaryReward:
        case Request::kWheelSpin:
        case Request::kChat:
            return true;
        default:
            return false;
    }
}

/// Whether the request tells the hall of something that has already happened. Refusing it would not undo it: it waits
/// for the login like a query, and only the newest of a kind is kept.
constexpr bool IsAReport(Request request) {
    return request == Request::kReportAvatar;
}

void SendOnLoggedInHall(net::kfBnetPacket* packet) {
    CNetSystem::instance()->SendOrHoldForLogin(*packet);
}

template <typename... Fields>
bool SendToHall(Request request, const Fields&... fields) {
    return Send(NeedsHallLogin(request) ? SendOnLoggedInHall : NetSend, request, fields...);
}

template <typename... Fields>
void SendToRoom(Request request, const Fields&... fields) {
    Send(NetSend_Room, request, fields...);
}

void SendPhoneAccount(Request request, const mobileRegist_t& account) {
    SendToHall(request, account.phone, account.smsCode, account.nickName, account.headerID, account.sex,
               account.password, account.value, account.deviceID);
    Controller().m_pendingRegistration = PhoneAccount{account.phone, account.password};
    Controller().SetLastLoginType(LoginType::kPhone);
}

bool IsDue(std::time_t lastSent, int interval) {
    // A stamp from the future means that the device's clock was set back; it must not lock the player out till then.
    const std::time_t elapsed = base::WallSeconds() - lastSent;
    return elapsed >= interval || elapsed < 0;
}

/// Stamps the time and answers true when the request may go out.
bool PassThrottle(std::time_t& lastSent, int interval) {
    if (!IsDue(lastSent, interval)) return false;
    lastSent = base::WallSeconds();
    return true;
}

}  // namespace

// Session and account

void CNetSystem::ReplyServerHeartBreak_Hall() {
    SendToHall(Request::kHeartbeatAnswer);
}

void CNetSystem::ReplyServerHeartBreak_Room() {
    SendToRoom(Request::kHeartbeatAnswer);
}

void CNetSystem::OnSYN() {
    SendToHall(Request::kHandshake);
}

void CNetSystem::Echo(const std::string& text) {
    SendToHall(Request::kEcho, text);
}

void CNetSystem::RequireHallAddress() {
    SendToHall(Request::kHallAddress);
}

void CNetSystem::RequireNewestKaiGuan() {
    const auto& info = Controller().m_platInfo;
    SendToHall(Request::kSwitches, info.platform, info.platType, info.version);
}

void CNetSystem::RequirePreInfo() {
    SendToHall(Request::kPreInfo);
}

void CNetSystem::LoginHallServer_Vistor(const loginHall_t& login) {
    SendToHall(Request::kGuestLogin, login.loginType, login.deviceID, login.nickName, login.firstValue,
               login.secondValue, login.headerID, login.sex);
}

void CNetSystem::LoginHallServer_FB(const facebookLogin_t& login) {
    SendToHall(Request::kFacebookLogin, login.userID, login.name, login.gender, login.pictureUrl, login.value);
}

void CNetSystem::LoginHallServer_Phone(const std::string& account, const std::string& password) {
    SendToHall(Request::kPhoneLogin, account, password);
}

void CNetSystem::LoginGameServer(int userId) {
    SendToRoom(Request::kRoomLogin, userId, m_session);
}

void CNetSystem::LoginLandlordServer(int userId) {
    LoginGameServer(userId);
}

void CNetSystem::RequirePersionalInfo() {
    SendToHall(Request::kPersonalInfo);
}

void CNetSystem::RequireUpLoadClientVersion() {
    const auto& info = Controller().m_platInfo;
    SendToHall(Request::kClientVersion, kPlatform, kClientVersion, info.gameType, info.platType);
}

void CNetSystem::RequireUpdateVersion() {
    SendToHall(Request::kVersion, Controller().m_platInfo.gameType);
}

bool CNetSystem::RequireSendCode(const std::string& phone) {
    return CanSendLogin() && SendToHall(Request::kSendSmsCode, phone);
}

void CNetSystem::RequireRegistAccount(const mobileRegist_t& account) {
    SendPhoneAccount(Request::kRegisterAccount, account);
}

void CNetSystem::RequireBindAccount(const mobileRegist_t& account) {
    SendPhoneAccount(Request::kBindAccount, account);
}

void CNetSystem::RequireMobileForgetPassword(const std::string& phone, const std::string& code,
                                             const std::string& password) {
    SendToHall(Request::kResetPassword, phone, code, password);
    Controller().m_changePasswdPhone = phone;
    Controller().SetChangePasswd(password);
}

void CNetSystem::RequireChangeUserInfo(int sex, int avatarId, const std::string& nickName) {
    SendToHall(Request::kChangeUserInfo, avatarId, sex, nickName);
}

void CNetSystem::RequireChangeUserInfoJson(const std::string& json) {
    SendToHall(Request::kChangeUserInfoJson, json);
}

void CNetSystem::RequireChangeCountry(int countryId) {
    Json::Value change;
    change["countryid"] = countryId;
    RequireChangeUserInfoJson(Json::FastWriter().write(change));
}

void CNetSystem::RequestUploadUserHeader(int kind, const std::string& url) {
    SendToHall(Request::kReportAvatar, static_cast<Byte>(kind), url);
}

void CNetSystem::RequireBindAgen(int agentId) {
    SendToHall(Request::kBindAgent, agentId);
}

// Halls and rankings

// A new table is asked for: a hand left behind is no longer looked for.
void CNetSystem::RequireLandlordServer(int level) {
    ForgetHandToResume();
    SendToHall(Request::kRoomAddress, level);
}

void CNetSystem::RequireLandlordQuickStart() {
    ForgetHandToResume();
    SendToHall(Request::kQuickStart);
}

void CNetSystem::RequireOnlineNums() {
    if (PassThrottle(m_lastOnlineNumsTime, kOnlineCountInterval)) {
        RequireOnlineNumsSend();
        return;
    }
    if (auto* hall = LevelHall()) hall->UpdateOnlineNums(m_onlineNums);
}

void CNetSystem::RequireOnlineNumsSend() {
    SendToHall(Request::kOnlineCount);
}

void CNetSystem::RequireRankingList() {
    if (PassThrottle(m_lastRankingTime, kRankingInterval)) RequireRankingListSend();
}

void CNetSystem::RequireRankingListSend() {
    SendToHall(Request::kRanking);
}

void CNetSystem::RequireXunBuSiRankingList() {
    if (PassThrottle(m_lastXunBuSiRankingTime, kRankingInterval)) RequireXunBuSiRankingListSend();
}

void CNetSystem::RequireXunBuSiRankingListSend() {
    SendToHall(Request::kXunBuSiRanking);
}

void CNetSystem::RequireMasterRankingList() {
    if (PassThrottle(m_lastMasterRankingTime, kMasterRankingInterval)) RequireMasterRankingListSend();
}

void CNetSystem::RequireMasterRankingListSend() {
    SendToHall(Request::kMasterRanking);
}

// Shop, matches and rewards

void CNetSystem::RequireRechange(int firstValue, int secondValue) {
    SendToHall(Request::kRecharge, firstValue, secondValue);
}

void CNetSystem::RechangeFromServer(const std::string& text, int amount) {
    SendToHall(Request::kRechargeFromServer, 1, amount, text);
}

void CNetSystem::RequireWebPayURL(const std::string& json) {
    SendToHall(Request::kWebPayUrl, json);
}

void CNetSystem::RequirePostPayInfo(const std::string& report) {
    Controller().m_payTaskList.push_back({.report = report});
    SendHeldReports();
}

void CNetSystem::RequirePostPayInfoSend(const std::string& report) {
    SendToHall(Request::kPurchaseReport, report);
}

void CNetSystem::RequirePayCallBack(int firstValue, int secondValue, int thirdValue, const std::string& report) {
    Controller().m_payTaskList.push_back({buyTask_t::Kind::kPayCallback, firstValue, secondValue, thirdValue, report});
    SendHeldReports();
}

void CNetSystem::RequirePayCallBackSend(int firstValue, int secondValue, int thirdValue, const std::string& report) {
    SendToHall(Request::kPayCallback, static_cast<Byte>(firstValue), static_cast<Byte>(secondValue),
               static_cast<Byte>(thirdValue), report);
}

bool CNetSystem::IsHallReady() const {
    return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn && CanSendLogin();
}

void CNetSystem::SendOrHoldForLogin(const net::kfBnetPacket& packet) {
    if (IsHallReady()) {
        net::kfBnetPacket copy = packet;
        NetSend(&copy);
        return;
    }
    const Request request{packet.GetCmdType()};
    if (IsAnAct(request)) return RefuseWhileAway();
    // Nothing reconnects until the player logs in again: a screen that waits for this answer would wait in silence.
    if (Controller().m_kickedOut) Controller().AddScreenTipMsg(LocalizedIt("str_login_other_place_back"), kTipSeconds);
    const auto isReport = [](const net::kfBnetPacket& held) { return IsAReport(Request{held.GetCmdType()}); };
    if (IsAReport(request)) {
        std::erase_if(m_heldHallRequests,
                      [&](const net::kfBnetPacket& held) { return held.GetCmdType() == packet.GetCmdType(); });
    } else {
        // A screen that asks again while the hall is away needs one answer, not one for each time it asked.
        const auto same = [&](const net::kfBnetPacket& held) { return held.Bytes() == packet.Bytes(); };
        if (std::ranges::any_of(m_heldHallRequests, same)) return;
    }
    if (m_heldHallRequests.size() >= kMostHeldHallRequests) {
        // A query can be asked again; a report cannot.
        const auto oldestQuery = std::ranges::find_if_not(m_heldHallRequests, isReport);
        if (oldestQuery == m_heldHallRequests.end()) return;
        m_heldHallRequests.erase(oldestQuery);
    }
    m_heldHallRequests.push_back(packet);
}

std::string CNetSystem::HeldAvatarAddress() const {
    const auto report = std::ranges::find_if(m_heldHallRequests, [](const net::kfBnetPacket& held) {
        return Request{held.GetCmdType()} == Request::kReportAvatar;
    });
    if (report == m_heldHallRequests.end()) return {};
    net::kfBnetPacket copy = *report;
    BodyReader in(copy);
    in.Byte();
    return in.Text();
}

void CNetSystem::RefuseWhileAway() {
    engine::logInfo("a request that needs the hall was refused: the hall is not logged in");
    // Nothing that the hall carries can be answered now; the spin and the seat asked for end here.
    EndWaits(WaitsEnd::kHallLost);
    g_RoomConfig.setQuickStart(false);
    Controller().AddScreenTipMsg(AwayText(LocalizedIt("str_net_have_problem")), kTipSeconds);
}

std::string CNetSystem::AwayText(std::string unreachable) const {
    return Controller().m_kickedOut ? LocalizedIt("str_login_other_place_back") : std::move(unreachable);
}

void CNetSystem::SendHeldRequests() {
    for (net::kfBnetPacket& packet : std::exchange(m_heldHallRequests, {})) SendOrHoldForLogin(packet);
}

void CNetSystem::SendHeldReports() {
    // The server can only credit a purchase to a player who is logged in.
    if (Controller().GetHallLoginStatus() != HallStatus::kLoggedIn) {
        // Paid all the same: the player must not take the silence for a failure and buy again.
        if (!Controller().m_payTaskList.empty()) ShowTip("str_buyitem_paid_away");
        return;
    }
    for (const buyTask_t& task : std::exchange(Controller().m_payTaskList, {})) {
        if (task.kind == buyTask_t::Kind::kPayCallback) {
            RequirePayCallBackSend(task.firstValue, task.secondValue, task.thirdValue, task.report);
        } else {
            RequirePostPayInfoSend(task.report);
        }
    }
}

void CNetSystem::RequireDuiHuanInfo() {
    SendToHall(Request::kExchangeList, kPlatform);
}

void CNetSystem::RequireDuiHuanItem(const duiHuanRequire_t& exchange) {
    SendToHall(Request::kExchangeItem, kPlatform, exchange.id, exchange.deliveryType, exchange.count, exchange.receiver,
               exchange.phone, exchange.qq, exchange.spare, exchange.email, exchange.address);
}

void CNetSystem::RequireIsMatchStart() {
    SendToHall(Request::kMatchState);
}

void CNetSystem::RequireGetMatchList() {
    SendToHall(Request::kMatchList, kPlatform);
}

void CNetSystem::RequireGetMatchRewardList() {
    SendToHall(Request::kMatchPrizeTable, kPlatform, kTimedMatchId);
}

void CNetSystem::RequireGetMatchGift(const duiHuanRequire_t& claim) {
    SendToHall(Request::kClaimPrize, kPlatform, claim.id, claim.receiver, claim.phone, claim.qq, claim.email,
               claim.address);
}

void CNetSystem::RequireMatchMyGiftList() {
    SendToHall(Request::kOwnPrizes, kPlatform);
}

void CNetSystem::RequireMatchGetGiftList() {
    SendToHall(Request::kOthersPrizes, kPlatform);
}

void CNetSystem::RequireMatchBaoMing() {
    SendToHall(Request::kMatchSignUp, kPlatform, kTimedMatchId);
}

void CNetSystem::RequireMatchIsBaoMing() {
    SendToHall(Request::kMatchSignUps, kPlatform);
}

void CNetSystem::RequireCancleMatchBaoMing() {
    SendToHall(Request::kMatchWithdraw, kPlatform, kTimedMatchId);
}

void CNetSystem::RequireGetZhouNianReward() {
    SendToHall(Request::kAnniversaryReward);
}

void CNetSystem::RequireLuckTurn() {
    // Counted first: a spin refused on the spot ends with the others in flight.
    ++Controller().m_luckTurn.spinsInFlight;
    SendToHall(Request::kWheelSpin);
}

// The table

void CNetSystem::RequireEnterLandlordRoom(int table) {
    SendToRoom(Request::kEnterTable, table);
}

void CNetSystem::UserReady() {
    if (PassThrottle(m_lastReadyTime, kReadyInterval)) SendToRoom(Request::kReady);
}

void CNetSystem::UserCall(int score) {
    SendToRoom(Request::kBidScore, static_cast<Short>(score));
}

void CNetSystem::UserCallLand(int grab) {
    SendToRoom(Request::kGrabLandlord, static_cast<Short>(grab));
}

int CNetSystem::OnUserOutCard(const std::vector<unsigned char>& cards) {
    if (!IsDue(m_lastOutCardTime, kTableActionInterval)) return kThrottled;
    if (cards.empty()) return kSent;

    m_lastOutCardTime = base::WallSeconds();
    m_pendingActionSeq = GetAutoIncrSeqNo();
    g_RoomConfig.SetUserOutCard(cards);
    SendToRoom(Request::kPlay, static_cast<Byte>(cards.size()), cards);
    return kSent;
}

int CNetSystem::OnUserPass() {
    if (!PassThrottle(m_lastPassTime, kTableActionInterval)) return kThrottled;
    m_pendingActionSeq = GetAutoIncrSeqNo();
    SendToRoom(Request::kPass);
    return kSent;
}

void CNetSystem::OnUserRequireAI(int on) {
    SendToRoom(Request::kAutoPlay, on);
}

void CNetSystem::OnUserSendFace(int target, int face) {
    SendToRoom(Request::kFace, target, face);
}

void CNetSystem::RequireChangeTable() {
    if (PassThrottle(m_lastChangeTableTime, kTableActionInterval)) RequireChangeTableSend();
}

void CNetSystem::RequireChangeTableSend() {
    SendToRoom(Request::kChangeTable);
}

void CNetSystem::OnUserChatUser(const std::string& text) {
    SendToHall(Request::kChat, text);
}
