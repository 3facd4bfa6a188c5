// The table of waits, entry by entry: each reply that an entry names ends its wait, and so does a cut of the
// connection that carried it, so that the next tap of its intention goes out at once. What an entry does not name
// leaves the wait as it was.
#include <string>

#include "net/Packet.h"
#include "protocol/ProtocolTest.h"
#include "protocol/Waits.h"

namespace support {
namespace {

using protocol::AllWaits;
using protocol::WaitCarrier;

std::string NameOf(const protocol::Wait& wait) {
    return "intention " + std::to_string(static_cast<int>(wait.intention));
}

/// Lets every wait run out of patience, so that each case begins afresh.
class Waits : public ProtocolTest {
protected:
    void ForgetAllWaits() { Clock().Advance(std::chrono::milliseconds(kAnswerPatienceMs + 1)); }

    /// A reply whose body opens with this user id.
    static net::kfBnetPacket Naming(Reply reply, int userId) {
        net::kfBnetPacket packet;
        const std::string frame = Message(reply).Int(userId).Frame();
        EXPECT_TRUE(packet.Copy(frame.data(), static_cast<int>(frame.size())));
        return packet;
    }
};

TEST_F(Waits, EachReplyThatAnEntryNamesEndsItsWaitAndNoOther) {
    LogIn();
    const int me = g_MyUserData->GetID();
    for (const protocol::Wait& wait : AllWaits()) {
        SCOPED_TRACE(NameOf(wait));
        for (const Reply reply : wait.endedBy) {
            SCOPED_TRACE(static_cast<int>(reply));
            ForgetAllWaits();
            ASSERT_TRUE(BeginIntention(wait.intention));
            EXPECT_FALSE(BeginIntention(wait.intention)) << "a second tap sends nothing";
            if (wait.ownOnly) {
                protocol::EndWaitsOnReply(Naming(reply, me + 1));
                EXPECT_TRUE(IsAwaited(wait.intention)) << "another player's reply";
            }
            protocol::EndWaitsOnReply(Naming(reply, me));
            EXPECT_TRUE(BeginIntention(wait.intention)) << "the next tap goes out at once";
        }
        // Of the other entries' replies, none ends this one.
        for (const protocol::Wait& other : AllWaits()) {
            for (const Reply reply : other.endedBy) {
                if (std::ranges::find(wait.endedBy, reply) != wait.endedBy.end()) continue;
                ForgetAllWaits();
                ASSERT_TRUE(BeginIntention(wait.intention));
                protocol::EndWaitsOnReply(Naming(reply, me));
                EXPECT_TRUE(IsAwaited(wait.intention)) << "ended by reply " << static_cast<int>(reply);
            }
        }
    }
}

TEST_F(Waits, TheDispatchHandsEveryReplyToTheTableBeforeItsHandler) {
    LogIn();
    ForgetAllWaits();
    ASSERT_TRUE(BeginIntention(Intention::kExchange));
    Push(Message(Reply::kExchangeItem).Byte(1));
    EXPECT_TRUE(BeginIntention(Intention::kExchange));
}

TEST_F(Waits, ACutEndsTheWaitsThatItsConnectionCarriedAndLeavesTheOthers) {
    LogIn();
    ConnectRoom();
    for (const auto& [channel, carrier] :
         {std::pair{Channel::kRoom, WaitCarrier::kRoom}, std::pair{Channel::kHall, WaitCarrier::kHall}}) {
        SCOPED_TRACE(static_cast<int>(carrier));
        ForgetAllWaits();
        for (const protocol::Wait& wait : AllWaits()) ASSERT_TRUE(BeginIntention(wait.intention));
        Server().Cut(channel);
        Step(3);
        for (const protocol::Wait& wait : AllWaits()) {
            EXPECT_EQ(IsAwaited(wait.intention), wait.carrier != carrier) << NameOf(wait);
        }
    }
}

TEST_F(Waits, LeavingAScreenEndsItsWaitsAndAFailedStoreThePurchase) {
    LogIn();
    ForgetAllWaits();
    for (const protocol::Wait& wait : AllWaits()) ASSERT_TRUE(BeginIntention(wait.intention));
    Controller().DirectNextScene(NextScene::kGameHall);
    Step();
    for (const protocol::Wait& wait : AllWaits())
        EXPECT_EQ(IsAwaited(wait.intention), !wait.ofTheScreen) << NameOf(wait);

    protocol::EndWaits(protocol::WaitsEnd::kStoreFailed);
    for (const protocol::Wait& wait : AllWaits()) {
        EXPECT_EQ(IsAwaited(wait.intention), !wait.ofTheScreen && wait.carrier != WaitCarrier::kDeviceStore)
            << NameOf(wait);
    }
}

}  // namespace
}  // namespace support
