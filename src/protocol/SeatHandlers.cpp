// The replies that fill and empty the table: its seats and its spectators.
#include <utility>

#include "protocol/HandlerSupport.h"
#include "room/LandlordGameRoom.h"

using namespace protocol;

namespace {

// Shared by the full list and the single arrival, so both messages must have the same layout. The
// mix of bytes, shorts and ints follows the body and must not be evened out. The viewer flag is
// not in the body; it is set here.
landlordMasterItem_t ReadSpectator(BodyReader& in) {
    landlordMasterItem_t viewer;
    viewer.userID = in.Int();
    viewer.headerID = in.Int();
    viewer.sex = in.Byte();
    viewer.nickName = in.Text();
    viewer.winTimes = in.Int();
    viewer.lostTimes = in.Int();
    viewer.level = in.Short();
    viewer.money = in.Int();
    viewer.useUrl = in.Byte();
    viewer.headUrl = in.Text();
    viewer.iq = in.Int();
    viewer.bestBei = in.Short();
    viewer.bestWin = in.Int();
    viewer.ranking = in.Int();
    viewer.exp = in.Int();
    viewer.age = in.Int();
    viewer.countryID = in.Int();
    viewer.onlineSumTime = in.Int();
    viewer.facebook = in.Text();
    viewer.lineAccount = in.Text();
    viewer.wechat = in.Text();
    viewer.momo = in.Text();
    viewer.isViewer = true;
    return viewer;
}

// Other people's ids pass through without effect. Callers can therefore hand over every spectator
// they read, and only the local player's own id changes the flag.
void NoteSpectator(int userId, bool watching) {
    if (userId == g_MyUserData->GetID()) g_MyUserData->setIsViewer(watching);
}

kfSVar ReadArrivingPlayer(BodyReader& in) {
    kfSVar player;
    player["UserID"] = in.Int();
    player["SeatID"] = in.Int();
    player["HeaderID"] = in.Int();
    player["IsReady"] = in.Int();
    player["Sex"] = in.Byte();
    player["NickName"] = in.Text();
    player["WinTimes"] = in.Int();
    player["LostTimes"] = in.Int();
    player["Level"] = in.Short();
    player["Money"] = in.Int();
    player["IsUseURL"] = in.Byte();
    player["UserURL"] = in.Text();
    // This call takes its fields from the body and stores them in the same record, as
    // ReadPersonalDetails() does below. Both must stay at their place among the reads.
    ReadAchievements(in, player);
    player["Exp"] = in.Int();
    ReadPersonalDetails(in, player);
    // The last two entries do not come from the body; they are fixed values that complete the
    // record for the room.
    player["From"] = 0;
    player["LevelName"] = kPlaceholderLevelName;
    return player;
}

}  // namespace

int CNetSystem::ProcessUserLandlordData(BodyReader& in) {
    constexpr int kAlreadySeated = 1;
    if (in.Int() != kSuccess) {
        // The refusal is an answer too: from here on AwaitsRoomEntry() reports false for this
        // connection.
        m_roomEntryUnanswered = false;
        return 0;
    }
    in.Text();
    const int wins = in.Int();
    const int losses = in.Int();
    HostPlayer().SetUserWinTimes(wins, losses);

    // A player who is back at their table asks for none, unless they came to watch another.
    const bool seated = in.Short() == kAlreadySeated;
    // All four conditions must hold: the server knows no seat, a hand was cut off, no particular
    // room was asked for, and the table is still on screen. If a room id is set, the player meant
    // to go elsewhere and the request below is sent instead.
    if (!seated && m_handToResume && g_RoomConfig.m_enterRoomId == 0 && InScene(SceneType::kGameRoom)) {
        // The hand that the player left is gone with the server's memory of it; a new table would be another game.
        LeaveLostTable();
        return 0;
    }
    // The mark serves one reply only. If it stayed, a later reply without a seat could take the
    // player away from a table.
    m_handToResume = false;
    if (!seated || g_RoomConfig.m_enterRoomId != 0) {
        // Seated with room id 0 sends nothing; seated with id 7 asks for 7; not seated with id 0
        // asks for room 0. The exchange resets the id while passing it on, so the next reply does
        // not ask for the same room again.
        RequireEnterLandlordRoom(std::exchange(g_RoomConfig.m_enterRoomId, 0));
    }
    return 0;
}

int CNetSystem::ProcessUserEnter(BodyReader& in) {
    if (!InScene(SceneType::kGameRoom)) return 0;
    kfSVar player = ReadArrivingPlayer(in);
    const auto seat = player["SeatID"].ToInt();
    // The seat number comes from the body, so it is checked before it is stored or passed to the
    // room.
    if (!IsServerSeat(seat)) return 0;

    // The player's own seat is stored before the room hears of the arrival. A spectator has no
    // seat of their own to store.
    if (player["UserID"].ToInt() == m_userId && !IsSpectator()) g_RoomConfig.setMySeat(seat);
    // ProcessGameOverResult() leaves the total multiple of the finished hand here; an arrival puts
    // it back to 1.
    Hand().SetRoomBaseRX(1);
    if (auto* room = GameRoom()) {
        room->onUserEnter(player);
        room->onUserGameOtherInfo(player);
    }
    return 0;
}

int CNetSystem::ProcessUserReady(BodyReader& in) {
    if (!InScene(SceneType::kGameRoom)) return 0;
    const int userId = in.Int();
    // An id that is not at the table changes no seat, yet the room is still told below.
    if (auto* player = Table().GetPlayerbyUserId(userId)) player->SetReady(1);
    kfSVar payload;
    payload["UserID"] = userId;
    if (auto* room = GameRoom()) room->onUserReady(payload);
    return 0;
}

int CNetSystem::ProcessUserLogout(BodyReader& in) {
    const int userId = in.Int();
    auto* player = Table().GetPlayerbyUserId(userId);
    // Unlike the ready notice, a departure of someone who is not at the table ends here, and the
    // room hears nothing.
    if (!player) return 0;
    player->UserLogoutRoom();
    kfSVar payload;
    payload["UserID"] = userId;
    if (auto* room = GameRoom()) room->onUserExit(payload);
    return 0;
}

int CNetSystem::ProcessViewerInfo(BodyReader& in) {
    const auto viewers = in.List(in.Short(), ReadSpectator);
    // The flag is set even if no room is on screen; only the board below depends on one.
    for (const auto& viewer : viewers) NoteSpectator(viewer.userID, true);
    if (auto* room = GameRoom()) {
        // The message holds the complete list, so the board is emptied first. Otherwise spectators
        // already shown would be entered a second time.
        room->ResetViewerBoard();
        for (const auto& viewer : viewers) room->OnViewerEnter(viewer);
    }
    return 0;
}

int CNetSystem::ProcessViewerLogin(BodyReader& in) {
    const auto viewer = ReadSpectator(in);
    NoteSpectator(viewer.userID, true);
    if (auto* room = GameRoom()) room->OnViewerEnter(viewer);
    return 0;
}

int CNetSystem::ProcessViewerLeave(BodyReader& in) {
    const int userId = in.Int();
    NoteSpectator(userId, false);
    if (auto* room = GameRoom()) room->OnViewerLeave(userId);
    return 0;
}

// For a spectator's table as well, the hand begins only while the game room is the scene.
void CNetSystem::ProcessSendCardViewer() {
    if (InScene(SceneType::kGameRoom)) BeginHand(kDealtCards);
}
