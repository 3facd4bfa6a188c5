#include "foundation/GameEngine.h"

#include <gtest/gtest.h>

TEST(GameEngine, TheLocaleGivesTheCodes) {
    const struct {
        const char *country, *language;
        int areaCode, languageCode;
    } cases[] = {{"CN", "zh", 1, 1},  {"hk", "zh", 2, 2}, {"MO", "zh", 8, 2},  {"TW", "zh", 9, 2}, {"Hk", "zh", 3, 1},
                 {"SG", "zh", 15, 1}, {"it", "it", 6, 4}, {"BG", "bg", 3, 23}, {"TW", "en", 9, 3}, {"", "", 3, 3}};
    CGameEngine game;
    for (const auto& c : cases) {
        game.SetLocale(c.country, c.language);
        EXPECT_EQ(game.GetCountryAreaCode(), c.areaCode) << c.country;
        EXPECT_EQ(game.GetLaguageCode(), c.languageCode) << c.country << ' ' << c.language;
    }
}

TEST(GameEngine, IgnoresAnUnknownKindOfNetwork) {
    CGameEngine game;
    game.SetNetStatusType(kNetMobile);
    game.SetNetStatusType(5);
    game.SetNetStatusType(-1);
    EXPECT_EQ(game.GetNetStatusType(), kNetMobile);
}
