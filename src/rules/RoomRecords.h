// The hall's descriptions of its rooms, as plain records. The protocol client fills them.
#pragma once

#include <cstdint>
#include <string>

/// One room level. `g_RoomConfig` keeps the list.
struct mjquickMoneyConfig_t {
    int minMoney = 0;
    int maxMoney = 0;  ///< 0: no upper limit.
    int baseChip = 0;
    int configId = 0;  ///< The row's first number on the wire; no screen shows it.
    int level = 0;
    int roomKind = 0;  ///< The row's third number on the wire; no screen shows it.
    int reserved = 0;  ///< Always 0.
    int pointsPerHand = 0;
    int tableFee = 0;
    int thinkSeconds = 0;
};

/// One entry limit, in wire order. `CLandlordMain` keeps the lists; the client interprets only the level.
struct EnterLimitStruct_S {
    int level = 0;
    int second = 0;
    int third = 0;
    std::string text;
    int fifth = 0;
    std::int16_t sixth = 0;
    int seventh = 0;
};
