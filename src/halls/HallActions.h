// What a player can start from the lobby and from both halls alike.
#pragma once

#include "engine/Touch.h"

namespace engine {
class Widget;
}

// The header's buttons, with their feedback.
void OnSettingConfig(engine::Widget* sender, engine::TouchPhase phase);
void OnAddCoin(engine::Widget* sender, engine::TouchPhase phase);
void OnRankBoard(engine::Widget* sender, engine::TouchPhase phase);

void OpenStore();
/// Shows the player's coins anew in the store, when that is open.
void UpdateStoreMoney();

/// Asks for the match and coin rankings; each goes out at most once a minute.
void RequestRankings();

/// Asks for a table of that room level, behind a busy tip.
void RequestRoom(int level);
/// Lets the server choose the room. The player will be ready at its table without being asked.
void RequestQuickStart();
