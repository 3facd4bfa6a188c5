// Dispatch, and the requests that need no login.
#include "standin/Server.h"

#include <algorithm>
#include <chrono>

#include "base/Clock.h"
#include "standin/Json.h"
#include "standin/Password.h"

namespace standin {
namespace {

/// How long a check of a password takes on this machine, timed once a process (a test makes many servers), so that
/// the first feigned check before any real one looks like one. Real checks correct it as they come.
std::int64_t CheckMilliseconds() {
    // Initialised on the first call only; later servers in the process get the same figure.
    static const std::int64_t kMeasured = [] {
        const std::string hash = DecoyHash();
        const auto start = std::chrono::steady_clock::now();
        // The decoy parses like a real hash, so this runs the full derivation. Its result does not
        // matter, just the time.
        PasswordMatches(hash, "");
        const auto took = std::chrono::steady_clock::now() - start;
        // Rounded up and never below 1: 99.2 ms counts as 100.
        return std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::milliseconds>(took).count());
    }();
    return kMeasured;
}

}  // namespace

// The options are moved into m_options, so everything after that reads the member and not the
// parameter. Members are initialised in the order of their declaration, so m_options has to be
// declared before those that read it. The lambda for m_house captures this: the server must stay
// at its address. When a hand is settled it notes the table's number in m_work before
// OnPlayerResult runs.
Server::Server(Options options, Transport& transport)
    : m_options(std::move(options)),
      m_lobby(Lobby::Sample()),
      m_random(m_options.seed),
      m_switchboard(transport, m_options.keepLog),
      m_house{m_switchboard,
              m_lobby,
              m_random,
              m_scripts,
              m_options.wild,
              [this](const Table& table, int multiplier) {
                  m_work.settled.insert(table.Number());
                  OnPlayerResult(table, multiplier);
              }},
      m_lastNoticeMilliseconds(base::TickMilliseconds()),
      m_store(m_options.store ? m_options.store : Store::InMemory()),
      m_lastPlayTimeMs(base::TickMilliseconds()),
      m_lastPruneMs(m_lastPlayTimeMs),
      m_checkMs(CheckMilliseconds()),
      m_workers(m_options.workers, m_options.onWorkDone) {
    // Runs last, when all members are there to be filled.
    Restore();
}

// Null for a request that has no route, which Dispatch refuses as unknown. A request that is to be
// accepted without an answer therefore still needs an entry, with OnNothing.
const Server::Route* Server::FindRoute(Request request) {
    using enum Needs;
    using enum Request;
    // Built once and never changed, so the pointers that are handed out stay valid.
    static const std::map<Request, Route> kRoutes = {
        {kHeartbeatAnswer, {kNothing, &Server::OnNothing}},
        {kHandshake, {kNothing, &Server::OnHandshake}},
        {kEcho, {kNothing, &Server::OnEcho}},
        {kHallAddress, {kNothing, &Server::OnHallAddress}},
        {kSwitches, {kNothing, &Server::OnSwitches}},
        {kPreInfo, {kNothing, &Server::OnPreInfo}},
        {kVersion, {kNothing, &Server::OnVersion}},
        {kClientVersion, {kNothing, &Server::OnNothing}},

        {kGuestLogin, {kNothing, &Server::OnGuestLogin}},
        {kFacebookLogin, {kNothing, &Server::OnFacebookLogin}},
        {kPhoneLogin, {kNothing, &Server::OnPhoneLogin}},
        {kSendSmsCode, {kNothing, &Server::OnSendSmsCode}},
        {kRegisterAccount, {kNothing, &Server::OnRegister}},
        {kResetPassword, {kNothing, &Server::OnResetPassword}},
        {kBindAccount, {kNothing, &Server::OnBind}},
        {kChangeUserInfo, {kHallLogin, &Server::OnChangeUserInfo}},
        {kChangeUserInfoJson, {kHallLogin, &Server::OnChangeUserInfoJson}},
        {kPersonalInfo, {kHallLogin, &Server::OnPersonalInfo}},
        {kReportAvatar, {kHallLogin, &Server::OnReportAvatar}},
        {kBindAgent, {kHallLogin, &Server::OnBindAgent}},

        {kAnniversaryReward, {kHallLogin, &Server::OnAnniversaryReward}},
        {kWheelSpin, {kHallLogin, &Server::OnWheelSpin}},
        {kOnlineCount, {kNothing, &Server::OnOnlineCount}},
        {kRanking, {kNothing, &Server::OnMatchRanking}},
        {kXunBuSiRanking, {kNothing, &Server::OnCoinRanking}},
        {kMasterRanking, {kNothing, &Server::OnMasterRanking}},

        {kExchangeList, {kNothing, &Server::OnExchangeList}},
        {kExchangeItem, {kHallLogin, &Server::OnExchangeItem}},
        {kPurchaseReport, {kHallLogin, &Server::OnPurchaseReport}},
        {kWebPayUrl, {kHallLogin, &Server::OnWebPayUrl}},
        {kRecharge, {kHallLogin, &Server::OnUnverifiablePurchase}},
        {kRechargeFromServer, {kHallLogin, &Server::OnUnverifiablePurchase}},
        {kPayCallback, {kHallLogin, &Server::OnUnverifiablePurchase}},

        {kMatchState, {kNothing, &Server::OnMatchState}},
        {kMatchList, {kNothing, &Server::OnMatchList}},
        {kMatchPrizeTable, {kNothing, &Server::OnMatchPrizeTable}},
        {kOthersPrizes, {kNothing, &Server::OnOthersPrizes}},
        {kOwnPrizes, {kHallLogin, &Server::OnOwnPrizes}},
        {kClaimPrize, {kHallLogin, &Server::OnClaimPrize}},
        {kMatchSignUp, {kHallLogin, &Server::OnMatchSignUp}},
        {kMatchWithdraw, {kHallLogin, &Server::OnMatchWithdraw}},
        {kMatchSignUps, {kHallLogin, &Server::OnMatchSignUps}},

        {kRoomAddress, {kHallLogin, &Server::OnRoomAddress}},
        {kQuickStart, {kHallLogin, &Server::OnQuickStart}},
        {kChat, {kHallLogin, &Server::OnChat}},
        {Request::kRoomLogin, {kNothing, &Server::OnRoomLogin}},
        {kEnterTable, {kRoomSession, &Server::OnEnterTable}},
        {kChangeTable, {kRoomSession, &Server::OnChangeTable}},
        {kReady, {kRoomSession, &Server::OnReady}},
        {kBidScore, {kRoomSession, &Server::OnBidScore}},
        {kGrabLandlord, {kRoomSession, &Server::OnGrabLandlord}},
        {kPlay, {kRoomSession, &Server::OnPlay}},
        {kPass, {kRoomSession, &Server::OnPass}},
        {kAutoPlay, {kRoomSession, &Server::OnAutoPlay}},
        {kFace, {kRoomSession, &Server::OnFace}},
    };
    const auto found = kRoutes.find(request);
    return found == kRoutes.end() ? nullptr : &found->second;
}

// Must come before the connection's first packet: Dispatch drops frames from connections that the
// switchboard does not know.
void Server::OnConnect(ConnectionId connection) {
    m_switchboard.Add(connection);
}

void Server::OnPacket(ConnectionId connection, std::string_view frame) {
    // A frame that Postpone takes is not served now.
    if (!Postpone(connection, frame)) Serve(connection, frame);
}

void Server::Dispatch(ConnectionId connection, std::string_view frame) {
    Peer* peer = m_switchboard.Find(connection);
    // Dropped without a refusal: there is no peer to serve, or not even a whole header to read a
    // command from.
    if (!peer || frame.size() < kfBnetPacket::kHeaderSize) return;
    kfBnetPacket packet = OpenFrame(frame);
    const auto request = static_cast<Request>(packet.GetCmdType());
    // Set before the handler runs and whatever the login's outcome. From here on this connection
    // fails the check for kHallLogin requests and can pass the one for kRoomSession.
    if (request == Request::kRoomLogin) peer->channel = Channel::kRoom;
    // Noted ahead of the intercepts and refusals below, so that those requests are noted too.
    if (!m_finished) m_switchboard.NoteReceived(connection, frame);

    // The account may be null here; the routes that need a login are stopped below before their
    // handler could use it.
    const Call call{connection, packet, Lookup(peer->userId)};
    // Intercepts go before the routes and the login check, so they also catch requests that would
    // be refused. An entry without a message swallows the request.
    if (const auto intercepted = m_intercepted.find(request); intercepted != m_intercepted.end()) {
        if (intercepted->second) Answer(call, *intercepted->second);
        return;
    }
    const Route* route = FindRoute(request);
    if (!route) return Refuse(call, "unknown");
    // For kNothing this also comes out as kHall, but the next test does not look at it then. A
    // kPlay needs kRoom, so one that arrives on a hall connection is refused even with an account
    // logged in.
    const Channel channel = route->needs == Needs::kRoomSession ? Channel::kRoom : Channel::kHall;
    if (route->needs != Needs::kNothing && (!call.account || peer->channel != channel)) {
        return Refuse(call, "not logged in on this connection");
    }
    (this->*route->handler)(call);
}

/// The connection is gone whatever the store does: only its account's change can be taken back.
void Server::OnDisconnect(ConnectionId connection) {
    // Stands before Begin and so outside the change that a failing store takes back.
    ForgetConnection(connection);
    Begin(WorkOf::kDeparture);
    Forget(connection);
    if (!Conclude()) m_switchboard.Flush();
}

// Shared by OnDisconnect and Close. The play time is counted while the switchboard still has the
// connection; by the time the tables are left, it is gone from there.
void Server::Forget(ConnectionId connection) {
    CountPlayTime(connection);
    ChangePeer(connection);
    m_switchboard.Remove(connection);
    LeaveTables(connection);
}

// Finished work is answered first, outside the clock's change. What the switchboard, tables,
// notices and play time do then belongs to one change, from Begin to Conclude.
void Server::Tick() {
    AnswerFinishedWork();
    TickThrottles();
    Begin(WorkOf::kClock);
    m_switchboard.Tick();
    // A table's tick may reach OnPlayerResult through the callback given to m_house. Nothing on
    // that path may erase the table being ticked from m_tables, as the loop still stands on it.
    for (auto& [number, table] : m_tables) {
        // A hand that ends on a clock settles with its player.
        Lookup(table.PlayerId());
        table.Tick();
    }
    TickNotices();
    TickPlayTime();
    if (!Conclude()) m_switchboard.Flush();
    // Changes of their own, which a failure takes back whole for a later tick to try again.
    TickMatch();
    PayPlayTimeOwed();
}

// A second call for the same request replaces the first. It holds for every connection, as
// Dispatch looks only at the request.
void Server::Intercept(Request request, std::optional<Message> answer) {
    m_intercepted.insert_or_assign(request, std::move(answer));
}

void Server::Cut(Channel channel) {
    for (const ConnectionId connection : m_switchboard.Connections(channel)) Close(connection);
}

// Does the same clearing up as a disconnect, but without ForgetConnection and without a Begin and
// Conclude of its own.
void Server::Close(ConnectionId connection) {
    m_switchboard.Close(connection);
    Forget(connection);
}

// Leaves a note such as "request 42: unknown" and sends no message itself.
void Server::Refuse(const Call& call, std::string_view why) {
    m_switchboard.NoteRefusal("request " + std::to_string(call.body.GetCmdType()) + ": " + std::string(why));
}

// Goes to the account's hall connection, even when the request being served came in on its room
// connection.
void Server::TellHall(const Account& account, const Message& message) {
    m_switchboard.Send(m_switchboard.ConnectionOf(account.id, Channel::kHall), message);
}

// From 0 to bound - 1: a draw of 23 with bound 10 gives 3. The bound must be positive, as 0 would
// divide by zero. The generator starts from the options' seed, so the same seed and the same order
// of draws repeat the same numbers.
int Server::RandomBelow(int bound) {
    return static_cast<int>(m_random() % static_cast<unsigned>(bound));
}

void Server::OnHandshake(const Call& call) {
    Answer(call, Message(Reply::kHandshake));
}

void Server::OnEcho(const Call& call) {
    Answer(call, Message(Reply::kEcho).Text(call.body.ReadString()));
}

void Server::OnHallAddress(const Call& call) {
    Answer(call, Message(Reply::kHallAddress).Int(kSuccess).Text(m_options.host).Int(m_options.port));
}

void Server::OnSwitches(const Call& call) {
    std::string text;
    // The separator goes before each number but the first: 1, 0, 2 becomes "1#0#2". The order of
    // the array is all that tells the client which switch is which.
    for (const int value : m_lobby.switches) text += (text.empty() ? "" : "#") + std::to_string(value);
    Answer(call, Message(Reply::kSwitches).Text(text));
}

void Server::OnPreInfo(const Call& call) {
    Answer(call, Message(Reply::kPreInfo).Text(ObjectOf("UploadHeaderURL", Url(kUploadPath))));
}

void Server::OnVersion(const Call& call) {
    // With nothing to announce, the client hears its own version number, with empty texts and
    // forced at 0.
    const NewVersion version = m_lobby.newVersion.value_or(NewVersion{.number = protocol::kClientVersion});
    Message message(Reply::kVersion);
    // Both platforms get the same five fields, in this order. The store's address follows once,
    // after the loop.
    for (int platform = 0; platform < 2; ++platform) {  // iOS, then Android.
        message.Int(version.number).Text(version.message.simplified).Text(version.message.traditional);
        message.Byte(version.forced).Text(version.url);
    }
    Answer(call, message.Text(version.storeUrl.empty() ? version.url : version.storeUrl));
}

}  // namespace standin
