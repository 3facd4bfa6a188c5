// What the seats, the clock and the menu share: places in the room's layout, and the amounts that they draw there.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

class CCoinNode;

/// The seat at the bottom: the local player's, or that of the player whom a spectator watches.
inline constexpr int kBottomSeat = 1;
/// The seats of the next player and of the one before, to the right and the left of the bottom one.
inline constexpr int kRightSeat = 2;
inline constexpr int kLeftSeat = 3;

/// Whether the seat is the bottom one and the local user only watches it. It then takes the layout's "Viewer" nodes.
bool IsWatchedSeat(int seat);
/// Whether the local user plays at the seat.
bool IsOwnSeat(int seat);

/// Zeros when the layout has no such node.
engine::Vec2 RoomLayoutPosition(const std::string& name);
engine::Size RoomLayoutSize(const std::string& name);

// These show a placeholder at the parent's origin until `ShowAmount`.
CCoinNode* AddMoneyNumber(engine::Node* parent);
CCoinNode* AddScoreNumber(engine::Node* parent);
/// Draws the amount to the right of a node of the layout. A null number is ignored.
void ShowAmount(CCoinNode* number, int amount, const std::string& placeName);
