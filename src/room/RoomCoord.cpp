/*
 * Fills the seats' z orders and the table points around the display's centre: with a centre of
 * (640, 360), point 2 is (840, 405).
 */
#include "room/RoomCoord.h"

#include "foundation/Display.h"

CLandRoomCoord CLandRoomCoord::sInstance;

void CLandRoomCoord::Init() {
    m_SeatZOrder = {{1, 4}, {2, 3}, {3, 2}, {4, 1}};
    m_CardPanelZOrder = {{1, 3}, {2, 2}, {3, 2}, {4, 2}};
    m_UserPanelZOrder = {{1, 4}, {2, 3}, {3, 2}, {4, 3}};

    const int x = g_display.centerX;
    const int y = g_display.centerY;
    m_TablePoints = {{0, {x, y}}, {1, {x, y - 160}}, {2, {x + 200, y + 45}}, {3, {x, y + 160}}, {4, {x - 200, y + 45}}};
}
