// The client's picture of the table: the players and the hand being played. One process-wide object.
//
// Seat records are kept by predefined index, the local seat minus 1, so record 0 is always the local player.
#pragma once

#include <array>
#include <vector>

#include "rules/LandlordPlayer.h"
#include "rules/Room.h"
#include "rules/RoomRecords.h"

class CLandlordMain {
public:
    static CLandlordMain* instance() { return &sInstance; }
    virtual ~CLandlordMain() = default;

    /// Forgets everything, for a client that starts again in the same process.
    void Reset() { *this = {}; }

    /// The logged-in user's hall profile.
    CLandlordPlayer* GetHostPlayer() { return &m_hostPlayer; }
    CRoom* GetRoom() { return &m_room; }

    /// These three give null when there is no such player.
    CLandlordPlayer* GetPlayerbyPredefine(int index);
    CLandlordPlayer* GetPlayerbySeatId(int serverSeat);
    /// The host's id finds record 0 even before that carries it.
    CLandlordPlayer* GetPlayerbyUserId(int userId);

    bool GetEnterLimit(int level, EnterLimitStruct_S& out) const;
    bool GetLaiziEnterLimit(int level, EnterLimitStruct_S& out) const;

    std::vector<EnterLimitStruct_S> m_enterLimits;
    std::vector<EnterLimitStruct_S> m_laiziEnterLimits;

private:
    static CLandlordMain sInstance;

    CLandlordPlayer m_hostPlayer;
    std::array<CLandlordPlayer, kSeatCount> m_seatPlayers{CLandlordPlayer(0), CLandlordPlayer(1), CLandlordPlayer(2)};
    CRoom m_room;
};

/// Puts the table state back to how it is before the first hand.
class kfRoomEvent {
public:
    virtual ~kfRoomEvent() = default;
    virtual void OnEventCloseRoom();
};
