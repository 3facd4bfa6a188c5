#include <limits>

#include "protocol/ProtocolTest.h"

namespace support {
namespace {

using HallReplies = HandlerTest;
using testing::FieldsAre;
using testing::Pair;

constexpr int kHugeCount = std::numeric_limits<int>::max();

template <typename Row, typename Value>
std::vector<Value> Column(const std::vector<Row>& rows, Value Row::*field) {
    std::vector<Value> values;
    for (const Row& row : rows) values.push_back(row.*field);
    return values;
}

TEST_F(HallReplies, SwitchesSkipEmptyFieldsAndDefaultToOff) {
    Feed(Message(Reply::kSwitches).Text("0##1# 7x#no"));
    const auto& switches = Controller().m_kaiGuan;
    EXPECT_EQ(std::tuple(switches.Get(0), switches.Get(1), switches.Get(2), switches.Get(3), switches.Get(12)),
              std::tuple(0, 1, 7, 0, 0));
}

TEST_F(HallReplies, RoomLevelsAndEntryLimitsAreReplaced) {
    Message levels(Reply::kRoomLevels);
    levels.Int(kHugeCount);
    for (int value = 1; value <= 9 + 4; ++value) levels.Int(value);  // One row, and a piece of the next.
    Feed(levels);
    EXPECT_THAT(g_RoomConfig.m_levelConfigs, ElementsAre(FieldsAre(5, 6, 4, 1, 2, 3, 0, 7, 8, 9)));

    Feed(Message(Reply::kWildEnterLimits).Short(1).Int(1).Int(2).Int(3).Text("t").Int(5).Short(-6).Int(7));
    EXPECT_THAT(Table().m_laiziEnterLimits, ElementsAre(FieldsAre(1, 2, 3, "t", 5, -6, 7)));
}

TEST_F(HallReplies, OnlyANewerVersionGivesItsAddresses) {
    const auto version = [](int android) {
        Message reply(Reply::kVersion);
        reply.Int(9999).Text("a").Text("b").Byte(0).Text("http://ios");
        return reply.Int(android).Text("c").Text("d").Byte(0).Text("http://apk").Text("http://store");
    };
    Feed(version(6916));
    EXPECT_THAT(Controller().m_updateUrlMap, IsEmpty());
    Feed(version(6917));
    EXPECT_THAT(Controller().m_updateUrlMap,
                ElementsAre(Pair(100001, "http://ios"), Pair(100002, "http://apk"), Pair(100003, "http://store")));
}

TEST_F(HallReplies, ExchangeGoodsAreSortedByCost) {
    Message goods(Reply::kExchangeList);
    goods.Int(3);
    for (const int cost : {100, 500, 300})
        goods.Int(1).Byte(2).Int(cost).Int(4).Int(5).Byte(6).Int(7).Text("n").Text("u").Text("t");
    Feed(goods);
    EXPECT_THAT(Column(Controller().m_duiHuanList, &duiHuanInfo_t::cost), ElementsAre(500, 300, 100));
    EXPECT_THAT(Controller().m_duiHuanList[0], FieldsAre(1, 2, "n", 500, 4, 5, "u", 6, 7, "t"));
}

TEST_F(HallReplies, ExchangesAndRechargesChangeBalancesOnlyOnSuccess) {
    EXPECT_EQ(TipFor(Message(Reply::kExchangeItem).Byte(0).Int(40).Int(700)), LocalizedIt("str_notice_get_gift"));
    EXPECT_EQ(TipFor(Message(Reply::kExchangeItem).Byte(1)), LocalizedIt("str_notice_get_gift_failed"));
    EXPECT_EQ(TipFor(Message(Reply::kRecharge).Int(1).Text("").Int(5)), LocalizedIt("str_rechange_failed"));
    EXPECT_EQ(std::tie(Host().m_userScore, Host().m_userMoney), std::tuple(40, 700));

    EXPECT_EQ(TipFor(Message(Reply::kRechargePushed).Int(0).Text("").Int(900)), LocalizedIt("str_rechange_success"));
    EXPECT_EQ(Host().m_userMoney, 900);
    EXPECT_EQ(g_MyUserData->GetMoney(), 900);
}

TEST_F(HallReplies, OnlyAWebAddressIsOpenedForPayment) {
    EXPECT_EQ(TipFor(Message(Reply::kWebPayUrl).Int(1).Text("维护中").Text("https://refused.example/")), "维护中");
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://pay.example/1"}) {
        Feed(Message(Reply::kWebPayUrl).Int(0).Text("").Text(url));
    }
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://pay.example/1"));
}

TEST_F(HallReplies, PurchaseBonuses) {
    Feed(Message(Reply::kPurchaseBonuses)
             .Int(500)
             .Short(2)
             .Text("p")
             .Int(1)
             .Text("p")
             .Int(2)
             .Byte(0)
             .Byte(9)
             .Text("简")
             .Text("繁"));
    Feed(Message(Reply::kFirstRecharge).Byte(2));
    EXPECT_THAT(Controller().m_zengSong, FieldsAre("简", 500, ElementsAre(Pair("p", 2)), false, false, true));
    Feed(Message(Reply::kFirstRecharge).Byte(0));
    EXPECT_TRUE(Controller().m_zengSong.firstRechargeOpen);
}

TEST_F(HallReplies, Rankings) {
    Feed(Message(Reply::kRanking)
             .Text("d")
             .Int(80)
             .Int(9)
             .Int(1)
             .Int(5)
             .Int(600)
             .Text("n")
             .Int(3)
             .Text("u")
             .Byte(7)
             .Int(1));
    EXPECT_THAT(Controller().m_rankingList, FieldsAre(ElementsAre(FieldsAre(5, 1, 3, "u", 7, "n", 600)), "d", 9, 80));
    Feed(Message(Reply::kXunBuSiRanking).Text("e").Int(70).Int(8).Int(kHugeCount));
    EXPECT_THAT(Controller().m_xunBuSiRankingList, FieldsAre(IsEmpty(), "e", 8, 70));
    Feed(Message(Reply::kMatchRanking).Text("t").Short(1).Short(1).Int(2).Int(3).Text("r"));
    EXPECT_THAT(Controller().m_matchRanking, FieldsAre(ElementsAre(FieldsAre(2, 3, "r")), "t", true));
}

TEST_F(HallReplies, MasterPagesAccumulateWithTheOwnRecordFirstInItsPage) {
    const auto addMaster = [](Message& page, int userId, bool atTable) {
        page.Int(userId).Int(2).Text("n").Int(3).Text("u").Byte(4);
        for (int value = 5; value <= 12; ++value) page.Int(value);
        page.Byte(1).Int(13).Int(14).Int(15).Text("f").Text("l").Text("w").Text("m").Byte(!atTable);
        if (atTable) page.Text("host").Int(16).Int(17);
    };
    const int me = g_MyUserData->GetID();
    Message first = Message(Reply::kMasterRanking).Short(0).Text("h").Int(1).Int(2).Byte(0).Int(1);
    addMaster(first, 1, true);
    Message second = Message(Reply::kMasterRanking).Short(1).Byte(1).Int(2);
    addMaster(second, 2, false);
    addMaster(second, me, false);
    Feed(first);
    Feed(second);

    const auto& masters = Controller().m_masterList;
    ASSERT_THAT(Column(masters.rows, &landlordMasterUser_t::userID), ElementsAre(1, me, 2));
    const landlordMasterUser_t& top = masters.rows[0];
    EXPECT_EQ(std::tie(top.ranking, top.winTimes, top.lostTimes, top.level, top.iq, top.bestBei, top.bestWin, top.age),
              std::tuple(5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(std::tie(top.money, top.countryID, top.onlineSumTime, top.roomIp, top.roomPort, top.tableID),
              std::tuple(13, 14, 15, "host", 16, 17));
    EXPECT_EQ(masters.rows[2].tableID, 0);
    EXPECT_EQ(masters.header, "h");

    Feed(first);
    EXPECT_THAT(masters.rows, SizeIs(1));
}

TEST_F(HallReplies, MatchStartsAndEnds) {
    const auto state = [] {
        return std::tuple(Controller().m_hallMatchLeftTime, Controller().m_hallMatchState,
                          Controller().m_hallMatchBaseChip);
    };
    Controller().m_matchSignUpMap[{1}] = 1;
    Feed(Message(Reply::kMatchStarted).Byte(1).Int(600).Int(2).Int(50));
    EXPECT_EQ(state(), std::tuple(600, 2, 50));
    EXPECT_EQ(Controller().m_matchSignUpMap[{1}], 0);
    EXPECT_THAT(Controller().m_rankingList.rows, IsEmpty());

    Feed(Message(Reply::kMatchState).Byte(0).Int(1).Int(1).Int(1));
    EXPECT_EQ(state(), std::tuple(600, 0, 50));
    Feed(Message(Reply::kMatchOver));
    EXPECT_EQ(state(), std::tuple(-1, -1, -1));
}

TEST_F(HallReplies, MatchesAndPrizeTablesMergeById) {
    for (const int id : {70, 71}) {
        Feed(Message(Reply::kMatchList).Short(1).Short(id).Short(2).Int(3).Text("d"));
        Feed(Message(Reply::kMatchPrizeTable).Byte(2).Short(id).Int(1).Int(1).Int(3).Int(4).Int(5).Text("t").Text("p"));
    }
    Feed(Message(Reply::kMatchPrizeTable).Byte(9).Short(71).Int(0));
    EXPECT_THAT(Controller().m_matchList.at(70), FieldsAre(2, 3, "d"));
    EXPECT_THAT(Controller().m_matchRewardMap.at({70}), ElementsAre(FieldsAre(1, 3, 4, 5, "t", "p")));
    EXPECT_THAT(Controller().m_matchRewardMap.at({71}), IsEmpty());
}

TEST_F(HallReplies, SignUpsChangeOnlyWhenAccepted) {
    const auto& signUps = Controller().m_matchSignUpMap;
    Feed(Message(Reply::kMatchSignUps).Byte(2).Byte(1).Short(5));
    EXPECT_EQ(TipFor(Message(Reply::kMatchWithdraw).Byte(2).Short(5).Byte(1)), LocalizedIt("str_quit_match_failed"));
    EXPECT_EQ(signUps.at({5}), 1);
    Feed(Message(Reply::kMatchWithdraw).Byte(2).Short(5).Byte(0));
    EXPECT_EQ(TipFor(Message(Reply::kMatchSignUp).Byte(2).Short(5).Byte(1)), LocalizedIt("str_join_match_failed"));
    EXPECT_EQ(signUps.at({5}), 0);
    Feed(Message(Reply::kMatchSignUp).Byte(2).Short(5).Byte(0));
    EXPECT_EQ(signUps.at({5}), 1);
}

TEST_F(HallReplies, OwnPrizesStaySortedAndEveryClaimRemovesOne) {
    const auto prizeIds = [] { return Column(Controller().m_myGiftList, &matchRewardSelfList_t::prizeID); };
    Message prizes = Message(Reply::kOwnPrizes).Int(2);
    for (const int id : {10, 30}) prizes.Int(id).Int(2).Int(3).Int(4).Int(5).Int(1).Text("n").Text("");
    Feed(prizes);
    Feed(Message(Reply::kRoomMatchOver).Int(20).Int(2).Int(3).Int(4).Int(5).Text("m").Text(""));
    ASSERT_THAT(prizeIds(), ElementsAre(30, 20, 10));
    EXPECT_THAT(Controller().m_myGiftList[0], FieldsAre(30, 2, 3, 4, 5, 1, "n", ""));
    EXPECT_THAT(Controller().m_myGiftList[1], FieldsAre(20, 2, 3, 4, 5, 0, "m", ""));

    const int money = Host().m_userMoney;
    EXPECT_EQ(TipFor(Message(Reply::kClaimPrize).Byte(1).Int(10).Int(1).Int(5)), LocalizedIt("str_get_reward_failed"));
    EXPECT_EQ(TipFor(Message(Reply::kClaimPrize).Byte(0).Int(20).Int(2).Int(50)),
              LocalizedIt("str_get_reward_success"));
    Feed(Message(Reply::kClaimPrize).Byte(0).Int(30).Int(1).Int(500));
    EXPECT_THAT(prizeIds(), IsEmpty());
    EXPECT_EQ(Host().m_userMoney, money + 500);
}

TEST_F(HallReplies, WinnersAreListedNewestFirstAndAnnounced) {
    Message winners = Message(Reply::kOthersPrizes).Int(2);
    for (const char* name : {"A", "B"}) {
        winners.Int(1).Int(2).Text("u").Byte(3).Text(name).Int(4).Int(5).Short(6).Text("x").Text("p").Text("y");
    }
    Feed(winners);
    const auto winner = [](int kind, const char* prize) {
        return Message(Reply::kPrizeWinner)
            .Int(1)
            .Int(2)
            .Text("")
            .Byte(0)
            .Text("C")
            .Int(kind)
            .Int(88)
            .Text("")
            .Text(prize)
            .Text("");
    };
    Feed(winner(1, R"({"CN":"金币","HFN":"金幣"})"));
    Feed(winner(2, "茶"));
    Feed(winner(1, "Null"));
    Feed(Message(Reply::kMatchWinners).Short(3).Short(1).Text("D").Short(2).Short(4));
    Feed(Message(Reply::kMatchWinners).Short(5).Short(1).Text("E").Short(1).Short(1));
    Feed(Message(Reply::kServerNotice).Text(R"({"HFN":"繁"})").Short(1).Short(1));
    Feed(Message(Reply::kServerNotice).Text("维护").Short(1).Short(5));

    const auto& listed = Controller().m_otherRewardList;
    ASSERT_THAT(Column(listed, &matchOtherRewardList_t::nickName), ElementsAre("B", "A", "C", "C"));
    EXPECT_THAT(listed[0], FieldsAre(2, "u", 3, 2, 1, "B", 4, 5, "x", "p", "y", 6));
    EXPECT_THAT(
        Controller().m_broadcastQueue,
        ElementsAre(FieldsAre("恭喜 C 获得88金币", 2, 2), FieldsAre("恭喜 C 获得茶", 2, 2),
                    FieldsAre("恭喜 D 获得挑战赛第2名", 4, 3), FieldsAre("恭喜 E1名", 1, 3), FieldsAre("维护", 5, 1)));
}

TEST_F(HallReplies, AFloodOfNoticesKeepsOnlyTheNewest) {
    const std::size_t sent = boardMsg_t::kMostWaiting + 10;
    for (std::size_t n = 1; n <= sent; ++n) {
        Feed(Message(Reply::kServerNotice).Text("通知" + std::to_string(n)).Short(1).Short(1));
    }
    const auto& queue = Controller().m_broadcastQueue;
    ASSERT_EQ(queue.size(), boardMsg_t::kMostWaiting);
    EXPECT_EQ(queue.front().text, "通知11");
    EXPECT_EQ(queue.back().text, "通知" + std::to_string(sent));
}

TEST_F(HallReplies, AnniversaryAndDailyRewardsSetTheBalance) {
    Feed(Message(Reply::kAnniversaryInfo).Byte(0).Byte(5).Int(888));
    Feed(Message(Reply::kAnniversaryReward).Int(1888));
    EXPECT_THAT(Controller().m_zhouNianQing, FieldsAre(1, 5, 888));
    EXPECT_EQ(std::tuple(Host().m_userMoney, g_MyUserData->GetMoney()), std::tuple(1888, 1888));

    Feed(Message(Reply::kDailyReward).Int(3).Int(300).Int(2188));
    EXPECT_EQ(Controller().m_loginReward.reward["RewardMoney"].ToInt(), 300);
    EXPECT_EQ(Host().m_userMoney, 2188);
}

TEST_F(HallReplies, SmallRewardsGoToTheLocalSeat) {
    Seat(0).m_userMoney = 100;
    Feed(Message(Reply::kLoginStreak).Int(1).Int(0).Int(4).Int(1));
    Feed(Message(Reply::kLoginStreak).Int(0).Int(0).Int(9).Int(0));
    Feed(Message(Reply::kSmallReward).Int(1).Int(0).Int(999));
    EXPECT_EQ(std::tie(Seat(0).m_loginDays, Seat(0).m_hasLoginReward), std::tuple(4, true));
    Feed(Message(Reply::kSmallReward).Int(0).Int(0).Int(20));
    Feed(Message(Reply::kMatchRewardPaid).Int(3));
    EXPECT_EQ(std::tie(Seat(0).m_userMoney, Seat(0).m_hasLoginReward), std::tuple(123, false));
}

TEST_F(HallReplies, LuckyWheel) {
    auto& wheel = Controller().m_luckTurn;
    Feed(Message(Reply::kWheelInfo).Short(3).Short(2).Short(1).Int(7).Short(1).Int(500).Text("u"));
    ASSERT_EQ(wheel.gifts["Gifts"].GetSize(), 1);
    EXPECT_EQ(wheel.gifts["Gifts"][1]["GiftNum"].ToInt(), 500);
    EXPECT_EQ(std::tie(wheel.dailySpins, wheel.freeSpins), std::tuple(3, 2));

    Feed(Message(Reply::kWheelSpin).Short(1).Byte(1).Int(7).Short(0).Int(500).Text("").Int64(4321));
    Feed(Message(Reply::kWheelSpin).Short(0).Byte(0));
    EXPECT_EQ(std::tie(wheel.freeSpins, Host().m_userMoney), std::tuple(0, 4321));
}

TEST_F(HallReplies, SystemMessagesAndOnlineCount) {
    const std::string text = R"({"CN":"简","HFN":"繁"})";
    Feed(Message(Reply::kSystemMessage).Int(0).Text("").Text(text).Text(""));
    EXPECT_EQ(Controller().GetSystemMessage(), "简");
    Feed(Message(Reply::kSystemMessageWithVersion)
             .Int(0)
             .Text("")
             .Text(text)
             .Text("")
             .Int(611)
             .Text("v")
             .Text("1")
             .Text("2"));
    EXPECT_EQ(Controller().GetSystemMessage(), text);
    Feed(Message(Reply::kOnlineCount).Int(321));
    EXPECT_EQ(Net().m_onlineNums, 321);
}

}  // namespace
}  // namespace support
