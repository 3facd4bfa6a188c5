#include "protocol/Waits.h"

#include <algorithm>
#include <array>

#include "app/VantaMain.h"
#include "foundation/GameEngine.h"
#include "foundation/UserData.h"
#include "net/Packet.h"
#include "protocol/BodyReader.h"
#include "rewards/LuckTurn.h"

namespace protocol {
namespace {

constexpr std::array kBuyEnds{Reply::kRecharge, Reply::kRechargePushed};
constexpr std::array kPayEnds{Reply::kWebPayUrl};
constexpr std::array kExchangeEnds{Reply::kExchangeItem};
constexpr std::array kClaimEnds{Reply::kClaimPrize};
constexpr std::array kSignUpEnds{Reply::kMatchSignUp, Reply::kMatchWithdraw};
// A room refused or a redirect names where the player is to sit.
constexpr std::array kTakeSeatEnds{Reply::kRoomAddress, Reply::kRedirect};
// A refused ready comes as the refusal of the room (too few coins); a table that is gone turns the player away.
constexpr std::array kReadyEnds{Reply::kUserReady, Reply::kRoomAddress, Reply::kRoomKick, Reply::kGameStart};
constexpr std::array kAutoPlayEnds{Reply::kAutoPlay, Reply::kRoomKick};
// Its one reply says whether the agent was bound or refused.
constexpr std::array kBindAgentEnds{Reply::kBindAgent};
// A code comes by text message, never as a reply: only its patience or a cut ends it.
constexpr std::array<Reply, 0> kSmsCodeEnds{};

constexpr std::array kWaits{
    Wait{Intention::kBuy, kBuyEnds, WaitCarrier::kDeviceStore},
    Wait{Intention::kPay, kPayEnds, WaitCarrier::kHall},
    Wait{Intention::kExchange, kExchangeEnds, WaitCarrier::kHall},
    Wait{Intention::kClaim, kClaimEnds, WaitCarrier::kHall},
    Wait{Intention::kSignUp, kSignUpEnds, WaitCarrier::kHall, false, true},
    Wait{Intention::kTakeSeat, kTakeSeatEnds, WaitCarrier::kHall, false, true},
    Wait{Intention::kReady, kReadyEnds, WaitCarrier::kRoom, false, true},
    Wait{Intention::kAutoPlay, kAutoPlayEnds, WaitCarrier::kRoom, true, true},
    Wait{Intention::kBindAgent, kBindAgentEnds, WaitCarrier::kHall},
    Wait{Intention::kSmsCode, kSmsCodeEnds, WaitCarrier::kHall},
};

constexpr bool EachIntentionOnceInOrder() {
    for (std::size_t i = 0; i < kWaits.size(); ++i) {
        if (static_cast<std::size_t>(kWaits[i].intention) != i) return false;
    }
    return kWaits.size() == static_cast<std::size_t>(Intention::kSmsCode) + 1;
}
static_assert(EachIntentionOnceInOrder(), "one entry for each intention, in the order of the enum");

bool Names(std::span<const Reply> replies, Reply reply) {
    return std::ranges::find(replies, reply) != replies.end();
}

/// The user id that opens the body; -1 when it is cut short.
int FirstUserId(const net::kfBnetPacket& packet) {
    net::kfBnetPacket copy(packet);
    BodyReader in(copy);
    return in.Int();
}

void SpinsLost() {
    CLandVantaMain::instance()->m_luckTurn.spinsInFlight = 0;
    if (auto* wheel = GetChildFromRoot<CLuckTurn>(CLuckTurn::kName)) wheel->SpinsLost();
}

bool EndedBy(const Wait& wait, WaitsEnd why) {
    switch (why) {
        case WaitsEnd::kHallLost:
            return wait.carrier == WaitCarrier::kHall;
        case WaitsEnd::kRoomLost:
            return wait.carrier == WaitCarrier::kRoom;
        case WaitsEnd::kNewLogin:
            return wait.carrier != WaitCarrier::kDeviceStore;
        case WaitsEnd::kScreenLeft:
            return wait.ofTheScreen;
        case WaitsEnd::kStoreFailed:
            return wait.carrier == WaitCarrier::kDeviceStore;
        case WaitsEnd::kStart:
            return true;
    }
    return false;
}

}  // namespace

std::span<const Wait> AllWaits() {
    return kWaits;
}

void EndWaitsOnReply(const net::kfBnetPacket& packet) {
    const Reply reply{packet.GetCmdType()};
    if (reply == Reply::kAccountData) EndWaits(WaitsEnd::kNewLogin);
    if (reply == Reply::kWheelSpin) {
        int& inFlight = CLandVantaMain::instance()->m_luckTurn.spinsInFlight;
        inFlight = std::max(inFlight - 1, 0);
    }
    for (const Wait& wait : kWaits) {
        if (!Names(wait.endedBy, reply)) continue;
        if (wait.ownOnly && FirstUserId(packet) != g_MyUserData->GetID()) continue;
        EndIntention(wait.intention);
    }
}

void EndWaits(WaitsEnd why) {
    for (const Wait& wait : kWaits) {
        if (EndedBy(wait, why)) EndIntention(wait.intention);
    }
    if (why == WaitsEnd::kHallLost || why == WaitsEnd::kStart) SpinsLost();
}

}  // namespace protocol
