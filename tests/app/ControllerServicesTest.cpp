/*
 * Checks small services of the controller and the game engine: choosing a text by script, recharge
 * bonuses, rank pictures and ordinals, and the end of a hall match. Each test gets a fresh engine
 * and controller from the fixture.
 */
#include <gtest/gtest.h>

#include "app/VantaMain.h"
#include "foundation/GameEngine.h"

namespace {

class ControllerServices : public testing::Test {
protected:
    ControllerServices() { g_pGameEngine = &game; }
    ~ControllerServices() override {
        // The controller goes first, while the global pointer and the engine behind it are still
        // valid; the members outlive this body.
        CLandVantaMain::destroyInstance();
        g_pGameEngine = nullptr;
    }

    CGameEngine game;
    CLandVantaMain& controller = *CLandVantaMain::instance();
};

TEST_F(ControllerServices, AServerTextIsTakenInThePlayersScript) {
    const std::string both = R"({"CN": "简", "HFN": "繁"})";
    game.SetLocale("CN", "zh");
    EXPECT_EQ(GetInternalString(both), "简");
    EXPECT_EQ(GetInternalString(R"({"HFN": "繁"})"), "Unknow");
    game.SetLocale("US", "en");
    EXPECT_EQ(GetInternalString(both), "繁");
    // Whatever is not a JSON object comes back unchanged, be it plain text, broken JSON or a valid
    // array.
    for (const char* plain : {"", "100金币", "888", "\"quoted\"", "[1]", "null", "{broken"}) {
        EXPECT_EQ(GetInternalString(plain), plain);
    }
}

TEST_F(ControllerServices, TheFirstRechargeBonusLastsAsLongAsTheOffer) {
    controller.m_zengSong = {.firstRechargeBonus = 30000,
                             .bonusByProduct = {{kFirstRechargeProduct, 100}, {"other", 200}},
                             .firstRechargeOpen = true};
    EXPECT_EQ(controller.GetZengSongMoney(kFirstRechargeProduct), 30000);
    EXPECT_EQ(controller.GetZengSongMoney("other"), 200);
    EXPECT_EQ(controller.GetZengSongMoney("unknown"), 0);
    controller.m_zengSong.firstRechargeOpen = false;
    // With the offer closed, the same product falls back to its entry in the table.
    EXPECT_EQ(controller.GetZengSongMoney(kFirstRechargeProduct), 100);
}

TEST_F(ControllerServices, RanksHaveDigitPicturesAndEnglishOrdinals) {
    EXPECT_EQ(controller.GetNumImage(0), "RankingBoard/icon_0.png");
    EXPECT_EQ(controller.GetNumImage(10) + controller.GetNumImage(-1), "");
    std::string suffixes;
    // Covers 11 to 13, 111 and 112, which take "th" despite their last digit, beside 21 and 101,
    // which do not.
    for (const int rank : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111, 112}) {
        suffixes += std::to_string(rank) + GetShortRankingString(rank) + ' ';
    }
    EXPECT_EQ(suffixes, "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 101st 111th 112th ");
}

TEST_F(ControllerServices, TheEndOfTheHallMatchEndsOnlyItsOwnSignUp) {
    controller.MatchOver();
    // Ending a match without any sign-up must not add an entry.
    EXPECT_TRUE(controller.m_matchSignUpMap.empty());

    controller.m_hallMatchState = 2;
    controller.m_matchSignUpMap = {{{1, 2}, 1}, {{3, 2}, 1}};
    controller.MatchOver();
    EXPECT_EQ(controller.m_hallMatchState, -1);
    // The entry for match 1 stays in the map with 0, and match 3 keeps its 1.
    EXPECT_EQ(controller.m_matchSignUpMap.at({1}), 0);
    EXPECT_EQ(controller.m_matchSignUpMap.at({3}), 1);
}

}  // namespace
