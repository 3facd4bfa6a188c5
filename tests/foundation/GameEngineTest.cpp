/*
 * Sets locales and network kinds on a game engine and checks the codes and the type region that
 * follow. The area code comes from the country alone, the language code from both.
 */
#include "foundation/GameEngine.h"

#include <gtest/gtest.h>

#include "engine/Font.h"

TEST(GameEngine, TheLocaleGivesTheCodes) {
    const struct {
        const char *country, *language;
        // Country codes match in capitals or in small letters but not mixed: "Hk" gets area 3,
        // like an unknown country, and with it language code 1 instead of 2.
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

// Hong Kong and Macau share a region. A country that is not listed falls to Taiwan's type, even
// for English.
TEST(GameEngine, ReadersOfTraditionalCharactersGetTheTypeOfTheirRegion) {
    const struct {
        const char *country, *language;
        engine::TypeRegion region;
    } cases[] = {{"TW", "zh", engine::TypeRegion::kTaiwan},   {"HK", "zh", engine::TypeRegion::kHongKong},
                 {"mo", "zh", engine::TypeRegion::kHongKong}, {"CN", "zh", engine::TypeRegion::kMainland},
                 {"SG", "zh", engine::TypeRegion::kMainland}, {"US", "en", engine::TypeRegion::kTaiwan},
                 {"HK", "en", engine::TypeRegion::kHongKong}, {"", "", engine::TypeRegion::kTaiwan}};
    CGameEngine game;
    for (const auto& c : cases) {
        game.SetLocale(c.country, c.language);
        EXPECT_EQ(engine::typeRegion(), c.region) << c.country << ' ' << c.language;
    }
    // The type region is global and outlives this engine, so it is put back for the tests that
    // follow.
    game.SetLocale("CN", "zh");
}

TEST(GameEngine, IgnoresAnUnknownKindOfNetwork) {
    CGameEngine game;
    game.SetNetStatusType(kNetMobile);
    // Values out of range must leave the last valid one in place.
    game.SetNetStatusType(5);
    game.SetNetStatusType(-1);
    EXPECT_EQ(game.GetNetStatusType(), kNetMobile);
}
