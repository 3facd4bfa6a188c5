// The stand-in game server, without sockets: packets and HTTP requests in, packets and responses out, time from the
// one clock. `landlord-standin` owns one, and so does each scenario, which steers it through the second group of
// operations below:
//
//     server.GetLobby().newAccount.coins = 50'000;
//     server.ScriptHand({.hands = {{mine}}, .firstBidder = 0, .robotBids = {0, 0}});
//     server.Wire().Withhold(Reply::kPlay);
//     server.Wire().Push(Channel::kHall, Message(Reply::kKick).Int(800).Text(""));
//     server.Cut(Channel::kRoom);
//     EXPECT_EQ(server.Wire().Received(Request::kPlay).size(), 1u);
//
// What runs where: every call and all of the server's state belong to one thread, the loop's. Only the hashing of
// passwords and the writing of uploaded pictures leave it, for the server's own worker threads (`Workers`), which get
// copies of a password and a hash, or a picture and the store, and give back a result. Until then the request waits,
// with its connection's later requests behind it, while the loop serves every other connection; the tick after the work
// is done answers it, through the one record as any request. The waiting hashes of all connections are bounded, and the
// connection that has asked the least goes first. A scenario calls `FinishWork` where it steps the clock, so that no
// answer depends on how fast the workers were.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "standin/Lobby.h"
#include "standin/Store.h"
#include "standin/Switchboard.h"
#include "standin/Table.h"
#include "standin/Throttle.h"
#include "standin/Workers.h"

namespace standin {

/// Where the resource build puts the pictures that the stand-in serves.
std::filesystem::path DefaultPictureFolder();

struct Options {
    /// The addresses that the server gives out as the hall's, the rooms' and its web pages'.
    std::string host = "127.0.0.1";
    std::uint16_t port = protocol::kRouterPort;
    std::uint16_t httpPort = protocol::kRouterPort;

    std::uint32_t seed = 1;
    bool wild = false;    ///< Every hand has a wild face.
    bool keepLog = true;  ///< Remember the packets for inspection.
    std::filesystem::path pictureFolder = DefaultPictureFolder();
    std::string uploadSalt = "standin-no-salt";
    /// Where the accounts are kept. Null: in a database in memory of the server's own. A server that takes another's
    /// place is given the other's store, and finds the accounts as they were left.
    std::shared_ptr<Store> store;
    /// The threads that hash passwords.
    unsigned workers = 2;
    /// Called on a worker thread whenever work is done whose answer the next `Tick` sends, so that a loop that waits
    /// for its sockets may wake for it. It must not call the server.
    std::function<void()> onWorkDone;
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// What the first part of a request's body shows.
struct UploadVerdict {
    /// The answer that ends the request at once.
    std::optional<HttpResponse> refusal;
    /// The fields that name its sender have come, and are the account's: the rest need not be looked at until it is
    /// all there.
    bool passed = false;
};

class Server {
public:
    /// The transport outlives the server, and never calls back into it from `Send` or `Close`.
    Server(Options options, Transport& transport);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // What the transport calls.

    void OnConnect(ConnectionId connection);
    /// Takes one whole packet, header included.
    void OnPacket(ConnectionId connection, std::string_view frame);
    /// Harmless for a connection that the server has closed itself.
    void OnDisconnect(ConnectionId connection);
    /// Answers the requests whose work is done, and does whatever has fallen due. Call it every frame, or at least ten
    /// times a second, and soon after `onWorkDone`.
    void Tick();
    /// Counts the play time of every player still connected, as their logouts would, in one change. The last call
    /// before the server goes; the requests that wait for the workers go with it unanswered, as if their
    /// connections had gone.
    void Stop();
    /// Pictures, the avatar upload and the payment page. `target` is the request's path; `body` is a POST's.
    HttpResponse ServeHttp(std::string_view target, std::string_view body = {});
    /// Looks at the body of a request as it comes, so that an upload that is not its account's is refused as soon as
    /// the fields that name the account and its session have come, before the picture.
    UploadVerdict ScreenUpload(std::string_view path, std::string_view bodySoFar) const;
    /// The avatar upload, as `ServeHttp` serves it but with its slow part off the loop: the answer at once when the
    /// form's fields refuse it, or else a ticket, whose answer a later `Tick` leaves for `TakeUploadAnswers` once a
    /// worker has found the picture and written it.
    using UploadTicket = std::uint64_t;
    std::variant<HttpResponse, UploadTicket> PostUpload(std::string form);
    std::vector<std::pair<UploadTicket, HttpResponse>> TakeUploadAnswers() {
        return std::exchange(m_uploadAnswers, {});
    }

    // What a scenario may do.

    /// Switches, room levels, goods, rewards, the pace of the robots, the template of new accounts.
    Lobby& GetLobby() { return m_lobby; }
    /// Holds every change that the server has finished with; hand it to the server that is to come next.
    const std::shared_ptr<Store>& GetStore() const { return m_store; }
    /// Push, withhold and delay packets, and look at those that went by.
    Switchboard& Wire() { return m_switchboard; }
    /// The account that logged in last; null before that. A change shows in the next packet that carries it, and
    /// reaches the store with the next request or tick, as does one to any account that a scenario looked up.
    Account* Player() { return FindAccount(m_lastUserId); }
    Account* FindAccount(int userId);
    /// The account as it is, to read only: unlike `FindAccount`, it leaves the server to note what changes it.
    const Account* ViewAccount(int userId) const;
    int PlayerId() const { return m_lastUserId; }
    /// A new account made from the lobby's template; give it a phone and a `HashPassword` to log in with.
    Account& CreateAccount();
    /// The table at which `Player()` sits or watches; null when there is none.
    const Table* PlayerTable() { return TableOf(m_lastUserId); }
    /// Fixes the next deal that is not fixed yet. A deal that everybody declines uses one up.
    void ScriptHand(HandScript script) { m_scripts.push_back(std::move(script)); }
    /// From now on the request has no effect, and is answered with `answer` or not at all.
    void Intercept(Request request, std::optional<Message> answer = std::nullopt);
    void StopIntercepting(Request request) { m_intercepted.erase(request); }
    /// Closes every connection of the channel.
    void Cut(Channel channel);
    /// Each is a change of its own, which reaches the store before anybody is told of it.
    void StartMatch(seconds length);
    /// Hands out the prizes.
    void EndMatch();
    bool IsMatchRunning() const { return m_matchEnds.has_value(); }
    /// The address of a page or picture of this server, such as "/pictures/tea.png".
    std::string Url(std::string_view path) const;
    /// Waits until the workers have done all that they were given, and answers it as `Tick` would. Scenarios, which
    /// step the clock by hand, call it so that no answer depends on how fast the workers are.
    void FinishWork();
    /// When a later `Tick` has an answer due on the clock, rather than on the workers' word; nothing when none is.
    std::optional<std::int64_t> NextDueMs() const;
    /// The code of the last text message sent to the phone, as its owner reads it; empty when there is none.
    std::string SmsCodeFor(const std::string& phone) const;

private:
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;
    static constexpr std::string_view kUploadPath = "/upload";
    static constexpr std::string_view kPaymentPath = "/pay/";
    /// Of the codes, the accounts and the hashes that peers may ask for. All connections together may have so many new
    /// accounts and codes a minute (a thousand guests a minute is more than any test or benchmark makes), each
    /// connection some of them (`Throttle`), each phone one code a minute, and the workers so many errands waiting.
    static constexpr std::size_t kMostNewAccountsAMinute = 1'000;
    static constexpr std::size_t kMostCodesAMinute = 600;
    static constexpr std::chrono::seconds kCodeEvery{60};
    static constexpr int kMostWrongCodes = 5;
    static constexpr std::size_t kMostWaitingWork = 16;
    /// The refusals of codes that a connection is told in a row; asking once more closes it.
    static constexpr int kMostCodeRefusals = 8;

    /// A request being answered. `account` is null only for those that need no login.
    struct Call {
        ConnectionId connection;
        kfBnetPacket& body;
        Account* account;
    };
    using Handler = void (Server::*)(const Call&);
    enum class Needs { kNothing, kHallLogin, kRoomSession };
    struct Route {
        Needs needs;
        Handler handler;
    };
    struct WebOrder {
        int userId;
        std::string productId;
    };

    // Server.cpp: dispatch and the session.
    static const Route* FindRoute(Request request);
    void Dispatch(ConnectionId connection, std::string_view frame);
    void Answer(const Call& call, const Message& message) { m_switchboard.Send(call.connection, message); }
    void Refuse(const Call& call, std::string_view why);
    void TellHall(const Account& account, const Message& message);
    void Close(ConnectionId connection);
    /// What a connection that goes leaves behind.
    void Forget(ConnectionId connection);
    int RandomBelow(int bound);
    void OnNothing(const Call&) {}
    void OnHandshake(const Call& call);
    void OnEcho(const Call& call);
    void OnHallAddress(const Call& call);
    void OnSwitches(const Call& call);
    void OnPreInfo(const Call& call);
    void OnVersion(const Call& call);

    // ServerAccounts.cpp.
    Account& NewAccount();
    void CreateSampleAccount();
    Account* FindAccountBy(std::string Account::*field, const std::string& value);
    void LogIn(ConnectionId connection, Account& account, Reply result);
    void OnGuestLogin(const Call& call);
    void OnFacebookLogin(const Call& call);
    void OnPhoneLogin(const Call& call);
    void OnRegister(const Call& call);
    void OnBind(const Call& call);
    void AttachPhone(const Call& call, Account* account);
    void OnResetPassword(const Call& call);
    void OnChangeUserInfo(const Call& call);
    void OnChangeUserInfoJson(const Call& call);
    void OnPersonalInfo(const Call& call);
    void OnReportAvatar(const Call& call);
    void OnBindAgent(const Call& call);

    // ServerWork.cpp: what runs off the loop, the throttles of guessing, and the text-message codes.
    /// Handles the request on a connection that has none waiting, as one piece of work.
    void Serve(ConnectionId connection, std::string_view frame);
    /// Puts the request behind the connection's waiting one, if it has one; closes a connection that sends too many.
    bool Postpone(ConnectionId connection, std::string_view frame);
    /// Serves the requests, in order, until one of them waits for the workers; the others then wait behind it.
    void ServeInTurn(ConnectionId connection, std::deque<std::string> requests);
    /// Forgets the connection's waiting requests and the work that they wait for.
    void DropErrand(ConnectionId connection);
    /// Forgets that too, and the tries that the connection made, for a connection that has gone.
    void ForgetConnection(ConnectionId connection);
    /// The result of the request's work, once the workers have done it: until then, the request waits, unanswered,
    /// and so do the connection's later ones. A handler asks before it changes anything, and is run again with the
    /// result, when it asks for the same again. `what` names the work and all that it depends on.
    std::optional<Workers::Result> OffTheLoop(const Call& call, std::string what, Workers::Job job);
    /// Whether the password is the one of the hash; a hash that is not the stand-in's costs what one that is does.
    std::optional<bool> CheckPassword(const Call& call, const std::string& hash, const std::string& password);
    /// A new hash of the password; an empty one when it could not be made.
    std::optional<std::string> MakeHash(const Call& call, const std::string& password);
    /// `now` answers the feigned checks at once, as `FinishWork` answers real ones without waiting for the clock.
    void AnswerFinishedWork(bool now = false);
    /// When a feigned check, asked for now, is answered: when a real one would be.
    std::int64_t FeignedCheckDueMs() const;
    /// Hands the waiting work to the workers, the least asking connection's first, while a worker is free.
    void StartWaitingWork();
    /// What the request at hand is told when the workers have too much to do already.
    Message Busy() const;
    /// "尝试次数过多" and the like, with how long to wait.
    static std::string AfterWait(std::string_view what, std::int64_t seconds);
    /// The seconds that a password guess by this connection or at this phone must wait; 0 when it may be tried.
    std::int64_t GuessWait(ConnectionId connection, const std::string& phone) const;
    void NoteWrongGuess(ConnectionId connection, const std::string& phone);
    /// After the phone's right password, or a reset with its code: its owner tries afresh.
    void ForgetWrongGuesses(const std::string& phone);
    /// The seconds before the connection may have another new account; 0 when it may now.
    std::int64_t NewAccountWait(ConnectionId connection) const;
    void NoteNewAccount(ConnectionId connection);
    void TickThrottles();
    void OnSendSmsCode(const Call& call);
    /// What the form is told when the code is not the phone's or no longer good; nothing when it proves the phone. A
    /// wrong one counts against the phone's code, which dies after `kMostWrongCodes`, and against the connection,
    /// which then waits as for wrong passwords. A request that runs again with its work done finds good the code that
    /// it was let through with.
    std::optional<std::string> CodeRefusal(const Call& call, const std::string& phone, const std::string& code);
    void SpendSmsCode(const std::string& phone);

    // ServerLobby.cpp: what is pushed after a login, rewards, rankings and notices.
    void Welcome(ConnectionId connection, Account& account);
    int StartDay(Account& account);
    Message RoomLevels() const;
    Message WheelInfo(const Account& account) const;
    void OnAnniversaryReward(const Call& call);
    void OnWheelSpin(const Call& call);
    void OnOnlineCount(const Call& call);
    void OnCoinRanking(const Call& call);
    void OnMatchRanking(const Call& call);
    void OnMasterRanking(const Call& call);
    int MasterPlace(const Account& account) const;
    int MatchPlace(const Account& account) const;
    Message MatchWinners(const Account& account) const;
    void TickNotices();

    // ServerShop.cpp.
    Message PurchaseBonuses() const;
    void OnExchangeList(const Call& call);
    void OnExchangeItem(const Call& call);
    void OnPurchaseReport(const Call& call);
    void OnUnverifiablePurchase(const Call& call);
    void OnWebPayUrl(const Call& call);
    void Deliver(Account& account, const std::string& productId, Reply result);

    // ServerMatches.cpp.
    static Message SignUpResult(Reply reply, int status);
    void TickMatch();
    void OpenMatch(seconds length);
    void CloseMatch();
    Message MatchState(Reply reply) const;
    std::int64_t MatchSecondsLeft() const;
    bool IsMatchTable(const Table& table) const;
    void OnPlayerResult(const Table& table, int multiplier);
    void TellMatchStanding(const Table& table, const Account& account) const;
    void AwardPrize(Account& account);
    void WritePrize(Message& message, const Prize& prize, bool withClaimedFlag) const;
    void WriteWinner(Message& message, const Winner& winner, bool listed) const;
    void OnMatchState(const Call& call);
    void OnMatchList(const Call& call);
    void OnMatchPrizeTable(const Call& call);
    void OnOwnPrizes(const Call& call);
    void OnOthersPrizes(const Call& call);
    void OnClaimPrize(const Call& call);
    void OnMatchSignUp(const Call& call);
    void OnMatchWithdraw(const Call& call);
    void OnMatchSignUps(const Call& call);

    // ServerRooms.cpp.
    /// The refusal of a room to a player with too few coins: the one reply that leads the player to the store.
    static Message TooFewCoins();
    Table* TableOf(int userId);
    Table* SeatOf(int userId);
    Table* PlayingTable(const Call& call);
    void LeaveTables(ConnectionId connection);
    void Desert(std::map<int, Table>::iterator table);
    void SeatPlayer(const Call& call);
    void WatchTable(const Call& call, int number);
    void TurnAway(const Call& call);
    void OfferRoom(const Call& call, int level);
    void OnRoomAddress(const Call& call);
    void OnQuickStart(const Call& call);
    void OnRoomLogin(const Call& call);
    void OnEnterTable(const Call& call);
    void OnChangeTable(const Call& call);
    void OnReady(const Call& call);
    void OnBidScore(const Call& call);
    void OnGrabLandlord(const Call& call);
    void OnPlay(const Call& call);
    void OnPass(const Call& call);
    void OnAutoPlay(const Call& call);
    void OnFace(const Call& call);
    void OnChat(const Call& call);

    // ServerStore.cpp: what the store keeps. Every entry point is one piece of work: it holds back what it sends until
    // its change is committed, so that what a reply tells is kept, and notes in `m_work` what it changes besides the
    // accounts. A change that cannot be written is taken back whole, and nothing of it is sent; the request is told
    // so, or loses its connection when its reply has no refusal.
    void Restore();
    /// A request's, the web's or the clock's; the departure of a connection, which no failure puts back; the start or
    /// end of the match, which a failure takes back with all that it told, and which the clock then tries again.
    enum class WorkOf { kRequest, kClock, kDeparture, kMatch };
    void Begin(WorkOf kind);
    /// Keeps the work's change, or takes it back and returns false; the caller then answers and calls `Flush`.
    bool Conclude(ConnectionId requester = kNoConnection);
    void TakeBack(ConnectionId requester);
    /// The connection, noted as one that the work at hand changes; null for one that is gone.
    Peer* ChangePeer(ConnectionId connection);
    /// The table, noted as one at which the work at hand seats or unseats somebody.
    Table& ChangeSeats(Table& table);
    void NoteNewTable(int number);
    void NoteOrder(const std::string& path);
    std::string RebasedUrl(const std::string& url) const;
    /// The path of one of this server's uploaded pictures that the address names; empty for any other address.
    std::string AvatarPathOf(const std::string& url) const;
    /// Forgets, with the next commit, every picture that the account uploaded but the one that it shows and `kept`.
    void KeepOnlyAvatarsInUse(const Account& account, const std::string& kept);
    /// The account, noted as one that the work at hand may change; null for an id that nobody has.
    Account* Lookup(int userId);
    void Touch(const Account& account) { m_touched.insert(account.id); }
    /// Writes what changed of the touched accounts since the last commit, as one transaction. When that fails, it
    /// puts back what the store has, leaves the ids of the accounts that it put back in `m_undone`, says why in one
    /// line, on the output or in `failure`, and returns false.
    bool Persist(std::string* failure = nullptr);
    void Undo(const Store::Change& change);
    /// Files the account under its texts as they are now, in place of those of `saved`.
    void Reindex(const Account* saved, const Account& account);
    std::vector<ConnectionId> ConnectionsOf(const std::vector<int>& userIds) const;
    void CloseAll(const std::vector<ConnectionId>& connections);
    /// What a request is told when its change cannot be kept; nothing when its reply has no refusal.
    std::optional<Message> Unkept(Request request, kfBnetPacket& body, const Account* account) const;
    /// Adds the time since the last count to the play time of the connection's account.
    void CountPlayTime(ConnectionId connection);
    void TickPlayTime();
    /// Gives back the play time of connections that went with a change that could not be kept.
    void PayPlayTimeOwed();

    // ServerHttp.cpp.
    std::string PictureUrl(const std::string& picture) const;
    HttpResponse ServePicture(const std::string& name) const;
    HttpResponse ServeAvatar(const std::string& path) const;
    /// An upload that its fields let through: whose it is, and where its picture is to be kept.
    using Upload = Store::Upload;
    std::optional<Upload> AdmitUpload(std::string_view form);
    /// Finds the form's picture and keeps it; gives back an empty text when there is none fit to keep.
    static Workers::Job KeepPicture(std::shared_ptr<const std::string> form, Upload upload,
                                    std::shared_ptr<Store> store);
    /// The answer, with the job's result.
    HttpResponse ConcludeUpload(const Upload& upload, const Workers::Result& kept) const;
    /// Whether the ticket was an upload's; it is then answered.
    bool FinishUpload(Workers::Ticket ticket, const Workers::Result& result);
    /// The account whose id and session the form's fields give; null when they name none.
    const Account* Uploader(std::string_view userId, std::string_view session) const;
    HttpResponse ServePayment(const std::string& path, bool traditional);

    Options m_options;
    Lobby m_lobby;
    std::mt19937 m_random;
    Switchboard m_switchboard;
    std::deque<HandScript> m_scripts;
    House m_house;
    std::map<Request, std::optional<Message>> m_intercepted;

    /// By user id. An account goes only with the change that made it, when that cannot be kept, and so do the
    /// tables of that change: the tables that stay may point into it.
    std::map<int, Account> m_accounts;
    int m_lastUserId = 0;
    std::map<int, Table> m_tables;  ///< By number.
    int m_lastSerial = 1000;        ///< Numbers tables, prizes, orders and uploads.

    std::optional<std::time_t> m_matchEnds;
    std::optional<std::time_t> m_extraMatchStarts;
    bool m_nightlyMatchStarted = false;
    std::int64_t m_lastNoticeMilliseconds;
    std::size_t m_noticesSent = 0;

    std::map<std::string, WebOrder> m_webOrders;  ///< Unpaid, by path.
    std::map<Workers::Ticket, Upload> m_uploads;  ///< Whose pictures the workers are keeping.
    std::vector<std::pair<UploadTicket, HttpResponse>> m_uploadAnswers;

    std::shared_ptr<Store> m_store;
    std::map<int, Account> m_saved;  ///< The accounts as the store has them.
    int m_savedSerial = 0;
    Store::Change m_unsaved;  ///< The pictures and records that the next commit adds.
    /// The accounts as the store has them, by the texts that find them; those that changed since are touched.
    struct Index {
        std::string Account::*field;
        std::unordered_map<std::string, std::set<int>> ids;
    };
    std::array<Index, 4> m_indexes{
        {{&Account::deviceId, {}}, {&Account::deviceName, {}}, {&Account::facebookId, {}}, {&Account::phone, {}}}};
    std::set<int> m_touched;  ///< The accounts that may have changed since the last commit.
    std::set<int> m_watched;  ///< Those that a scenario holds, which may change at any time.
    std::vector<int> m_undone;
    /// The code of a phone: good for ten minutes after the last text that carried it, until it is used, or until
    /// the `kMostWrongCodes`th wrong try at it.
    struct SmsCode {
        std::string code;
        std::int64_t sentMs = 0;
        int wrongTries = 0;
    };
    /// What the work at hand changed besides the accounts and the store's records, each thing as it was before.
    struct Work {
        WorkOf kind = WorkOf::kDeparture;
        bool noting = false;                 ///< Whether connections and tables that change are noted.
        std::map<ConnectionId, Peer> peers;  ///< Logins, kicks, play time counted, connections closed.
        /// By number: tables whose seats changed, null for a new one.
        std::map<int, std::optional<Table::Seating>> tables;
        std::vector<std::map<int, Table>::node_type> deserted;  ///< Tables that went, in order.
        std::map<std::string, std::optional<WebOrder>> webOrders;
        std::set<int> settled;  ///< Tables where a hand was settled, which cannot be taken back.
        int lastUserId = 0;
        std::optional<std::time_t> extraMatchStarts;
        std::optional<std::time_t> matchEnds;
        bool nightlyMatchStarted = false;
        /// Seconds of play time counted for accounts whose connections no failure puts back, by user id. Also what
        /// a connection that went between two pieces of work counted, which the next one keeps.
        std::map<int, std::int64_t> playTime;
        std::map<std::string, SmsCode> spentCodes;  ///< By phone: texted codes that a change used up.
    };
    Work m_work;
    std::map<int, std::int64_t> m_playTimeOwed;  ///< By user id: play time of changes that could not be kept.
    bool m_storeFailing = false;
    std::int64_t m_lastPlayTimeMs;

    /// A connection's request whose work waits for the workers or is with them, and its requests that came after it.
    struct Errand {
        Workers::Ticket ticket = 0;  ///< 0 while it waits.
        std::string what;
        std::string request;
        std::deque<std::string> later;
        Workers::Job job;            ///< Until the workers have it.
        std::int64_t startedMs = 0;  ///< When the workers had it.
        /// A check of a password against no hash, which no worker does: answered "no" then. 0 for real work.
        std::int64_t feignedUntilMs = 0;
    };
    std::map<ConnectionId, Errand> m_errands;
    std::map<Workers::Ticket, ConnectionId> m_errandTickets;
    /// The errands that wait for a worker, by how much their connection had asked of the workers before, then in
    /// their order.
    struct Waiting {
        int asked;
        std::uint64_t order;
        ConnectionId connection;
        bool operator<(const Waiting& other) const {
            return std::tie(asked, order) < std::tie(other.asked, other.order);
        }
    };
    std::set<Waiting> m_waiting;
    std::uint64_t m_lastOrder = 0;
    std::map<ConnectionId, int> m_asked;  ///< How much each connection asked of the workers, served or refused.
    std::deque<ConnectionId> m_busy;      ///< Connections whose errand is to be told that the workers are busy.
    /// While a request runs again with the result of its work, or to be told that there was no room for it.
    struct Finished {
        ConnectionId connection;
        std::string what;
        Workers::Result result;
        bool busy = false;
    };
    std::optional<Finished> m_finished;
    /// The request at hand, which a handler may hand to the workers.
    ConnectionId m_servingConnection = kNoConnection;
    std::string_view m_servingFrame;
    /// Wrong passwords by phone ("p" and the number) and by connection ("c" and its id).
    Throttle m_guesses;
    /// Wrong codes by connection, apart from its wrong passwords, which never hold up a reset.
    Throttle m_codeGuesses;
    /// New accounts and codes asked for, by connection, and by all connections together.
    Throttle m_newAccounts;
    Allowance m_newAccountsInAll{kMostNewAccountsAMinute, std::chrono::minutes(1)};
    Throttle m_codeRequests;
    Allowance m_codesInAll{kMostCodesAMinute, std::chrono::minutes(1)};
    std::map<ConnectionId, int> m_codeRefusals;  ///< The refusals of codes in a row, by connection.
    std::int64_t m_lastPruneMs;
    std::map<std::string, SmsCode> m_smsCodes;  ///< By phone.
    /// How long a password's check takes from the moment that a worker has it to its answer, as last seen.
    std::int64_t m_checkMs;
    /// Declared last, so that its threads end before anything else goes.
    Workers m_workers;
};

}  // namespace standin
