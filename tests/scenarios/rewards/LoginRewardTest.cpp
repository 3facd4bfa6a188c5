// The daily login reward: it waits for a screen beyond the login scene, shows once, and pays in the lobby.
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "rewards/LoginReward.h"
#include "scenarios/halls/HallTest.h"

using namespace support;

namespace {

constexpr const char* kPopup = CLoginReward::kName;

}  // namespace

class DailyReward : public HallTest {
protected:
    // The tap waits until the popup has come in, and the return waits until it is gone, so the
    // next popup or the coins behind it can be checked right away.
    void CloseWithATap() {
        WaitUntilComeIn();
        Tap(engine::Vec2(60, 60));
        WaitUntilGone(kPopup);
    }
};

TEST_F(DailyReward, TheDaysFirstLoginShowsItOnceInTheLobby) {
    // Set before the launch, as the reward comes with the login itself.
    Offer().dailyReward = 1'000;
    // A returning guest, as `LogIn` sets up, but with the day's reward.
    SetSetting(setting::kIsFirstLogin, 0);
    SetSetting(setting::kShowStory, 0);
    SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
    // No button is tapped after this: with the settings above, the guest is logged in and taken to
    // the lobby by the launch alone.
    Launch();
    WaitFor(kPopup);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    EXPECT_EQ(TextOf("RewardMoney"), "+1000 金币");
    EXPECT_EQ(TextOf("LoginConDesc"), "连续登录 1 天");
    // The stored balance already holds the 10,000 and the reward while the popup is open; the
    // coins on the screen are checked after it closes.
    EXPECT_EQ(g_MyUserData->GetMoney(), 11'000);

    CloseWithATap();
    Wait(2s);
    EXPECT_EQ(ShownCoins(), "11,000");
    // A change of scene is where a reward still waiting would show, so it must stay away here.
    Visit(NextScene::kGameHall);
    Wait(2s);
    EXPECT_FALSE(IsShown(kPopup));
}

TEST_F(DailyReward, TheAmountCarriesItsSignAndTheRoomHallRefreshesItsCoins) {
    struct Case {
        int days;
        int reward;
        const char* amount;
        const char* daysLine;
    };
    // Only a gain gets a plus sign. Zero stands bare, and a loss keeps the minus of its number.
    const Case cases[] = {
        {3, 500, "+500 金币", "连续登录 3 天"},
        {1, 0, "0 金币", "连续登录 1 天"},
        {2, -200, "-200 金币", "连续登录 2 天"},
    };
    Visit(NextScene::kGameHall);
    int total = 20'000;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.amount);
        // The last number is the new balance. It grows by one per case, 20,001 to 20,003, whatever
        // the reward, so the hall's coins can match only if they are taken from this message and
        // refreshed each time.
        Push(Message(Reply::kDailyReward).Int(one.days).Int(one.reward).Int(++total));
        WaitFor(kPopup);
        EXPECT_EQ(TextOf("RewardMoney"), one.amount);
        EXPECT_EQ(TextOf("LoginConDesc"), one.daysLine);
        CloseWithATap();
        EXPECT_EQ(ShownCoins(), formatNumberMoney(std::to_string(total)));
    }
}

TEST_F(DailyReward, AnAccountSwitchToTheDaysFirstLoginShowsItAndTheLobbyPaysIt) {
    LogIn();
    // Set after the first login, so that one brings no reward and only the account switched to
    // receives it.
    Offer().dailyReward = 1'000;
    Tap("HeaderBtn");
    WaitFor("ChangeAccountBtn");
    Wait(0.5s);  // Until the panels have slid in.
    Tap("ChangeAccountBtn");
    WaitForScene(SceneType::kLogin);
    Tap("MobileLoginBtn");
    Type("AccountField", standin::kSamplePhone);
    Type("PasswordField", standin::kSamplePassword);
    Tap("Login");

    WaitFor(kPopup);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    EXPECT_EQ(TextOf("RewardMoney"), "+1000 金币");
    // Looked up after the switch, so it is the new account, whose coins already include the
    // reward.
    const standin::Account& switched = *Server().Player();
    EXPECT_EQ(g_MyUserData->GetMoney(), switched.coins);
    CloseWithATap();
    // Gives the coins in the lobby time to reach the new balance before they are read.
    Wait(2s);
    EXPECT_EQ(ShownCoins(), formatNumberMoney(std::to_string(switched.coins)));
}
