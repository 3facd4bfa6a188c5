/*
 * Calls the client's sending methods and reads what reached the test server: channel, body bytes,
 * whether a call was held back and whether an oversized packet went out. The fixture opens both
 * the hall and the room connection, since the byte table has requests for each. In the two
 * table-driven tests a row pairs a request with a lambda that sends it, and the history is cleared
 * before the call so that no earlier packet is judged in its place.
 */
#include <functional>

#include "protocol/ProtocolTest.h"

namespace support {
namespace {

class Requesting : public ProtocolTest {
protected:
    void SetUp() override {
        LogIn();
        ConnectRoom();
    }
};

/// Blanks are only for the reader.
std::string FromHex(std::string hex) {
    // Digits are read two at a time, so a blank left in would shift the pairs: "01 00000002" must
    // become 01, 00, 00, 00, 02.
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

// Numbers go out with the highest byte first. A text is a four-byte length that counts the closing
// null, then the characters and the null: "d" becomes 00000002 64 00.
TEST_F(Requesting, PutsTheseBytesOnTheWire) {
    const mobileRegist_t account{"1", "2", "n", 3, 1, "p", 1, "d"};
    // Requests 1552 and 1555 both take this order: 1552 writes all nine fields behind a leading
    // 02, 1555 leaves out the 2, the 1 and "d".
    const duiHuanRequire_t order{7, 2, 1, "a", "b", "c", "d", "e", "f"};
    const std::string accountBody =
        "00000002 3100 00000002 3200 00000002 6E00 00000003 00000001 00000002 7000 00000001 00000002 6400";
    const struct {
        std::uint32_t command;
        Channel channel;
        std::function<void()> send;
        std::string body;
    } cases[] = {
        {259, Channel::kHall,
         [] {
             Net().LoginHallServer_Vistor({1, "d", "n", 1, 1, 4, 0});
         },
         "01 00000002 6400 00000002 6E00 00000001 00000001 00000004 00000000"},
        {278, Channel::kHall,
         [] {
             // The wire order differs from the order of the fields: u, n, g, p and then the
             // number.
             Net().LoginHallServer_FB({"g", "p", "n", "u", 2});
         },
         "00000002 7500 00000002 6E00 00000002 6700 00000002 7000 00000002"},
        {290, Channel::kHall, [] { Net().RequireChangeUserInfo(1, 5, "n"); }, "00000005 00000001 00000002 6E00"},
        {291, Channel::kHall, [&] { Net().RequireBindAccount(account); }, accountBody},
        {292, Channel::kHall, [] { Net().LoginHallServer_Phone("a", "p"); }, "00000002 6100 00000002 7000"},
        {293, Channel::kHall, [] { Net().RequireMobileForgetPassword("1", "2", "p"); },
         "00000002 3100 00000002 3200 00000002 7000"},
        {305, Channel::kHall, [&] { Net().RequireRegistAccount(account); }, accountBody},
        {307, Channel::kHall, [] { Net().RequireNewestKaiGuan(); }, "00000002 000186A3 00000006 36 39 31 36 31 00"},
        {309, Channel::kHall, [] { Net().RequireChangeCountry(3); }, "00000011 7B22636F756E7472796964223A337D0A00"},
        {1123, Channel::kHall, [] { Net().RequireLandlordServer(2); }, "00000002"},
        {1128, Channel::kHall, [] { Net().RechangeFromServer("t", 9); }, "00000001 00000009 00000002 7400"},
        {1139, Channel::kHall, [] { Net().RequireUpdateVersion(); }, "00000001"},
        {1304, Channel::kHall, [] { Net().RequirePayCallBack(1, 2, 3, "t"); }, "01 02 03 00000002 7400"},
        {1313, Channel::kHall, [] { Net().RequirePostPayInfo("r"); }, "00000002 7200"},
        {1552, Channel::kHall, [&] { Net().RequireDuiHuanItem(order); },
         "02 00000007 00000002 00000001 00000002 6100 00000002 6200 00000002 6300 00000002 6400 00000002 6500 00000002 "
         "6600"},
        {1554, Channel::kHall, [] { Net().RequireGetMatchRewardList(); }, "02 0001"},
        {1555, Channel::kHall, [&] { Net().RequireGetMatchGift(order); },
         "02 00000007 00000002 6100 00000002 6200 00000002 6300 00000002 6500 00000002 6600"},
        {1568, Channel::kHall, [] { Net().RequireMatchBaoMing(); }, "02 0001"},
        {1570, Channel::kHall, [] { Net().RequireCancleMatchBaoMing(); }, "02 0001"},
        {1572, Channel::kHall, [] { Net().RequireUpLoadClientVersion(); }, "02 00001B04 00000001 000186A3"},
        {1584, Channel::kHall, [] { Net().RequestUploadUserHeader(0, "u"); }, "00 00000002 7500"},
        {10597, Channel::kHall, [] { Net().OnUserChatUser("t"); }, "00000002 7400"},
        {6402, Channel::kRoom, [] { Net().UserCall(3); }, "0003"},
        {6403, Channel::kRoom,
         [] {
             Net().OnUserOutCard(CardList{0x4F, 0x4E});
         },
         "02 4F 4E"},
        {6406, Channel::kRoom, [] { Net().OnUserRequireAI(1); }, "00000001"},
        {6407, Channel::kRoom, [] { Net().UserCallLand(1); }, "0001"},
        {6410, Channel::kRoom, [] { Net().RequireEnterLandlordRoom(258); }, "00000102"},
        {6511, Channel::kRoom, [] { Net().OnUserSendFace(5, 6); }, "00000005 00000006"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.command);
        const Request request{expected.command};
        Server().Intercept(request);
        // The login sends some of these commands itself, 1554 for one, so a call that sent nothing
        // could otherwise pass on an old packet.
        ForgetHistory();
        expected.send();
        EXPECT_EQ(LastRequest(request).channel, expected.channel);
        EXPECT_EQ(LastRequest(request).Body(), FromHex(expected.body));
    }
    // Relies on the kFace row being last, as each round clears the history. The first two bytes
    // hold the size without themselves: 0x0015 is 21, the 13 header bytes after them plus a body
    // of 8. 0x196F is the command, 6511.
    EXPECT_EQ(LastRequest(Request::kFace).frame.substr(0, 15), FromHex("0015 4B46 01 01 0000196F 00000000 00"));
}

TEST_F(Requesting, IsThrottledToTheSecond) {
    const struct {
        Request request;
        std::function<void()> send;
        int interval;
    } cases[] = {
        {Request::kOnlineCount, [] { Net().RequireOnlineNums(); }, 60},
        {Request::kRanking, [] { Net().RequireRankingList(); }, 60},
        {Request::kXunBuSiRanking, [] { Net().RequireXunBuSiRankingList(); }, 60},
        {Request::kMasterRanking, [] { Net().RequireMasterRankingList(); }, 48},
        {Request::kReady, [] { Net().UserReady(); }, 2},
        {Request::kChangeTable, [] { Net().RequireChangeTable(); }, 3},
        {Request::kPass, [] { Net().OnUserPass(); }, 3},
        {Request::kPlay, [] { Net().OnUserOutCard(CardList{0x03}); }, 3},
    };
    for (const auto& throttled : cases) {
        SCOPED_TRACE(static_cast<int>(throttled.request));
        Server().Intercept(throttled.request);
        // A start 100 seconds ahead lies beyond the longest interval, 60, so that a send before
        // the loop cannot hold back the first one.
        const std::time_t start = base::WallSeconds() + 100;
        const auto goesOutAt = [&](std::time_t when) {
            ForgetHistory();
            Clock().SetWallSeconds(when);
            throttled.send();
            return !Requests(throttled.request).empty();
        };
        EXPECT_TRUE(goesOutAt(start));
        // The refused call must not restart the interval: with 60, a call at 59 is held back and
        // the one at 60 still goes out, counted from the send at 0.
        EXPECT_FALSE(goesOutAt(start + throttled.interval - 1));
        EXPECT_TRUE(goesOutAt(start + throttled.interval));
        // The time since the last send is negative here. Were that taken as too soon, the request
        // would stay blocked until the clock caught up.
        EXPECT_TRUE(goesOutAt(start - 50)) << "after the device's clock was set back";
    }
}

TEST_F(Requesting, APlayIsRememberedOnlyWhenItGoesOut) {
    // An empty list reports kSent, yet it takes no sequence number, puts no kPlay on the wire and
    // does not start the interval, as the play right after it goes out.
    EXPECT_EQ(Net().OnUserOutCard(CardList{}), CNetSystem::kSent);
    EXPECT_EQ(Net().m_pendingActionSeq, 0);
    EXPECT_EQ(Net().OnUserOutCard(CardList{0x03}), CNetSystem::kSent);
    EXPECT_EQ(Net().OnUserOutCard(CardList{0x04}), CNetSystem::kThrottled);
    EXPECT_EQ(Net().m_pendingActionSeq, 1);
    EXPECT_THAT(g_RoomConfig.m_userOutCards, ElementsAre(0x03));
    EXPECT_THAT(Requests(Request::kPlay), SizeIs(1));

    while (Net().GetGrobalSeqNo() < 9'999'999) Net().GetAutoIncrSeqNo();
    // After 9,999,999 the counter starts again at 1, not 0, because 0 in m_pendingActionSeq means
    // that no play is pending.
    EXPECT_EQ(Net().GetAutoIncrSeqNo(), 1);
}

TEST_F(Requesting, ABodyThatDoesNotFitIsNotSentInPart) {
    Net().Echo(std::string(20'000, 'x'));
    EXPECT_THAT(Requests(Request::kEcho), IsEmpty());

    // The largest packet that can be built is one byte more than a peer takes, and it would cost the connection.
    constexpr int kTextFraming = net::kfBnetPacket::kHeaderSize + 4 + 1;
    Net().Echo(std::string(net::kfBnetPacket::kMaxSize - kTextFraming, 'x'));
    Net().Echo("x");
    Settle();
    // The one echo is the short one: the full packet was held back, and the connection stayed up
    // to carry the next.
    EXPECT_THAT(Requests(Request::kEcho), SizeIs(1));
    EXPECT_TRUE(IsLoggedIn());
}

}  // namespace
}  // namespace support
