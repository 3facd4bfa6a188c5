// The fixture of the scenarios that begin in one of the two halls.
#pragma once

#include <string>

#include "support/ScenarioTest.h"
#include "widgets/CoinNode.h"

class HallTest : public support::ScenarioTest {
protected:
    standin::Lobby& Offer() { return Server().GetLobby(); }

    /// Logs in if need be, and waits until the hall has settled.
    void Visit(NextScene hall) {
        using namespace std::chrono_literals;
        if (!IsLaunched()) LogIn();
        Controller().DirectNextScene(hall);
        Wait(1s);
        ForgetHistory();
    }

    void ReturnToLobby() {
        PressBack();
        WaitForScene(SceneType::kSumHall);
    }

    /// On both sides of the wire.
    void SetCoins(int coins) {
        Server().Player()->coins = coins;
        Controller().UpdateMoneyUser(coins);
    }

    std::string ShownCoins() const { return dynamic_cast<CCoinNode&>(*Get("CoinNode")->getChildren().at(0)).GetText(); }
    std::string ShownPoints() const { return Get<CCoinNode>("ScoreNumber")->GetText(); }
};
