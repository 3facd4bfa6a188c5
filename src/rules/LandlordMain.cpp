/*
 * Looks up seat records and entry limits in the one shared table object, and puts the room back
 * when it closes. The player look-ups hand out pointers into the object's own seat array, so
 * callers change the shared records directly. The limit look-ups copy the entry instead, and leave
 * `out` untouched when no entry has the level.
 */
#include "rules/LandlordMain.h"

#include <algorithm>

namespace {

bool FindLimit(const std::vector<EnterLimitStruct_S>& limits, int level, EnterLimitStruct_S& out) {
    const auto found = std::ranges::find(limits, level, &EnterLimitStruct_S::level);
    if (found == limits.end()) return false;
    out = *found;
    return true;
}

}  // namespace

CLandlordMain CLandlordMain::sInstance;

CLandlordPlayer* CLandlordMain::GetPlayerbyPredefine(int index) {
    return index >= 0 && index < kSeatCount ? &m_seatPlayers[index] : nullptr;
}

CLandlordPlayer* CLandlordMain::GetPlayerbySeatId(int serverSeat) {
    const auto found = std::ranges::find(m_seatPlayers, serverSeat, &CLandlordPlayer::m_userSeatId);
    return found == m_seatPlayers.end() ? nullptr : &*found;
}

CLandlordPlayer* CLandlordMain::GetPlayerbyUserId(int userId) {
    if (userId == m_hostPlayer.m_userId) return &m_seatPlayers.front();
    const auto found = std::ranges::find(m_seatPlayers, userId, &CLandlordPlayer::m_userId);
    return found == m_seatPlayers.end() ? nullptr : &*found;
}

bool CLandlordMain::GetEnterLimit(int level, EnterLimitStruct_S& out) const {
    return FindLimit(m_enterLimits, level, out);
}

bool CLandlordMain::GetLaiziEnterLimit(int level, EnterLimitStruct_S& out) const {
    return FindLimit(m_laiziEnterLimits, level, out);
}

void kfRoomEvent::OnEventCloseRoom() {
    CRoom* room = CLandlordMain::instance()->GetRoom();
    // This has to come first: through `ResetRoom` it sets the multiplier to 0, which would
    // otherwise replace the 1 set below.
    room->OnRoomGameOver();
    room->SetRoomBaseChip(CRoom::kDefaultBaseChip);
    room->SetRoomBaseRX(1);
}
