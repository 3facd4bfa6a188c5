// One player's line of a hand's settlement. The game room writes it and the result board shows it. A plain value.
#pragma once

#include <string>

#include "rules/LandlordPlayer.h"

struct playerResult_t {
    std::string nickName;
    int moneyChange = 0;
    PlayerRole role = PlayerRole::kFarmer;
    int preSeatId = 0;  ///< The predefined index, 0 to 2, by which the board places the line.
    int headerId = 0;
    std::string levelName;
    std::string headUrl;
};
