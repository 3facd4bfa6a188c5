/*
 * Checks the state kept around a table: who sits where, the cards held and counted, what the end
 * of a hand clears, and the seat and level lookups of `CRoomConfig`. The `TableState` tests share
 * one `CLandlordMain` singleton, so the fixture resets it before each and gives users and seats
 * known numbers. The remaining tests build their own player or configuration and need no table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/CardText.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"

namespace {

class TableState : public testing::Test {
protected:
    TableState() {
        table.Reset();
        table.GetHostPlayer()->m_userId = 7;
        for (int index = 0; index < kSeatCount; ++index) {
            Seat(index).m_userId = 10 + index;
            // Seat IDs are shifted from the indexes on purpose: indexes 0, 1, 2 get IDs 2, 0, 1,
            // so a lookup that confuses the two finds the wrong player.
            Seat(index).SetUserSeatID((index + 2) % kSeatCount);
        }
    }

    // Valid for 0 to 2 only; outside that range the lookup returns null, which is dereferenced
    // here.
    CLandlordPlayer& Seat(int index) { return *table.GetPlayerbyPredefine(index); }

    CLandlordMain& table = *CLandlordMain::instance();
    CRoom& room = *table.GetRoom();
};

TEST_F(TableState, FindsPlayers) {
    EXPECT_EQ(table.GetPlayerbyPredefine(3), nullptr);
    EXPECT_EQ(table.GetPlayerbyPredefine(-1), nullptr);
    EXPECT_EQ(table.GetPlayerbySeatId(0), &Seat(1));
    EXPECT_EQ(table.GetPlayerbySeatId(3), nullptr);
    // The host's own number 7 leads to index 0, although that seat carries 10. After a logout
    // index 0 can still be found by its number, while index 2 cannot.
    EXPECT_EQ(table.GetPlayerbyUserId(7), &Seat(0));
    EXPECT_EQ(table.GetPlayerbyUserId(12), &Seat(2));

    Seat(0).UserLogoutRoom();
    Seat(2).UserLogoutRoom();
    EXPECT_EQ(table.GetPlayerbyUserId(10), &Seat(0));
    EXPECT_EQ(table.GetPlayerbyUserId(12), nullptr);
}

TEST_F(TableState, FollowsTheLocalHand) {
    CLandlordPlayer& me = Seat(0);
    me.OnSendCardAddCard(SortedCards("K93"));
    me.IAmLanlord(Cards("5W"));
    EXPECT_EQ(CardText(me.m_handCards), "WK953");
    // Returns how many cards were really taken: 9 and 5 are held, 4 is not, so W, K and 3 remain.
    EXPECT_EQ(me.OutCard(Cards("945")), 2);
    EXPECT_EQ(me.m_cardNums, 3);
    // Taking five from three stops at zero.
    me.MinOutCardNums(5);
    EXPECT_EQ(me.m_cardNums, 0);

    // The others' cards are only counted.
    Seat(1).SetCardNums(17);
    EXPECT_EQ(Seat(1).OutCard(Cards("4")), 0);
    EXPECT_EQ(Seat(1).m_cardNums, 17);
}

TEST_F(TableState, ASubstituteCountsOnceAndNeverOnTheTable) {
    Seat(1).m_laiziReplaceCards = {0x35, 0x36};
    room.AddRoomOutCard({0x36});
    // 0x36 already lies on the table, so it does not count. Asking about 0x35 uses it up, which is
    // why the same question gets a different answer the second time.
    EXPECT_FALSE(Seat(1).IsLaiziPai(0x36));
    EXPECT_TRUE(Seat(1).IsLaiziPai(0x35));
    EXPECT_FALSE(Seat(1).IsLaiziPai(0x35));
}

TEST_F(TableState, KeepsResultCardsBySeat) {
    room.SetUserSeatInfo();
    // User 12 has index 2 and so seat ID (2 + 2) % 3 = 1. Both of its additions are kept in order,
    // while user 99 has no seat and its cards are dropped.
    room.AddResultCard(Cards("3"), 12);
    room.AddResultCard(Cards("4"), 12);
    room.AddResultCard(Cards("5"), 99);
    EXPECT_EQ(CardText(room.GetResultCard(7)), "34");
    EXPECT_THAT(room.GetResultCard(0), testing::IsEmpty());
    EXPECT_EQ(room.GetSeatIDByUID(99), -1);
}

TEST_F(TableState, TheEndOfAHandLeavesNothingForTheNext) {
    room.AddRoomOutCard(Cards("22"));
    room.SetBackCard(Cards("345"));
    room.m_laiziMode = room.m_landlordCalled = Seat(2).m_isLandlord = true;
    Seat(1).m_autoPlay = 1;

    kfRoomEvent().OnEventCloseRoom();
    EXPECT_FALSE(room.m_laiziMode || room.m_landlordCalled || Seat(2).m_isLandlord || Seat(1).m_autoPlay);
    EXPECT_THAT(room.m_backCards, testing::IsEmpty());
    EXPECT_EQ(room.m_roomBaseRX, 1);
    EXPECT_EQ(room.m_newTurn, 1);
    // K3 could not answer the 22 of the finished hand; offering the 3 shows that the next hand
    // leads freely.
    EXPECT_EQ(CardText(*room.TipOutCard(SortedCards("K3"))), "3");
}

TEST(Player, WinRateAndTitle) {
    CLandlordPlayer player;
    player.SetUserWinTimes(3, 1);
    EXPECT_FLOAT_EQ(player.m_winRate, 75);
    // The two counts add up to 4,000,000,000, more than a 32-bit `int` holds, so the sum needs a
    // wider type. With no games at all the rate is 0 and not a division by zero.
    player.SetUserWinTimes(2'000'000'000, 2'000'000'000);
    EXPECT_FLOAT_EQ(player.m_winRate, 50);
    player.SetUserWinTimes(0, 0);
    EXPECT_FLOAT_EQ(player.m_winRate, 0);

    player.SetUserLevel(3, 1);
    EXPECT_EQ(player.m_levelName, "长工");
    // Only the script changes, the level 3 set before is kept. Levels outside the titles, such as
    // 0 and 24, fall back to the lowest one.
    player.CalcateNickName(2);
    EXPECT_EQ(player.m_levelName, "長工");
    EXPECT_EQ(LevelTitle(23, 1), "帝王");
    EXPECT_EQ(LevelTitle(24, 1), "包身工");
    EXPECT_EQ(LevelTitle(0, 2), "包身工");
}

TEST(RoomConfig, ConvertsSeats) {
    CRoomConfig config;
    for (int mine = 0; mine < kSeatCount; ++mine) {
        config.setMySeat(mine);
        for (int step = 0; step < kSeatCount; ++step) {
            // Local seat 1 is always one's own. With server seat 2 as mine, step 1 is server seat
            // (2 + 1) % 3 = 0 and local seat 2.
            EXPECT_EQ(config.getLocalSeatId((mine + step) % kSeatCount), step + 1);
            EXPECT_EQ(config.getServerSeatId(step + 1), (mine + step) % kSeatCount);
        }
    }
    // The remainder of a negative number is negative in C++, here -2, yet the result must still be
    // a local seat.
    EXPECT_THAT(config.getLocalSeatId(INT32_MIN), testing::AnyOf(1, 2, 3));
}

TEST(RoomConfig, FindsLevels) {
    CRoomConfig config;
    config.m_levelConfigs = {
        {.level = 9}, {.minMoney = 1000, .maxMoney = 9999, .level = 1}, {.minMoney = 10000, .level = 2}};
    // Both limits are inclusive, and the row without `maxMoney` is open upwards. The row with
    // neither limit matches none of these sums.
    for (const auto& [money, level] : {std::pair{500, -1}, {1000, 1}, {9999, 1}, {10000, 2}, {10'000'000, 2}}) {
        EXPECT_EQ(config.GetLevelByMoney_Mahjong(0, money), level) << money;
    }
    mjquickMoneyConfig_t row;
    EXPECT_TRUE(config.GetLevelInfoByLevel(0, 2, row));
    EXPECT_FALSE(config.GetLevelInfoByLevel(0, 3, row));
    // The failed lookup for level 3 has left the row found before it untouched.
    EXPECT_EQ(row.minMoney, 10000);
}

TEST(RoomConfig, RecognisesItsOwnPlayInAnyOrder) {
    CRoomConfig config;
    config.SetUserOutCard({0x15, 0x05});
    EXPECT_TRUE(config.IsTheSameOutCard(CardList{0x05, 0x15}));
    // The order is free but the suit counts: 0x25 is also a five, yet not the card that was
    // played.
    EXPECT_FALSE(config.IsTheSameOutCard(CardList{0x05, 0x25}));
    EXPECT_FALSE(config.IsTheSameOutCard(CardList{0x05, 0x15, 0x25}));
}

}  // namespace
