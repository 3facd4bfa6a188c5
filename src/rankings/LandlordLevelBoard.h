// The table of the 23 levels: each badge with its title, those above the player's own level in grey, and the reward
// for collecting them all when the server offers it. The scene's root owns it.
#pragma once

#include "widgets/BoardFrame.h"

/// It shows the player's level as it was when the board was built.
class CLandlordLevelBoard : public CBoardFrame {
public:
    static constexpr int kLevelCount = 23;

    static CLandlordLevelBoard* create();
    bool init() override;

private:
    void BuildContent() override;
    void Localized() override;

    void BuildReward();
    void BuildGrid();
};
