// The settlement of a hand: who won, the multipliers, what each player gained or lost, and the ways on. The game room
// fills it, calls `LoadResultBoard`, and owns it as its child.
#pragma once

#include <array>

#include "foundation/PopuLayer.h"
#include "room/PlayerResult.h"

namespace engine {
class Widget;
}

class CLandlordGameRoom;

class CResultBoard : public CPopuLayer {
public:
    /// The colour is never seen: the board brings its own dimming.
    static CResultBoard* create(engine::Color4 color);
    bool init() override;
    void cleanup() override;

    /// Takes the place that the row's predefined index names; a row without a place is ignored.
    void AddInfo(const playerResult_t& row);
    void SetResultInfo(int total, int bid, int bomb, int spring);
    /// Builds the board from what it has been given, and starts the music.
    void LoadResultBoard();

    void OnContinueGame(engine::Widget* sender, engine::TouchPhase phase);
    void OnQuitResult(engine::Widget* sender, engine::TouchPhase phase);
    void OnReturnHall(engine::Widget* sender, engine::TouchPhase phase);
    void OnChangeTable(engine::Widget* sender, engine::TouchPhase phase);
    void Remove() {}

protected:
    /// The close button's way: the table waits for the next hand.
    void GoAway() override;

private:
    void AddButtons();
    void AddBanner();
    void AddMultipliers();
    void AddRow(int slot);
    CLandlordGameRoom* Room() const;

    std::array<playerResult_t, kSeatCount> m_rows{{{"细雨无声", 1000, PlayerRole::kFarmer, 0, 0, "", ""},
                                                   {"风月小子", -2000, PlayerRole::kLandlord, 1, 0, "", ""},
                                                   {"独孤求败", 1000, PlayerRole::kFarmer, 2, 0, "", ""}}};
    int m_totalMultiple = 0;
    int m_bidMultiple = 0;
    int m_bombMultiple = 0;
    int m_springMultiple = 0;
    engine::Node* m_container = nullptr;
};
