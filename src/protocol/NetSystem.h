// The protocol client: the one object through which the game talks to its servers. It builds every request, runs the
// session, and turns every reply into changes of the model and calls on the screens. Process-wide; engine thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/MainTypes.h"
#include "protocol/RequestRecords.h"
#include "protocol/Transport.h"

namespace protocol {

class BodyReader;

using PacketQueue = std::deque<std::unique_ptr<net::kfBnetPacket>>;

/// Where the hall connection is aimed. The router takes no logins: it only names the hall.
enum class NetType { kRouter = 1, kHall = 2 };

}  // namespace protocol

class CNetSystem {
public:
    /// What `OnUserOutCard` and `OnUserPass` answer.
    static constexpr int kSent = 0;
    static constexpr int kThrottled = 1;

    /// Made on first use.
    static CNetSystem* instance();
    /// Drops both connections without a callback. The next `instance` starts afresh.
    static void destroyInstance();

    CNetSystem();
    virtual ~CNetSystem();
    CNetSystem(const CNetSystem&) = delete;
    CNetSystem& operator=(const CNetSystem&) = delete;

    // The session (Session.cpp).
    void InitNet(const std::string& logFolder);
    /// Starts over at the router.
    void ConnectToHall();
    /// One pass over the sockets, without waiting; called every frame.
    void ReceivePacket();
    void CloseHallConnection();
    void CloseRoomConnection();
    void ResumeHallCon();
    void ResumeRoomCon();
    void ReconnectRoom();
    protocol::NetType GetNetType() const { return m_netType; }
    /// Whether a login sent now would reach the hall, and not the router or a connection that is down.
    bool CanSendLogin() const;
    /// Remembers a login until its result arrives. It goes out whenever the hall connects, in any scene and in place
    /// of the stored login type.
    void DeferLogin(LoginType type) { m_deferredLoginType = type; }
    /// The session of the last login, which the room login and the avatar upload name.
    const std::string& Session() const { return m_session; }

    void OnConnect();
    void OnDisconnect(int reason);
    void OnConnect_Room();
    void OnDisconnect_Room(int reason);
    /// Sends a request that needs a logged-in hall, or keeps a query until the hall has logged in: on the router, or on
    /// a hall connection that is still connecting, it would be lost. A request that spends, pays, seats or changes the
    /// account is refused instead, and the player told so. A report of what has already happened waits like a query.
    /// A player logged in elsewhere is told how to come back whatever they asked for.
    void SendOrHoldForLogin(const net::kfBnetPacket& packet);
    /// Whether the hall takes requests now: logged in, on a connection that is up.
    bool IsHallReady() const;
    /// Tells the player that the act they asked for cannot reach the hall, and ends what was waiting on it.
    void RefuseWhileAway();
    /// What a player reads who asked for something that needs the hall while it cannot be had. One who was logged in
    /// elsewhere is told so, and how to come back, since nothing reconnects until they log in again.
    std::string AwayText(std::string unreachable) const;
    /// Whether the room server has taken the player's login on the room connection that is up now.
    bool IsRoomLoggedIn() const { return m_roomLoggedIn; }
    /// Whether the room connection that is up now is to that server and has logged in without the table or the hand
    /// having come back yet. The server sends an entry's snapshot of the table only once.
    bool AwaitsRoomEntry(const std::string& host, std::uint16_t port) const;
    /// A new table is asked for: no hand is left to return to.
    void ForgetHandToResume() { m_handToResume = false; }
    /// A hand that the player was cut off from, at the table or after leaving it while the room server was away.
    bool HasHandToResume() const { return m_handToResume; }
    void OnHallOnconnectedUI();
    void OnHallDisconnectedUI();
    void FacebookOnconnected();

    // Requests (Requests.cpp): session and account. None waits for its answer.
    void ReplyServerHeartBreak_Hall();
    void ReplyServerHeartBreak_Room();
    void OnSYN();
    void Echo(const std::string& text);
    void RequireHallAddress();
    void RequireNewestKaiGuan();
    void RequirePreInfo();
    void LoginHallServer_Vistor(const loginHall_t& login);
    void LoginHallServer_FB(const facebookLogin_t& login);
    void LoginHallServer_Phone(const std::string& account, const std::string& password);
    void LoginGameServer(int userId);
    void LoginLandlordServer(int userId);
    void RequirePersionalInfo();
    void RequireUpLoadClientVersion();
    void RequireUpdateVersion();
    /// Whether the request went out: it does only on a hall connection that is up.
    [[nodiscard]] bool RequireSendCode(const std::string& phone);
    /// These three leave the credentials with the controller, to be stored if the server accepts them.
    void RequireRegistAccount(const mobileRegist_t& account);
    void RequireBindAccount(const mobileRegist_t& account);
    void RequireMobileForgetPassword(const std::string& phone, const std::string& code, const std::string& password);
    void RequireChangeUserInfo(int sex, int avatarId, const std::string& nickName);
    void RequireChangeUserInfoJson(const std::string& json);
    void RequireChangeCountry(int countryId);
    void RequestUploadUserHeader(int kind, const std::string& url);
    void RequireBindAgen(int agentId);

    // Requests: halls and rankings. One that has a ...Send twin is throttled.
    void RequireLandlordServer(int level);
    void RequireLandlordQuickStart();
    void RequireOnlineNums();
    void RequireOnlineNumsSend();
    void RequireRankingList();
    void RequireRankingListSend();
    void RequireXunBuSiRankingList();
    void RequireXunBuSiRankingListSend();
    void RequireMasterRankingList();
    void RequireMasterRankingListSend();

    // Requests: shop, matches and rewards. A purchase report waits until the hall is logged in.
    void RequireRechange(int firstValue, int secondValue);
    void RechangeFromServer(const std::string& text, int amount);
    void RequireWebPayURL(const std::string& json);
    void RequirePostPayInfo(const std::string& report);
    void RequirePostPayInfoSend(const std::string& report);
    void RequirePayCallBack(int firstValue, int secondValue, int thirdValue, const std::string& report);
    void RequirePayCallBackSend(int firstValue, int secondValue, int thirdValue, const std::string& report);
    void RequireDuiHuanInfo();
    void RequireDuiHuanItem(const duiHuanRequire_t& exchange);
    void RequireIsMatchStart();
    void RequireGetMatchList();
    void RequireGetMatchRewardList();
    void RequireGetMatchGift(const duiHuanRequire_t& claim);
    void RequireMatchMyGiftList();
    void RequireMatchGetGiftList();
    void RequireMatchBaoMing();
    void RequireMatchIsBaoMing();
    void RequireCancleMatchBaoMing();
    void RequireGetZhouNianReward();
    void RequireLuckTurn();

    // Requests: the table. Ready, play, pass and the table change are throttled.
    void RequireEnterLandlordRoom(int table);
    void UserReady();
    void UserCall(int score);
    void UserCallLand(int grab);
    int OnUserOutCard(const std::vector<unsigned char>& cards);
    int OnUserPass();
    void OnUserRequireAI(int on);
    /// `target` is a user id, or 0 for the local player.
    void OnUserSendFace(int target, int face);
    void RequireChangeTable();
    void RequireChangeTableSend();
    void OnUserChatUser(const std::string& text);

    // The turn and the play guard (PlayHandlers.cpp).
    /// The turn has passed to this user: when that is the local player, tells the room whether the hand can answer.
    void OnUserOutCard(int nextUserId);
    void CancleActionTimer();
    /// No answer came to the own play or pass.
    int ReconnectWithNoActionTimeOut();

    // Dispatch and counters (NetSystem.cpp).
    int ProcessPacket(net::kfBnetPacket* packet);
    int ProcessServerHeartBreak(protocol::Connection connection, net::kfBnetPacket* packet);
    int GetAutoIncrSeqNo();
    int GetGrobalSeqNo() const { return m_seqNo; }
    static int GetIsOpen(int index, const std::vector<std::string>& fields);

    // Two queues of packet copies, the first with a lock, for a transport with a thread of its own.
    void PushPacket(net::kfBnetPacket* packet);
    /// Null when the queue is empty or its lock is busy.
    std::unique_ptr<net::kfBnetPacket> PopPacket();
    void ClearPacket();
    void PushPacketQlib(net::kfBnetPacket* packet);
    std::unique_ptr<net::kfBnetPacket> PopPacketQlib();
    void ClearPacketQlib();

    // The reply handlers, by source file. Each reads its body in wire order and returns 0.

    // Session.cpp
    int ProcessServerHeartHandShare(protocol::BodyReader& in);
    int ProcessEcho(protocol::BodyReader& in);
    int ProcessRedirectAddress(protocol::BodyReader& in);
    int ProcessIsBindAccount(protocol::BodyReader& in);
    int ProcessLoginLandlord(protocol::BodyReader& in);
    int ProcessKickLogout(protocol::BodyReader& in);
    int ProcessHallIPAddress(protocol::BodyReader& in);
    int ProcessLandlordAddress(protocol::BodyReader& in);

    // LoginHandlers.cpp
    int ProcessLoginPlat(protocol::BodyReader& in);
    int ProcessAccountData(protocol::BodyReader& in);
    int ProcessPreInfo(protocol::BodyReader& in);
    int ProcessReplyLoginServer(protocol::BodyReader& in);
    int ProcessLoginJsonData(protocol::BodyReader& in);
    int ProcessPersionalInfo(protocol::BodyReader& in);

    // ConfigHandlers.cpp
    int ProcessNewKaiGuan(protocol::BodyReader& in);
    int ProcessLandlordConfigNew(protocol::BodyReader& in);
    int ProcessUpdateVersion(protocol::BodyReader& in);
    int ProcessLaiziEnterLimitRely(protocol::BodyReader& in);
    int ProcessEnterLimitReply(protocol::BodyReader& in);

    // AccountHandlers.cpp
    int ProcessUserInfoChange(protocol::BodyReader& in);
    int ProcessMobileRegist(protocol::BodyReader& in);
    int ProcessForgetMobileNo(protocol::BodyReader& in);
    int ProcessUserInfoChangeJson(protocol::BodyReader& in);
    int ProcessBankAccount(protocol::BodyReader& in);
    int ProcessAliBabaBind(protocol::BodyReader& in);
    int ProcessReplyChangeUserName(protocol::BodyReader& in);
    int ProcessReceiveBugRely(protocol::BodyReader& in);
    int ProcessReceiveSetSexRely(protocol::BodyReader& in);
    int ProcessBindAgenInfo(protocol::BodyReader& in);
    int ProcessBindAgenReply(protocol::BodyReader& in);
    int ProcessUploadUserHeader(protocol::BodyReader& in);

    // ShopHandlers.cpp
    int ProcessRechangeCoin(protocol::BodyReader& in);
    int ProcessServerPay(protocol::BodyReader& in);
    int ProcessLandlordZengSong(protocol::BodyReader& in);
    int ProcessDuiHuanInfo(protocol::BodyReader& in);
    int ProcessDuiHuanItem(protocol::BodyReader& in);
    int ProcessLandlordShouChong(protocol::BodyReader& in);
    int ProcessReplyUserPayment(protocol::BodyReader& in);

    // SeatHandlers.cpp
    int ProcessUserLandlordData(protocol::BodyReader& in);
    int ProcessUserEnter(protocol::BodyReader& in);
    int ProcessUserReady(protocol::BodyReader& in);
    int ProcessUserLogout(protocol::BodyReader& in);
    int ProcessViewerInfo(protocol::BodyReader& in);
    int ProcessViewerLogin(protocol::BodyReader& in);
    int ProcessViewerLeave(protocol::BodyReader& in);

    // PlayHandlers.cpp
    int ProcessOutCardAck(protocol::BodyReader& in);
    int ProcessPassAck(protocol::BodyReader& in);
    int ProcessStartCallLandlord(protocol::BodyReader& in);
    int ProcessUserOutCard(protocol::BodyReader& in);
    int ProcessUserPass(protocol::BodyReader& in);
    int ProcessUserAI(protocol::BodyReader& in);
    int ProcessGameStart(protocol::BodyReader& in);
    int ProcessStartCall(protocol::BodyReader& in);
    int ProcessStartPlayCard(protocol::BodyReader& in);
    int ProcessSendCard(protocol::BodyReader& in);
    int ProcessRoomBeiShu(protocol::BodyReader& in);
    int ProcessIsCanOutCard(protocol::BodyReader& in);
    int ProcessRoomLaiziCard(protocol::BodyReader& in);

    // ResultHandlers.cpp
    int ProcessGameOverResult(protocol::BodyReader& in);
    int ProcessRoomBiSaiInfo(protocol::BodyReader& in);
    int ProcessRoomBiSaiOver(protocol::BodyReader& in);
    int ProcessUserSendFace(protocol::BodyReader& in);
    int ProcessRoomUpLevel(protocol::BodyReader& in);
    int ProcessUserRanking(protocol::BodyReader& in);
    int ProcessGameOver(protocol::BodyReader& in);
    int ProcessUserChatUser(protocol::BodyReader& in);
    int ProcessTaskCardType(protocol::BodyReader& in);
    int ProcessSpecialTask(protocol::BodyReader& in);
    int ProcessReceiveRoomMessage(protocol::BodyReader& in);
    int ProcessOneGameTime(protocol::BodyReader& in);

    // SnapshotHandlers.cpp
    int ProcessReLoginSuccess(protocol::BodyReader& in);
    int ProcessTableInfoData(protocol::BodyReader& in);

    // RankingHandlers.cpp
    int ProcessBoardRanking3(protocol::BodyReader& in);
    int ProcessReplyBiSaiRankingList(protocol::BodyReader& in);
    int ProcessRankingList(protocol::BodyReader& in);
    int ProcessXunBuSiRankingList(protocol::BodyReader& in);
    int ProcessMasterRankingList(protocol::BodyReader& in);

    // MatchHandlers.cpp
    int ProcessLandlordKaiGuan(protocol::BodyReader& in);
    int ProcessIsMatchStart(protocol::BodyReader& in);
    int ProcessMatchOver(protocol::BodyReader& in);
    int ProcessReplyBiSaiReward(protocol::BodyReader& in);
    int ProcessGetMatchList(protocol::BodyReader& in);
    int ProcessGetMatchRewardList(protocol::BodyReader& in);
    int ProcessGetMatchGift(protocol::BodyReader& in);
    int ProcessMatchMyGiftList(protocol::BodyReader& in);
    int ProcessMatchGetGiftList(protocol::BodyReader& in);
    int ProcessMatchBaoMing(protocol::BodyReader& in);
    int ProcessMatchIsBaoMing(protocol::BodyReader& in);
    int ProcessMatchCancleBaoMing(protocol::BodyReader& in);

    // RewardHandlers.cpp
    int ProcessSysmessage(protocol::BodyReader& in);
    int ProcessReceiveSystemMessage(protocol::BodyReader& in);
    int ProcessBoardManageMsg(protocol::BodyReader& in);
    int ProcessReceiveRewardRely(protocol::BodyReader& in);
    int ProcessReplyEveryDateReward(protocol::BodyReader& in);
    int ProcessReplyContinueLogin(protocol::BodyReader& in);
    int ProcessOnlineNums(protocol::BodyReader& in);
    int ProcessBoardGetReward(protocol::BodyReader& in);
    int ProcessLandlordGetZhouNianQing(protocol::BodyReader& in);
    int ProcessLandlordZhouNianQingInfo(protocol::BodyReader& in);
    int ProcessLuckTurnInfo(protocol::BodyReader& in);
    int ProcessLuckTurnRequest(protocol::BodyReader& in);

    /// The deal as a spectator sees it (SeatHandlers.cpp).
    void ProcessSendCardViewer();

    bool m_netStatus = false;
    int m_userId = 0;
    std::string m_session;
    /// The own play or pass that waits for the server's answer; 0 for none.
    int m_pendingActionSeq = 0;
    int m_onlineNums = 0;

private:
    void RequireLoginLists();
    void SendHeldReports();
    void SendHeldRequests();
    /// Finishes an avatar change that was waiting for the login, and gives the head URL that holds from now on.
    std::string SettleAvatar(std::string headUrl);
    /// The address in a held report of the player's picture; empty when none is held.
    std::string HeldAvatarAddress() const;
    /// The room server has lost the table, as a server that restarts does: the player goes to the room-level hall.
    void LeaveLostTable();

    static std::unique_ptr<CNetSystem> sInstance;

    std::mutex m_packetMutex;
    protocol::PacketQueue m_packetQueue;
    protocol::PacketQueue m_packetQueueQlib;

    protocol::NetType m_netType = protocol::NetType::kRouter;
    LoginType m_deferredLoginType = LoginType::kNone;
    /// The balance of a level-up that came before its hand's result. The server rewards a level after it has settled
    /// the hand, so this figure is the newer one, and the result must not set the balance back.
    std::optional<int> m_levelUpMoney;
    bool m_roomLoggedIn = false;
    /// The room connection that is up now has sent its login, and neither the table's snapshot nor the state of the
    /// hand has come back, nor a refusal.
    bool m_roomEntryUnanswered = false;
    /// Hall requests made while the hall was not logged in, oldest first; they go out after the next login.
    std::vector<net::kfBnetPacket> m_heldHallRequests;
    static constexpr std::size_t kMostHeldHallRequests = 32;
    /// The room connection went down in the middle of a hand, to which the next room login should return.
    bool m_handToResume = false;

    // When each throttled request last went out.
    std::time_t m_lastOnlineNumsTime = 0;
    std::time_t m_lastRankingTime = 0;
    std::time_t m_lastXunBuSiRankingTime = 0;
    std::time_t m_lastMasterRankingTime = 0;
    std::time_t m_lastReadyTime = 0;
    std::time_t m_lastChangeTableTime = 0;
    std::time_t m_lastPassTime = 0;
    std::time_t m_lastOutCardTime = 0;

    int m_seqNo = 0;
    /// The day of the month of the last update prompt.
    int m_updatePromptDay = -1;
    /// Off once the client has reported an avatar that the player did not just choose.
    bool m_showUploadTip = true;
};
