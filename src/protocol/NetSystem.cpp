/*
 * Routes server replies to their handlers, and keeps the client's single instance, its sequence
 * counter and two queues of packet copies. A packet given to `ProcessPacket` first ends the waits
 * tied to it; then its command id picks one handler, which reads the body through a `BodyReader`.
 * The queues are separate from that path: nothing here passes a popped packet on to
 * `ProcessPacket`, so whoever pops it must do so. Both queues own their copies until a pop hands
 * one over, but only `m_packetQueue` is guarded by the mutex.
 */
#include "protocol/NetSystem.h"

#include "net/Packet.h"
#include "protocol/BodyReader.h"
#include "protocol/Commands.h"
#include "protocol/Connections.h"
#include "protocol/Waits.h"

using protocol::Connection;
using protocol::PacketQueue;
using protocol::Reply;

// If `destroyInstance` has not run by the end of the program, the object dies with the other
// statics, and `ReleaseNetEngine` runs only then.
std::unique_ptr<CNetSystem> CNetSystem::sInstance;

// The caller borrows the pointer and must not delete it. The null test has no lock, so creation
// and destruction belong on one thread.
CNetSystem* CNetSystem::instance() {
    if (!sInstance) sInstance = std::make_unique<CNetSystem>();
    return sInstance.get();
}

// Pointers taken from `instance` earlier dangle after this, so fetch a new one instead of storing
// it. `reset` clears the pointer before it deletes the object: a call of `instance` from inside
// the destructor would build a second client.
void CNetSystem::destroyInstance() {
    sInstance.reset();
}

CNetSystem::CNetSystem() = default;

CNetSystem::~CNetSystem() {
    // Runs before the members are destroyed, so the queues and the session text still exist while
    // the engine shuts down.
    ReleaseNetEngine();
}

int CNetSystem::ProcessPacket(net::kfBnetPacket* packet) {
    // Comes before the switch, so it also runs for heartbeats and for ids that no case knows. A
    // wait that a handler starts is not ended by the very reply being handled.
    protocol::EndWaitsOnReply(*packet);
    // Lives only for this call. A handler must copy out what it needs and keep no reference to the
    // reader.
    protocol::BodyReader in(*packet);
    // No default, so that the compiler reports a reply without a handler. An unknown id falls out and is dropped.
    // clang-format off
    switch (Reply{packet->GetCmdType()}) {
        // Needs no handler, but is listed so that the switch still covers the enumeration.
        case Reply::kHeartbeat: break;

        case Reply::kHandshake: return ProcessServerHeartHandShare(in);
        case Reply::kEcho: return ProcessEcho(in);
        case Reply::kRedirect: return ProcessRedirectAddress(in);
        case Reply::kNeedBind: return ProcessIsBindAccount(in);
        case Reply::kRoomLogin: return ProcessLoginLandlord(in);
        case Reply::kKick:
        // The handler gets only the body, so it cannot tell a kick by the hall id from one by the
        // room id.
        case Reply::kRoomKick: return ProcessKickLogout(in);
        case Reply::kHallAddress: return ProcessHallIPAddress(in);
        case Reply::kRoomAddress: return ProcessLandlordAddress(in);

        case Reply::kLoginResult: return ProcessLoginPlat(in);
        case Reply::kAccountData: return ProcessAccountData(in);
        case Reply::kPreInfo: return ProcessPreInfo(in);
        case Reply::kLoginServerCode: return ProcessReplyLoginServer(in);
        case Reply::kLoginJson: return ProcessLoginJsonData(in);
        case Reply::kPersonalInfo: return ProcessPersionalInfo(in);

        case Reply::kSwitches: return ProcessNewKaiGuan(in);
        case Reply::kRoomLevels: return ProcessLandlordConfigNew(in);
        case Reply::kVersion: return ProcessUpdateVersion(in);
        case Reply::kWildEnterLimits: return ProcessLaiziEnterLimitRely(in);

        case Reply::kChangeUserInfo: return ProcessUserInfoChange(in);
        case Reply::kRegisterOrBind: return ProcessMobileRegist(in);
        case Reply::kResetPassword: return ProcessForgetMobileNo(in);
        case Reply::kChangeUserInfoJson: return ProcessUserInfoChangeJson(in);
        case Reply::kBankAccount: return ProcessBankAccount(in);
        case Reply::kWalletBinding: return ProcessAliBabaBind(in);
        case Reply::kChangeName: return ProcessReplyChangeUserName(in);
        case Reply::kBuy: return ProcessReceiveBugRely(in);
        case Reply::kChangeSex: return ProcessReceiveSetSexRely(in);
        case Reply::kAgentInfo: return ProcessBindAgenInfo(in);
        case Reply::kBindAgent: return ProcessBindAgenReply(in);
        case Reply::kReportAvatar: return ProcessUploadUserHeader(in);

        case Reply::kRecharge:
        // Both ids share one handler, which is not told whether the recharge was pushed; the two
        // bodies must therefore keep the same layout.
        case Reply::kRechargePushed: return ProcessRechangeCoin(in);
        case Reply::kWebPayUrl: return ProcessServerPay(in);
        case Reply::kPurchaseBonuses: return ProcessLandlordZengSong(in);
        case Reply::kExchangeList: return ProcessDuiHuanInfo(in);
        case Reply::kExchangeItem: return ProcessDuiHuanItem(in);
        case Reply::kFirstRecharge: return ProcessLandlordShouChong(in);

        case Reply::kRoomUserData: return ProcessUserLandlordData(in);
        case Reply::kUserEnter: return ProcessUserEnter(in);
        case Reply::kUserReady: return ProcessUserReady(in);
        case Reply::kUserLeave: return ProcessUserLogout(in);
        case Reply::kViewerList: return ProcessViewerInfo(in);
        case Reply::kViewerEnter: return ProcessViewerLogin(in);
        case Reply::kViewerLeave: return ProcessViewerLeave(in);

        case Reply::kPlayAck: return ProcessOutCardAck(in);
        case Reply::kPassAck: return ProcessPassAck(in);
        case Reply::kGrabTurn: return ProcessStartCallLandlord(in);
        case Reply::kPlay: return ProcessUserOutCard(in);
        case Reply::kPass: return ProcessUserPass(in);
        case Reply::kAutoPlay: return ProcessUserAI(in);
        case Reply::kGameStart: return ProcessGameStart(in);
        case Reply::kBidTurn: return ProcessStartCall(in);
        case Reply::kLandlordKnown: return ProcessStartPlayCard(in);
        case Reply::kDeal: return ProcessSendCard(in);
        case Reply::kMultiplier: return ProcessRoomBeiShu(in);
        case Reply::kCanPlay: return ProcessIsCanOutCard(in);
        case Reply::kWildCards: return ProcessRoomLaiziCard(in);

        // Not to be confused with `ProcessGameOver`, which serves a reply of its own, `kGameOver`.
        case Reply::kHandResult: return ProcessGameOverResult(in);
        case Reply::kRoomMatchInfo: return ProcessRoomBiSaiInfo(in);
        case Reply::kRoomMatchOver: return ProcessRoomBiSaiOver(in);
        case Reply::kFace: return ProcessUserSendFace(in);
        case Reply::kLevelUp: return ProcessRoomUpLevel(in);
        case Reply::kRoomUserRanking: return ProcessUserRanking(in);
        case Reply::kGameOver: return ProcessGameOver(in);
        case Reply::kChat: return ProcessUserChatUser(in);
        case Reply::kTaskPattern: return ProcessTaskCardType(in);
        case Reply::kSpecialTask: return ProcessSpecialTask(in);
        case Reply::kRoomMessage: return ProcessReceiveRoomMessage(in);

        case Reply::kReconnectState: return ProcessReLoginSuccess(in);
        case Reply::kTableSnapshot: return ProcessTableInfoData(in);

        case Reply::kMatchWinners: return ProcessBoardRanking3(in);
        case Reply::kMatchRanking: return ProcessReplyBiSaiRankingList(in);
        case Reply::kRanking: return ProcessRankingList(in);
        case Reply::kXunBuSiRanking: return ProcessXunBuSiRankingList(in);
        case Reply::kMasterRanking: return ProcessMasterRankingList(in);

        // The handler reads nothing and changes nothing; the case keeps the reply known to the
        // switch.
        case Reply::kMatchSwitch: return ProcessLandlordKaiGuan(in);
        case Reply::kMatchStarted:
        // A state reply for a running match does all that a start does, including emptying the
        // ranking rows and dropping the sign-up.
        case Reply::kMatchState: return ProcessIsMatchStart(in);
        case Reply::kMatchOver: return ProcessMatchOver(in);
        case Reply::kMatchRewardPaid: return ProcessReplyBiSaiReward(in);
        case Reply::kMatchList: return ProcessGetMatchList(in);
        case Reply::kMatchPrizeTable: return ProcessGetMatchRewardList(in);
        // Three names that are easily mixed up: `ProcessGetMatchGift` answers a claim,
        // `ProcessMatchMyGiftList` fills the player's own prizes, and `ProcessMatchGetGiftList`
        // those of others.
        case Reply::kClaimPrize: return ProcessGetMatchGift(in);
        case Reply::kOwnPrizes: return ProcessMatchMyGiftList(in);
        case Reply::kOthersPrizes: return ProcessMatchGetGiftList(in);
        case Reply::kMatchSignUp: return ProcessMatchBaoMing(in);
        // Loads the marks for a list of matches, whereas the sign-up and withdrawal replies around
        // it change a single match.
        case Reply::kMatchSignUps: return ProcessMatchIsBaoMing(in);
        case Reply::kMatchWithdraw: return ProcessMatchCancleBaoMing(in);

        case Reply::kSystemMessage: return ProcessSysmessage(in);
        case Reply::kSystemMessageWithVersion: return ProcessReceiveSystemMessage(in);
        case Reply::kServerNotice: return ProcessBoardManageMsg(in);
        case Reply::kSmallReward: return ProcessReceiveRewardRely(in);
        case Reply::kDailyReward: return ProcessReplyEveryDateReward(in);
        case Reply::kLoginStreak: return ProcessReplyContinueLogin(in);
        case Reply::kOnlineCount: return ProcessOnlineNums(in);
        case Reply::kPrizeWinner: return ProcessBoardGetReward(in);
        case Reply::kAnniversaryReward: return ProcessLandlordGetZhouNianQing(in);
        case Reply::kAnniversaryInfo: return ProcessLandlordZhouNianQingInfo(in);
        case Reply::kWheelInfo: return ProcessLuckTurnInfo(in);
        case Reply::kWheelSpin: return ProcessLuckTurnRequest(in);
    }
    // clang-format on
    return 0;
}

// The kind of server decides the answer, so a second connection gets the same one as the first of
// its kind. The two tests exclude each other, and any other connection gets no answer.
int CNetSystem::ProcessServerHeartBreak(Connection connection, net::kfBnetPacket* /*packet*/) {
    if (connection == Connection::kHall || connection == Connection::kSecondHall) ReplyServerHeartBreak_Hall();
    if (connection == Connection::kRoom || connection == Connection::kSecondRoom) ReplyServerHeartBreak_Room();
    return 0;
}

// Gives numbers from 1 to 9,999,999 and then starts again at 1. It never gives 0, the value with
// which `m_pendingActionSeq` says that nothing is pending.
int CNetSystem::GetAutoIncrSeqNo() {
    constexpr int kLastSeqNo = 9'999'999;
    // The remainder is taken before the step: 0 gives 1, 41 gives 42, and 9,999,999 leaves
    // remainder 0 and gives 1. The counter thus never comes near the limit of an int.
    m_seqNo = m_seqNo % kLastSeqNo + 1;
    return m_seqNo;
}

namespace {

// The caller keeps its packet, and the queue owns the copy.
void PushCopy(PacketQueue& queue, net::kfBnetPacket* packet) {
    // An empty packet enters the queue first and is filled in place. On the shared queue the lock
    // must span both steps, or a reader could take the packet before it is filled.
    queue.push_back(std::make_unique<net::kfBnetPacket>());
    queue.back()->CopyPacket(packet);
}

std::unique_ptr<net::kfBnetPacket> PopOldest(PacketQueue& queue) {
    // `front` on an empty deque is undefined, so this test must come first.
    if (queue.empty()) return nullptr;
    // The pointer is moved out before `pop_front`, which destroys the slot and would delete the
    // packet with it.
    auto packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

}  // namespace

void CNetSystem::PushPacket(net::kfBnetPacket* packet) {
    // Waits for the lock, unlike `PopPacket`: a push that gave up would lose its packet.
    const std::lock_guard lock(m_packetMutex);
    PushCopy(m_packetQueue, packet);
}

std::unique_ptr<net::kfBnetPacket> CNetSystem::PopPacket() {
    // Only tries the lock, so the caller never stalls behind a push that is still copying. Null
    // therefore does not prove that the queue is empty; a packet missed now stays for a later
    // call.
    const std::unique_lock lock(m_packetMutex, std::try_to_lock);
    return lock ? PopOldest(m_packetQueue) : nullptr;
}

void CNetSystem::ClearPacket() {
    // Waits for the lock, so the queue is emptied even when a push is under way. Packets already
    // popped belong to their takers and are not affected.
    const std::lock_guard lock(m_packetMutex);
    m_packetQueue.clear();
}

// Takes no lock, so pushing, popping and clearing this queue must all happen on one thread.
void CNetSystem::PushPacketQlib(net::kfBnetPacket* packet) {
    PushCopy(m_packetQueueQlib, packet);
}

// Here null has one meaning only: the queue is empty. A loop may pop until null to drain it.
std::unique_ptr<net::kfBnetPacket> CNetSystem::PopPacketQlib() {
    return PopOldest(m_packetQueueQlib);
}

void CNetSystem::ClearPacketQlib() {
    m_packetQueueQlib.clear();
}
