// What the scenarios of the login scene and its popups share.
#pragma once

#include <string>
#include <utility>

#include "foundation/UserDefault.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"

namespace support {

class LoginTest : public ScenarioTest {
protected:
    // Neither is to come up over the lobby.
    explicit LoginTest(standin::Options options = {}) : ScenarioTest(std::move(options)) {
        Server().GetLobby().dailyReward = 0;
        SetSetting(setting::kShowStory, 0);
    }

    static CLandlordPlayer& Host() { return *CLandlordMain::instance()->GetHostPlayer(); }
    static std::string Stored(const char* key) { return TQUserDefault::getInstance()->getStringForKey(key); }

    void WaitUntilLoggedIn() {
        WaitForScene(SceneType::kSumHall);
        WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
        Settle();
    }

    /// Taps, and gives the tip that answers.
    std::string TipAfter(std::string_view button) {
        ForgetHistory();
        Tap(button);
        WaitUntil([this] { return !Tips().empty(); }, "a tip");
        return Tips().back();
    }
};

}  // namespace support
