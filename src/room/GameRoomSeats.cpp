// The three seats: who sits down, gets ready and leaves, and the table between two hands.
#include <algorithm>

#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/SVar.h"
#include "protocol/NetSystem.h"
#include "room/GameRoomSupport.h"
#include "room/RoomCoord.h"
#include "room/VantaPlayer.h"

using namespace room;

namespace {

constexpr char kChangeTableTimer[] = "NextChangeTable";

/// 0, which is no seat, for a number that the server does not give to one.
int LocalSeatOf(kfSVar& player) {
    // Server seats run from 0 to 2 and local ones from 1 to 3. A `SeatID` of 3 or -1 gives 0,
    // which `_initPlayer` answers with null, and the callers then drop the message.
    const int serverSeat = player["SeatID"].ToInt();
    return serverSeat >= 0 && serverSeat < kSeatCount ? g_RoomConfig.getLocalSeatId(serverSeat) : 0;
}

void FillRecord(CLandlordPlayer& record, kfSVar& player) {
    constexpr int kUnknownSex = 2;
    const int sex = player["Sex"].ToInt();
    record.m_userMoney = player["Money"].ToInt();
    record.SetUserInRoom(true);
    record.m_userId = player["UserID"].ToInt();
    // Folds the server's number into three values: -1 becomes 2, 0 stays 0, and 1 or 5 becomes 1.
    record.m_sex = sex < 0 ? kUnknownSex : std::min(sex, 1);
    record.SetNickName(player["NickName"].ToString());
    record.SetUserWinTimes(player["WinTimes"].ToInt(), player["LostTimes"].ToInt());
    record.SetUserLevel(player["Level"].ToInt(), g_pGameEngine->GetLaguageCode());
    // Whoever sits down starts with no cards on record.
    record.SetCardNums(0);
    record.SetReady(player["IsReady"].ToInt());
    record.m_headerId = player["HeaderID"].ToInt();
    record.m_headUrl = player["UserURL"].ToString();
    record.m_useHeadUrl = player["IsUseURL"].ToInt();
    record.m_exp = player["Exp"].ToInt();
}

void FillUserData(CUserData& user, kfSVar& player) {
    // Stored as it came, unlike in `FillRecord`: a -1 stays -1 here.
    user.SetSex(player["Sex"].ToInt());
    user.SetID(player["UserID"].ToInt());
    user.setSeatId(player["SeatID"].ToInt());
    user.setExp(player["Exp"].ToInt());
    // The same `Money` field goes to a separate purse in a friend room, and the ordinary money is
    // left untouched.
    if (g_RoomConfig.getIsFriendRoom()) {
        user.SetChouMa(player["Money"].ToInt());
    } else {
        user.SetMoney(player["Money"].ToInt());
    }
    user.setNickName(player["NickName"].ToString());
    user.setHeaderID(player["HeaderID"].ToInt());
    user.setWinTimes(player["WinTimes"].ToInt());
    user.setLostTimes(player["LostTimes"].ToInt());
    user.setPingTimes(player["PingTimes"].ToInt());
    user.setLevel(player["Level"].ToInt());
    user.setLevelName(player["LevelName"].ToString());
    user.SetHeadUrl(player["UserURL"].ToString());
    user.SetUseURL(player["IsUseURL"].ToInt());
}

// Shared by the full profile message and the short one, so both fill the same four figures.
void FillAchievements(CUserData& user, kfSVar& profile) {
    user.setIQ(profile["IQ"].ToInt());
    user.setBestBei(profile["BestBei"].ToInt());
    user.setBestWin(profile["BestWin"].ToInt());
    user.setMasterRanking(profile["Ranking"].ToInt());
}

}  // namespace

CLandVantaPlayer* CLandlordGameRoom::GetPlayerClass(int seat) const {
    const auto found = m_players.find(seat);
    return found == m_players.end() ? nullptr : found->second;
}

// Finds the seat's view or builds it on first use, so repeated calls for a seat return the same
// view. Null means that the number is not a local seat.
CLandVantaPlayer* CLandlordGameRoom::_initPlayer(int seat) {
    if (seat < kOwnSeat || seat > kSeatCount) return nullptr;
    // A reference to the map's slot: the new view is stored in `m_players` by the assignment
    // below.
    CLandVantaPlayer*& view = m_players[seat];
    if (!view) {
        view = CLandVantaPlayer::create(seat);
        addChild(view, CLandRoomCoord::instance()->m_SeatZOrder[seat]);
    }
    return view;
}

void CLandlordGameRoom::_initAllPlayers() {
    for (const int seat : kSeats) _initPlayer(seat);
    // Null for a spectator, even though the bottom seat has a view. The rest of the room tests
    // this pointer to tell whether there is a local player to update.
    m_selfPlayer = IsSpectator() ? nullptr : GetPlayerClass(kOwnSeat);
}

void CLandlordGameRoom::_removeAllPlayers() {
    for (const auto& [seat, view] : m_players) view->removeFromParent();
    m_players.clear();
    // Points at one of the views just removed, so it has to be cleared together with the map.
    m_selfPlayer = nullptr;
}

void CLandlordGameRoom::onEnsureGameType() {
    _initAllPlayers();
    // A playback room keeps the flag as it is.
    if (!g_RoomConfig.getIsPlayBackRoom()) g_RoomConfig.setIsPlaying(false);
}

// Returns 0, which is no seat, for a user who is not at the table.
int CLandlordGameRoom::_converUserToSeat(int userId) const {
    for (const auto& [seat, view] : m_players) {
        // A view stays in place when its player leaves and may still hold the old user's id, so
        // the seat has to be occupied as well.
        if (view->GetGameData()->m_isExist != 0 && view->GetUserData()->GetID() == userId) return seat;
    }
    return 0;
}

CCardManager* CLandlordGameRoom::OwnHand() const {
    return m_selfPlayer ? m_selfPlayer->GetCardPanel() : nullptr;
}

void CLandlordGameRoom::CopyMyselfData() {
    if (m_selfPlayer) *m_selfPlayer->GetUserData() = *g_MyUserData;
}

void CLandlordGameRoom::onEnterRoomSuccess(kfSVar& table) {
    // A hand that is still running follows in the reconnection state; one that ended while we were away never does.
    ForgetHand();
    RemoveBackCards();
    _removeAllPlayers();
    _initAllPlayers();
    CopyMyselfData();
    // Must come before the players are seated, because `onUserEnter` turns server seats into local
    // ones through `g_RoomConfig`.
    g_RoomConfig.setMySeat(table["SeatID"].ToInt());

    // Read before the flag is cleared below: the reset and the ready view both depend on whether a
    // hand was being played.
    const bool wasPlaying = g_RoomConfig.getIsPlaying();
    if (wasPlaying) resetGameTable();
    g_RoomConfig.setIsPlaying(false);
    if (m_selfPlayer) m_selfPlayer->showReadyView(wasPlaying);

    // The other seats start out empty, and the list below then fills those that are taken.
    for (const auto& [seat, view] : m_players) {
        if (view != m_selfPlayer) view->onUserExit();
    }
    kfSVar& players = table["Players"];
    // The list counts from 1, so its size is itself a valid index.
    for (int index = 1; index <= players.GetSize(); ++index) onUserEnter(players[index]);
    // Can only be asked once everybody is seated. A spectator is not among the players, so the
    // search gives 0 and the flag is false.
    m_seatedHere = _converUserToSeat(CNetSystem::instance()->m_userId) == kOwnSeat;

    UpdateRoomBaseChip();
    UpdateRoomBaseTime();
}

void CLandlordGameRoom::onUserEnter(kfSVar& player) {
    CLandVantaPlayer* view = _initPlayer(LocalSeatOf(player));
    if (!view) return;
    // The table's records go by the server's seat number, while the view above was found by the
    // local one. Without a record the view is still filled.
    if (CLandlordPlayer* record = Table().GetPlayerbySeatId(player["SeatID"].ToInt())) FillRecord(*record, player);
    FillUserData(*view->GetUserData(), player);
    // Clears what the last hand left at the seat before the newcomer is shown.
    view->clearTableForGame_ready();
    view->onEnterRoom(player["IsReady"].ToInt() != 0);
    view->updateUserMoney();
}

void CLandlordGameRoom::onUserGameOtherInfo(kfSVar& profile) {
    const CLandVantaPlayer* view = _initPlayer(LocalSeatOf(profile));
    if (!view) return;
    CUserData& user = *view->GetUserData();
    FillAchievements(user, profile);
    user.setAge(profile["Age"].ToInt());
    user.setCountryID(profile["CountryID"].ToInt());
    // The local player's time played is the player's record's, which counts on from the hall's figure; another
    // player's is the server's figure from now on.
    if (view == m_selfPlayer) {
        user.TakeOnlineClock(*g_MyUserData);
    } else {
        user.setOnlineSumTime(profile["SumOnlineTime"].ToInt());
        user.StartOnlineClock();
    }
    user.setFacebook(profile["Facebook"].ToString());
    user.setLineAccount(profile["LineAccount"].ToString());
    user.setWechat(profile["WeChat"].ToString());
    user.setMomo(profile["Momo"].ToString());
}

// Updates the achievements alone; age, country, online time and contacts keep what the full
// message set.
void CLandlordGameRoom::onUserGameOtherInfoShort(kfSVar& achievements) {
    const CLandVantaPlayer* view = _initPlayer(LocalSeatOf(achievements));
    if (!view) return;
    CUserData& user = *view->GetUserData();
    FillAchievements(user, achievements);
}

void CLandlordGameRoom::onUserExit(kfSVar& event) {
    CLandVantaPlayer* leaver = ViewOfUser(event["UserID"].ToInt());
    if (!leaver) return;
    // For a spectator the bottom seat belongs to somebody else, whose leaving only empties the
    // seat and does not close the room.
    if (leaver == GetPlayerClass(kOwnSeat) && !IsSpectator()) {
        // The destination is set before the room starts to hide.
        Controller().m_nextSceneType = Controller().HallBeforeTable();
        playHideAnim();
        return;
    }
    leaver->onUserExit();
    // The remaining players are cleared too, not just the leaver's seat.
    for (const auto& [seat, view] : m_players) view->clearTableForGame_ready();
}

// Clears the table, then sends one of two requests: a quick start for a player who was kicked
// while `m_directPlayMode` is 1, otherwise the plain ready if the server can be reached.
void CLandlordGameRoom::requestReady() {
    resetGameTableAll();
    if (Controller().m_kickedFromRoom && Controller().m_directPlayMode == 1) {
        // Set first: a request refused on the spot clears it again.
        g_RoomConfig.setQuickStart(true);
        CNetSystem::instance()->RequireLandlordQuickStart();
    } else if (ReachesServer()) {
        CNetSystem::instance()->UserReady();
    } else {
        EndIntention(Intention::kReady);  // Nothing went out: the next tap is a new try.
    }
    // Cleared on every path, so one kick leads to one quick start at most.
    Controller().m_kickedFromRoom = false;
}

void CLandlordGameRoom::onUserReady(kfSVar& event) {
    CLandVantaPlayer* view = ViewOfUser(event["UserID"].ToInt());
    if (!view) return;
    view->clearTableForGame_ready();
    view->onUserReady();
    if (view == GetPlayerClass(kOwnSeat) && !IsSpectator()) {
        g_RoomConfig.setIsPlaying(true);
        showReadyView();
        Controller().ClearMemoryCache();
    }
    // Has to follow `view->onUserReady()`, so that the count sees the seat's new state.
    freshReadyCount();
}

// Counts all seats afresh rather than adding one, so a ready message that arrives twice cannot
// raise the number.
void CLandlordGameRoom::freshReadyCount() {
    const auto isReady = [](const auto& entry) { return entry.second->GetGameData()->getIsReady(); };
    g_RoomConfig.setReadyCount(static_cast<int>(std::ranges::count_if(m_players, isReady)));
}

void CLandlordGameRoom::showReadyView() {
    if (m_selfPlayer) m_selfPlayer->showReadyView(g_RoomConfig.getIsPlaying());
}

// Passes false whatever the playing flag says, whereas `showReadyView` follows the flag.
void CLandlordGameRoom::AddReadyBtn() {
    if (m_selfPlayer) m_selfPlayer->showReadyView(false);
}

void CLandlordGameRoom::UpdateMoney() {
    if (m_selfPlayer) m_selfPlayer->updateUserMoney();
}

void CLandlordGameRoom::ClearUserCard() {
    for (const auto& [seat, view] : m_players) view->ClearUserCard();
}

void CLandlordGameRoom::resetGameTable() {
    for (const auto& [seat, view] : m_players) view->clearTableForGame_ready();
    clearTableForGame();
}

// Goes further than `resetGameTable`, which leaves out each view's own `clearTableForGame`.
void CLandlordGameRoom::resetGameTableAll() {
    resetGameTable();
    for (const auto& [seat, view] : m_players) view->clearTableForGame();
}

void CLandlordGameRoom::StartChangeChangeTable(int seconds) {
    ResetViewerBoard();
    // A countdown may still be running from an earlier call, and it must not tick alongside the
    // new one.
    unschedule(kChangeTableTimer);
    m_changeTableAllowed = false;
    m_changeTableCountdown = static_cast<std::int16_t>(seconds);
    schedule(kChangeTableTimer, 1, [this] { NextChangeTableTimer(); });
    // The timer's first tick is a second away, so this call shows the starting number at once.
    NextChangeTableTimer();
}

// Shows the number, then lowers it. From 3 it shows 3 at once, then 2, 1 and 0 a second apart, and
// at 0 it stops and allows the change. Without a local player there is nothing to show, so the
// first call already allows it.
void CLandlordGameRoom::NextChangeTableTimer() {
    if (m_selfPlayer) m_selfPlayer->SetChangeTableLeftTime(m_changeTableCountdown);
    if (m_selfPlayer && m_changeTableCountdown > 0) {
        --m_changeTableCountdown;
        return;
    }
    unschedule(kChangeTableTimer);
    m_changeTableAllowed = true;
}
