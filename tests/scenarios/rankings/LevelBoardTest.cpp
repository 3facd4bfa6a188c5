// The level table: which badges are grey, where they stand, and when the reward for all of them shows.
#include <string>

#include "engine/Sprite.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"

using namespace support;

// One login can serve several openings: Open waits for the table and Close waits until it is gone,
// so a lookup by name after the next Open cannot meet a badge of the previous one.
class LevelBoard : public ScenarioTest {
protected:
    void Open() {
        Tap("RoleLogoBtn");
        WaitFor("LevelScrollView");
    }

    void Close() {
        Tap("ReturnBtn");
        WaitUntilGone("LevelScrollView");
    }

    engine::Sprite* Badge(int level) const { return Get<engine::Sprite>("LandLevel" + std::to_string(level)); }

    // A sprite without a program of its own is drawn in colour, so a non-null program is taken as
    // the mark of greying.
    static bool IsGrey(const engine::Sprite* sprite) { return sprite->getProgram() != nullptr; }

    /// Also checks that each title is as grey as its badge.
    int GreyBadges() const {
        int grey = 0;
        for (int level = 1; level <= 23; ++level) {
            const engine::Sprite* badge = Badge(level);
            const auto* title =
                dynamic_cast<const engine::Sprite*>(badge->getChildByName("LandLevelFont" + std::to_string(level)));
            // The cast gives null when the title is missing or is no sprite; testing it first
            // turns that into a failure naming the level instead of a crash.
            EXPECT_TRUE(title && IsGrey(title) == IsGrey(badge)) << "level " << level;
            grey += IsGrey(badge) ? 1 : 0;
        }
        return grey;
    }
};

TEST_F(LevelBoard, GreysTheLevelsAboveThePlayersAndOffersTheRewardOnlyWhenTheServerDoes) {
    struct Case {
        int level;
        int rewardSwitch;
        int grey;
        bool reward;
    };
    // The grey count is 23 minus the level: level 9 leaves 14, level 0 greys all 23. The reward
    // needs the switch at exactly 1; a 2 hides it just as 0 does.
    const Case cases[] = {
        {1, 0, 22, false},
        {23, 1, 0, true},
        {0, 1, 23, true},
        {9, 2, 14, false},
    };
    LogIn();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.level);
        CLandlordMain::instance()->GetHostPlayer()->m_userLevel = static_cast<std::int16_t>(one.level);
        Controller().m_kaiGuan.Set(FeatureSwitches::kExtras, one.rewardSwitch);
        Open();
        EXPECT_EQ(GreyBadges(), one.grey);
        EXPECT_EQ(IsShown("LevelRewardText"), one.reward);
        Close();
    }
}

TEST_F(LevelBoard, ShowsTheServersLevelInFourColumnsAndTheTraditionalTitles) {
    // Here the level reaches the client through the login, not by a write to the host player, and
    // 23 - 5 leaves 18 grey.
    Server().GetLobby().newAccount.level = 5;
    Server().GetLobby().switches[FeatureSwitches::kExtras] = 1;
    LogIn({.locale = "zh_TW"});
    Open();
    EXPECT_EQ(GreyBadges(), 18);
    EXPECT_EQ(Badge(5)->getPosition(), engine::Vec2(168, 912));
    // Counted in fours, level 5 opens the second row and level 23 is third in the sixth: 500
    // further right over two columns, 752 lower over four rows.
    EXPECT_EQ(Badge(23)->getPosition(), engine::Vec2(668, 160));
    EXPECT_EQ(Get<engine::Sprite>("LandLevelFont23")->getSpriteFrame().name, "LevelIconFont/front_huangdi_f.png");
    EXPECT_EQ(Get<engine::Sprite>("TopTitleSprite")->getSpriteFrame().name, "LevelIconLogo/front_zhihui_f.png");
    EXPECT_EQ(TextOf("LevelRewardText"), "集齊所有等級圖標, 即可獲得現金18,888 元大獎!");
}
