// The mini-games' sound player, beside the game's own: it plays the slot machine's effects by number. One process-wide
// object.
#pragma once

#include "foundation/AudioMusic.h"

/// The numbers of the effects.
enum class SlotSound : int {
    kWin = 1,
    kLoop = 2,  ///< Loops until it is stopped.
    kStart = 3,
    kEnd = 4,
    kBet = 5,
    kAutoBet = 6,
    kClick = 7,
    kCollectCoin = 8,
};

class CPublicAudioMusic : public CAudioMusic {
public:
    static CPublicAudioMusic* instance();

    void Init() {}
    /// Returns the play id, or 0 for a number that has no effect.
    int PlayEffect(SlotSound sound);
    using CAudioMusic::PlayEffect;
};
