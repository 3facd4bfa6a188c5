// The coins that rain from the top of the screen when the player is paid: the daily reward, the anniversary's gift,
// the lucky wheel, the slot machine and a level-up. The scene's root holds them.
#pragma once

#include <cstdint>

#include "foundation/Ladder.h"

/// The sound that goes with them.
enum class CoinChime : std::uint8_t {
    kCoins,  ///< The game's coin sound.
    kNone,   ///< None: the caller plays its own (the slot machine has its own sounds).
};

/// Coins fall from the top of the screen on that rung; what they celebrate lies below them.
void RainCoins(Ladder layer = Ladder::kBoardEffect, CoinChime chime = CoinChime::kCoins);
