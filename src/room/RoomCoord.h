// The z orders of the seats and their pieces, and a few points of the table. One process-wide object.
#pragma once

#include <map>

#include "engine/Geometry.h"

/// The game never calls `Init`: every lookup gives 0, so the order of adding decides what lies on top.
class CLandRoomCoord {
public:
    static CLandRoomCoord* instance() { return &sInstance; }
    virtual ~CLandRoomCoord() = default;

    void Init();

    // By local seat.
    std::map<int, int> m_SeatZOrder;
    std::map<int, int> m_CardPanelZOrder;
    std::map<int, int> m_UserPanelZOrder;

    /// The centre, then the points below it, to its right, above it and to its left.
    std::map<int, engine::Vec2> m_TablePoints;

private:
    static CLandRoomCoord sInstance;
};
