#include "protocol/ProtocolTest.h"

namespace support {
namespace {

/// The handlers against the stand-in's own packets: the two were written apart and must agree on every field.
class WholeHand : public ProtocolTest, public testing::WithParamInterface<int> {
protected:
    void WaitForPlays(std::size_t count) {
        WaitUntil([&] { return Server().Wire().Sent(Reply::kPlay).size() >= count; }, "the plays", 120s);
    }

    void ExpectTheServersTable() {
        Settle();
        const standin::Table& table = *Server().PlayerTable();
        const standin::Hand& hand = *table.CurrentHand();
        for (int index = 0; index < kSeatCount; ++index) {
            // The client numbers seats from the player's own, the server from its fixed seat 0.
            // With FirstSeat() 2 at a table of three, client seats 0, 1 and 2 are server seats 2,
            // 0 and 1.
            const int seat = (table.FirstSeat() + index) % kSeatCount;
            EXPECT_EQ(Seat(index).m_userId, table.GetSeat(seat).profile->id);
            EXPECT_EQ(Seat(index).m_cardNums, std::ssize(hand.Cards(seat)));
        }
        EXPECT_THAT(Seat(0).m_handCards, testing::UnorderedElementsAreArray(hand.Cards(table.FirstSeat())));
    }
};

TEST_P(WholeHand, StaysInStepThroughALostConnection) {
    Server().GetLobby().newAccount.coins = Server().GetLobby().FindLevel(GetParam())->minMoney + 1000;
    SitDown(GetParam());
    Net().UserReady();
    WaitUntil([] { return g_RoomConfig.GetInGame(); }, "the deal");
    Net().OnUserRequireAI(1);
    WaitForPlays(2);

    Server().Cut(Channel::kRoom);
    WaitUntil([&] { return !Server().Wire().Sent(Reply::kReconnectState).empty(); }, "the reconnection");
    ExpectTheServersTable();
    WaitForPlays(6);
    ExpectTheServersTable();

    WaitUntil([] { return !g_RoomConfig.GetInGame(); }, "the result", 300s);
    EXPECT_EQ(Seat(0).m_userMoney, Server().Player()->coins);
    EXPECT_EQ(Host().m_winTimes + Host().m_loseTimes, Server().Player()->wins + Server().Player()->losses);
    // One login came from sitting down, the other from the reconnection.
    EXPECT_THAT(Requests(Request::kRoomLogin), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(RoomLevel, WholeHand, testing::Values(1, 2));

}  // namespace
}  // namespace support
