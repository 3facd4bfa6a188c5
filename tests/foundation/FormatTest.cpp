/*
 * Compares the formatting of amounts, names and times with tables of expected texts. The functions
 * take no locale; they follow the game engine behind a global pointer, which the fixture sets for
 * each test. A test that changes the locale therefore changes the units and characters that later
 * calls return.
 */
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "base/Clock.h"
#include "foundation/GameEngine.h"

class Format : public testing::Test {
protected:
    Format() {
        m_game.SetLocale("CN", "zh");
        g_pGameEngine = &m_game;
    }
    // The engine is a member and dies with the fixture, so the pointer must not outlast it.
    ~Format() override { g_pGameEngine = nullptr; }

    CGameEngine m_game;
};

TEST_F(Format, Amounts) {
    const struct {
        // The columns differ in where units begin and in what happens to the rest. For 1234567
        // formatMoney rounds 123.4567 to 123.5, while formatNumber2 and formatNumber3 cut it to
        // 123.4. The unit is chosen before rounding, so 99999999 becomes 10000w and not 1y.
        const char *amount, *number, *numberMoney, *money, *number2, *number3;
    } cases[] = {
        {"", "", "", "", "", ""},
        {"999", "999", "999", "999", "999", "999"},
        {"1234", "1,234", "1,234", "1,234", "1,234", "1234"},
        {"12345", "12,345", "12,345", "12,345", "12,345", "1.2万"},
        {"100000", "10w", "10w", "100,000", "100,000", "10万"},
        {"123456", "12.346w", "12.35w", "123,456", "123,456", "12.3万"},
        {"1234567", "123.457w", "123.46w", "123.5万", "123.4万", "123.4万"},
        {"12345678", "1234.568w", "1234.57w", "1234.6万", "1234.5万", "1234.5万"},
        {"99999999", "10000w", "10000w", "10000万", "9999.9万", "9999.9万"},
        {"100000000", "1y", "1y", "1亿", "1亿", "1亿"},
        {"1234567890", "12.346y", "12.35y", "12.35亿", "12.34亿", "12.34亿"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(formatNumber(c.amount), c.number);
        EXPECT_EQ(formatNumberMoney(c.amount), c.numberMoney);
        EXPECT_EQ(formatMoney(c.amount), c.money);
        EXPECT_EQ(formatNumber2(c.amount), c.number2);
        EXPECT_EQ(formatNumber3(c.amount), c.number3);
    }
    EXPECT_EQ(formatNumberMoney("-300"), "-300");

    // Outside the mainland locale the units are written in traditional characters.
    m_game.SetLocale("US", "en");
    EXPECT_EQ(formatMoney("1234567"), "123.5萬");
    EXPECT_EQ(formatMoney4("123456789"), "1.23億");
}

// The first decimal is cut off, not rounded: 1999 gives 1.9K, and 999999 stays at 999.9K. Negative
// amounts are cut towards zero, so -1550 gives -1.5K.
TEST_F(Format, EnglishAmountsAreNeverRoundedUp) {
    // Prizes are counted in 64 bits, beyond what a double holds exactly.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},
        {1000, "1K"},
        {1999, "1.9K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1299999, "1.2M"},
        {2147483647, "2.1B"},
        {1'000'000'000'000, "1000B"},
        {9'223'372'036'854'775'807, "9223372036.8B"},
        {-1550, "-1.5K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(wtoformatNumberBlindEn_label(value), text);
}

TEST_F(Format, Names) {
    EXPECT_EQ(getSubName("一二三四", 3), "一二三");
    // A Chinese character counts as two here, so four of them fill a width of 8. The dot is added
    // only when something was cut.
    EXPECT_EQ(getSubNameZE("PlayerName123", 8), "PlayerNa.");
    EXPECT_EQ(getSubNameZE("12345678", 8), "12345678");
    EXPECT_EQ(getSubNameZE("一二三四五六", 8), "一二三四.");
    // Digits are collected across whatever lies between them, and the minus sign is skipped.
    // Without any digit the result is -1.
    EXPECT_EQ(GetIntFromString("a1b-2中3"), 123);
    EXPECT_EQ(GetIntFromString("abc"), -1);
}

TEST_F(Format, Times) {
    EXPECT_EQ(getTimeString(-5), "00:00");
    // 3725 seconds are 62 minutes and 5 seconds; whole hours are dropped, which leaves 02:05.
    EXPECT_EQ(getTimeString(3725), "02:05");
    // Seconds vanish from one hour on. 195335 is 2 days, 6 hours, 15 minutes and 35 seconds, and
    // the 35 are not shown.
    const std::pair<int, const char*> playTimes[] = {
        {-5, "0秒"},
        {59, "59秒"},
        {60, "1分0秒"},
        {3599, "59分59秒"},
        {3600, "1小时0分"},
        {3725, "1小时2分"},
        {86399, "23小时59分"},
        {86400, "1天0小时0分"},
        {195'335, "2天6小时15分"},
        {2 * 86400 + 6 * 3600 + 28 * 60, "2天6小时28分"},
    };
    for (const auto& [seconds, text] : playTimes) EXPECT_EQ(SecondsToVisitualF(seconds), text) << seconds;
    m_game.SetLocale("TW", "zh");
    EXPECT_EQ(SecondsToVisitualF(2 * 86400 + 6 * 3600 + 28 * 60 + 59), "2天6小時28分");
    m_game.SetLocale("CN", "zh");

    const base::ManualClock clock;
    int month = 0;
    int day = 0;
    EXPECT_EQ(GetTimeDateYue(month, day), 6);
    // A local date depends on the time zone, so the day may be one off.
    EXPECT_NEAR(day, 15, 1);
    EXPECT_EQ(GetTimeDateNum(), day);
}
