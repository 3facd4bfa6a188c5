/*
 * Checks the limits of a user's money, what `Clear` resets and how cards are sorted.
 */
#include "foundation/UserData.h"

#include <gmock/gmock.h>

#include <climits>

TEST(UserData, MoneyNeverGoesNegativeOrWraps) {
    CUserData user;
    user.SetMoney(50);
    user.AddMoney(-100);
    EXPECT_EQ(user.GetMoney(), 0);

    user.SetMoney(2'000'000'000);
    user.AddMoney(2'000'000'000);
    // The sum passes through 4'000'000'000, beyond 32 bits, without being cut.
    user.AddMoney(-3'000'000'000);
    EXPECT_EQ(user.GetMoney(), 1'000'000'000);

    // Stops at `LONG_MAX`, so the next line leaves exactly 7.
    user.AddMoney(LONG_MAX);
    user.AddMoney(7 - LONG_MAX);
    EXPECT_EQ(user.GetMoney(), 7);

    user.SetMoney(5'000'000'000);
    // `GetMoney` returns the low 32 bits.
    EXPECT_EQ(user.GetMoney(), 705'032'704);
}

TEST(UserData, ClearResetsTheAccountAndKeepsTheSeat) {
    CUserData user;
    user.SetSex(0);
    user.setLevel(5);
    // Does not change what `getLevel` returns.
    user.SetLevel(3);
    user.setSeatId(2);
    user.SetHeadUrl("http://host/a.png");
    user.SetLocalHeader("/data/a.png");
    EXPECT_EQ(user.getLevel(), 5);
    EXPECT_EQ(user.GetHeadName(), "common/male.png");

    user.Clear();
    EXPECT_EQ(user.getLevel(), 1);
    EXPECT_EQ(user.getLevelName(), "骑士");
    EXPECT_EQ(user.GetHeadName(), "common/female.png");
    EXPECT_EQ(user.GetHeadUrl(), "");
    EXPECT_EQ(user.GetSeatID(), 2);
    // The local picture outlives `Clear`, unlike the address.
    EXPECT_EQ(user.GetHeadUUIDUrl(), "/data/a.png");
}

TEST(UserData, SeparatesFlowerCards) {
    CUserData user;
    // 0x4F is the last ordinary card here and 0x51 a flower; 0x50 goes into neither list.
    user.setUserSrcCard({0x01, 0x4F, 0x50, 0x51});
    EXPECT_THAT(user.getUserComCard(), testing::ElementsAre(0x01, 0x4F));
    EXPECT_THAT(user.getUserHuaCard(), testing::ElementsAre(0x51));
}
