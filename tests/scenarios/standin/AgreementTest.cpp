// The stand-in writes its packets and the client reads them, each by its own account of the fields.
#include <set>

#include "protocol/NetSystem.h"
#include "support/ScenarioTest.h"

namespace support {
namespace {

class StandInAndClient : public ScenarioTest {
protected:
    StandInAndClient() : ScenarioTest({.wild = true}) {}

    void Ask(Channel channel, const Message& request) {
        Server().OnPacket(Server().Wire().Connections(channel).back(), request.Frame());
    }

    /// Lets the server alone run on.
    void RunServerUntil(Reply reply) {
        for (int second = 0; second < 1000 && Server().Wire().Sent(reply).empty(); ++second) {
            Clock().Advance(1s);
            Server().Tick();
        }
    }
};

TEST_F(StandInAndClient, AgreeOnWhereEveryPacketEnds) {
    SitDown();
    Server().Wire().ClearLog();
    standin::Account& me = *Server().Player();
    me.prizes = {{.id = 5}};
    me.experience = 29;

    Ask(Channel::kHall, Message(Request::kGuestLogin).Byte(1).Text(me.deviceId));
    for (const Request request :
         {Request::kVersion, Request::kPersonalInfo, Request::kExchangeList, Request::kMatchList,
          Request::kMatchPrizeTable, Request::kOwnPrizes, Request::kOthersPrizes, Request::kMatchSignUp,
          Request::kMatchSignUps, Request::kMatchWithdraw, Request::kRanking, Request::kXunBuSiRanking,
          Request::kMasterRanking, Request::kWheelSpin, Request::kAnniversaryReward, Request::kOnlineCount}) {
        Ask(Channel::kHall, Message(request));
    }
    const std::string order = R"({"pid":"com.q7rd.landlord.production1"})";
    Ask(Channel::kHall, Message(Request::kPurchaseReport).Text(order));
    Ask(Channel::kHall, Message(Request::kWebPayUrl).Text(order));
    Ask(Channel::kHall, Message(Request::kExchangeItem).Byte(2).Int(1));
    Ask(Channel::kHall, Message(Request::kClaimPrize).Byte(2).Int(5));

    const Message reconnect = Message(Request::kRoomLogin).Int(me.id).Text(me.session);
    Server().StartMatch(1h);
    Ask(Channel::kRoom, Message(Request::kChangeTable));
    Ask(Channel::kRoom, Message(Request::kReady));
    RunServerUntil(Reply::kBidTurn);
    Ask(Channel::kRoom, reconnect);
    RunServerUntil(Reply::kPlay);
    Ask(Channel::kRoom, reconnect);
    RunServerUntil(Reply::kHandResult);
    RunServerUntil(Reply::kPrizeWinner);
    Server().EndMatch();
    Ask(Channel::kRoom, Message(Request::kEnterTable).Int(1));

    // With bytes to spare, a reader that wants too much shows as clearly as one that wants too little.
    const std::string spare(8, '\0');
    std::set<std::uint32_t> seen;
    for (const standin::Logged& sent : std::vector(Server().Wire().Sent())) {
        if (sent.Is(Reply::kRoomLogin)) continue;  // Its message is never read.
        net::kfBnetPacket packet = standin::OpenFrame(sent.frame + spare);
        CNetSystem::instance()->ProcessPacket(&packet);
        EXPECT_EQ(packet.Unread(), std::ssize(spare)) << "reply " << sent.command;
        seen.insert(sent.command);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({1137, 1561, 6484, 6485, 6486, 6496, 6509, 6510, 6512, 6514, 10594}));
}

}  // namespace
}  // namespace support
