// The table of waits, entry by entry: each reply that an entry names ends its wait, and so does a cut of the
// connection that carried it, so that the next tap of its intention goes out at once. What an entry does not name
// leaves the wait as it was. The replies are the stand-in's own, taken from the wire as it played a table, so that an
// entry that expects another body than the server's fails here.
#include <map>
#include <string>
#include <vector>

#include "net/Packet.h"
#include "protocol/ProtocolTest.h"
#include "protocol/Waits.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using protocol::AllWaits;
using protocol::WaitCarrier;

std::string NameOf(const protocol::Wait& wait) {
    return "intention " + std::to_string(static_cast<int>(wait.intention));
}

net::kfBnetPacket PacketOf(const std::string& frame) {
    net::kfBnetPacket packet;
    EXPECT_TRUE(packet.Copy(frame.data(), static_cast<int>(frame.size())));
    return packet;
}

int FirstInt(const std::string& frame) {
    net::kfBnetPacket packet = PacketOf(frame);
    return packet.ReadInt();
}

/// Lets every wait run out of patience, so that each case begins afresh.
class Waits : public ProtocolTest {
protected:
    void ForgetAllWaits() { Clock().Advance(std::chrono::milliseconds(kAnswerPatienceMs + 1)); }
};

/// The answers of a table that the player sat at.
class Answers : public Waits {
protected:
    /// Takes a seat, readies, lets the robot play and is turned away from a table that is not there, and keeps every
    /// packet that the stand-in sent meanwhile, by reply.
    void PlayATable() {
        SitDown();
        const auto sent = [this](Reply reply) { return Server().Wire().Sent(reply).size(); };
        Net().UserReady();
        WaitUntil([&] { return sent(Reply::kGameStart) > 0; }, "the hand");
        Net().OnUserRequireAI(1);
        WaitUntil([&] { return sent(Reply::kAutoPlay) > 0; }, "the robot's play");
        // Other seats are known to the table now; a kick ends it.
        for (const standin::Logged& logged : Server().Wire().Sent()) {
            const int first = logged.frame.size() > net::kfBnetPacket::kHeaderSize ? FirstInt(logged.frame) : -1;
            const bool aboutAnother = first != me && Table().GetPlayerbyUserId(first) != nullptr;
            (aboutAnother ? m_aboutOthers : m_toMe)[Reply{logged.command}].push_back(logged.frame);
        }
        Net().RequireEnterLandlordRoom(kNoSuchTable);
        WaitUntil([&] { return sent(Reply::kRoomKick) > 0; }, "the kick");
        m_toMe[Reply::kRoomKick].push_back(Server().Wire().Sent(Reply::kRoomKick).back().frame);
        Settle();
    }

    /// The stand-in's packets of this reply that are meant for the player; a packet without a body when the table
    /// did not bring one.
    std::vector<std::string> ToMe(Reply reply) const {
        if (const auto found = m_toMe.find(reply); found != m_toMe.end()) return found->second;
        return {Message(reply).Frame()};
    }

    int me = 0;
    std::map<Reply, std::vector<std::string>> m_toMe;
    /// What every seat hears of another seat.
    std::map<Reply, std::vector<std::string>> m_aboutOthers;

    static constexpr int kNoSuchTable = 987'654;

    void SetUp() override {
        LogIn();
        me = g_MyUserData->GetID();
        PlayATable();
    }
};

TEST_F(Answers, EachAnswerAsTheServerSendsItEndsItsWaitAndNoOther) {
    for (const protocol::Wait& wait : AllWaits()) {
        SCOPED_TRACE(NameOf(wait));
        for (const protocol::Answer& answer : wait.endedBy) {
            for (const std::string& frame : ToMe(answer.reply)) {
                SCOPED_TRACE(static_cast<int>(answer.reply));
                ForgetAllWaits();
                ASSERT_TRUE(BeginIntention(wait.intention));
                EXPECT_FALSE(BeginIntention(wait.intention)) << "a second tap sends nothing";
                protocol::EndWaitsOnReply(PacketOf(frame));
                EXPECT_TRUE(BeginIntention(wait.intention)) << "the next tap goes out at once";
            }
        }
        // Of the other entries' replies, none ends this one.
        for (const protocol::Wait& other : AllWaits()) {
            for (const protocol::Answer& answer : other.endedBy) {
                if (std::ranges::find(wait.endedBy, answer.reply, &protocol::Answer::reply) != wait.endedBy.end())
                    continue;
                for (const std::string& frame : ToMe(answer.reply)) {
                    ForgetAllWaits();
                    ASSERT_TRUE(BeginIntention(wait.intention));
                    protocol::EndWaitsOnReply(PacketOf(frame));
                    EXPECT_TRUE(IsAwaited(wait.intention)) << "ended by reply " << static_cast<int>(answer.reply);
                }
            }
        }
    }
}

TEST_F(Answers, WhatASeatHearsOfAnotherSeatEndsNoWaitOfThePlayer) {
    ASSERT_THAT(m_aboutOthers, Contains(testing::Key(Reply::kUserReady))) << "the robots' ready";
    for (const auto& [reply, frames] : m_aboutOthers) {
        SCOPED_TRACE(static_cast<int>(reply));
        for (const std::string& frame : frames) {
            for (const protocol::Wait& wait : AllWaits()) {
                ForgetAllWaits();
                ASSERT_TRUE(BeginIntention(wait.intention));
                protocol::EndWaitsOnReply(PacketOf(frame));
                EXPECT_TRUE(IsAwaited(wait.intention)) << NameOf(wait);
            }
        }
    }
}

TEST_F(Answers, AKickEndsTheRobotsPlayAndTheReady) {
    // A kick opens with its reason, not with a user id.
    const std::string kick = ToMe(Reply::kRoomKick).back();
    ASSERT_NE(FirstInt(kick), me);
    for (const Intention intention : {Intention::kAutoPlay, Intention::kReady}) {
        ForgetAllWaits();
        ASSERT_TRUE(BeginIntention(intention));
        protocol::EndWaitsOnReply(PacketOf(kick));
        EXPECT_FALSE(IsAwaited(intention)) << static_cast<int>(intention);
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
        EXPECT_EQ(IsAwaited(wait.intention), wait.scope != protocol::Scope::kScreen) << NameOf(wait);

    protocol::EndWaits(protocol::WaitsEnd::kStoreFailed);
    for (const protocol::Wait& wait : AllWaits()) {
        EXPECT_EQ(IsAwaited(wait.intention),
                  wait.scope != protocol::Scope::kScreen && wait.carrier != WaitCarrier::kDeviceStore)
            << NameOf(wait);
    }
}

}  // namespace
}  // namespace support
