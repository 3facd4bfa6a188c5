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

using enum Whose;

constexpr std::array kBuyEnds{Answer{Reply::kRecharge}, Answer{Reply::kRechargePushed}};
constexpr std::array kPayEnds{Answer{Reply::kWebPayUrl}};
constexpr std::array kExchangeEnds{Answer{Reply::kExchangeItem}};
constexpr std::array kClaimEnds{Answer{Reply::kClaimPrize}};
constexpr std::array kSignUpEnds{Answer{Reply::kMatchSignUp}, Answer{Reply::kMatchWithdraw}};
// A room refused or a redirect names where the player is to sit.
constexpr std::array kTakeSeatEnds{Answer{Reply::kRoomAddress}, Answer{Reply::kRedirect}};
// Every seat hears each seat's ready; the player's own says it went through. A refused ready comes as the refusal of
// the room (too few coins); a table that is gone turns the player away, with its reason.
constexpr std::array kReadyEnds{Answer{Reply::kUserReady, kOwn}, Answer{Reply::kRoomAddress}, Answer{Reply::kRoomKick},
                                Answer{Reply::kGameStart}};
// Every seat hears whose robot plays; a kick opens with its reason and ends the table for the player.
constexpr std::array kAutoPlayEnds{Answer{Reply::kAutoPlay, kOwn}, Answer{Reply::kRoomKick}};
// Its one reply says whether the agent was bound or refused.
constexpr std::array kBindAgentEnds{Answer{Reply::kBindAgent}};
// Registration and binding have one reply, whichever was asked; so has the reset.
constexpr std::array kPhoneAccountEnds{Answer{Reply::kRegisterOrBind}};
constexpr std::array kPasswordResetEnds{Answer{Reply::kResetPassword}};
// A code comes by text message, never as a reply: only its patience or a cut ends it.
constexpr std::array<Answer, 0> kSmsCodeEnds{};

constexpr std::array kWaits{
    Wait{.intention = Intention::kBuy, .endedBy = kBuyEnds, .carrier = WaitCarrier::kDeviceStore},
    Wait{.intention = Intention::kPay, .endedBy = kPayEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kExchange, .endedBy = kExchangeEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kClaim, .endedBy = kClaimEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kSignUp,
         .endedBy = kSignUpEnds,
         .carrier = WaitCarrier::kHall,
         .scope = Scope::kScreen},
    Wait{.intention = Intention::kTakeSeat,
         .endedBy = kTakeSeatEnds,
         .carrier = WaitCarrier::kHall,
         .scope = Scope::kScreen},
    Wait{.intention = Intention::kReady, .endedBy = kReadyEnds, .carrier = WaitCarrier::kRoom, .scope = Scope::kScreen},
    Wait{.intention = Intention::kAutoPlay,
         .endedBy = kAutoPlayEnds,
         .carrier = WaitCarrier::kRoom,
         .scope = Scope::kScreen},
    Wait{.intention = Intention::kBindAgent, .endedBy = kBindAgentEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kPhoneAccount, .endedBy = kPhoneAccountEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kPasswordReset, .endedBy = kPasswordResetEnds, .carrier = WaitCarrier::kHall},
    Wait{.intention = Intention::kSmsCode, .endedBy = kSmsCodeEnds, .carrier = WaitCarrier::kHall},
};

constexpr bool EachIntentionOnceInOrder() {
    for (std::size_t i = 0; i < kWaits.size(); ++i) {
        if (static_cast<std::size_t>(kWaits[i].intention) != i) return false;
    }
    return kWaits.size() == static_cast<std::size_t>(Intention::kSmsCode) + 1;
}
static_assert(EachIntentionOnceInOrder(), "one entry for each intention, in the order of the enum");

/// The user id that opens the body; -1 when it is cut short.
int FirstUserId(const net::kfBnetPacket& packet) {
    net::kfBnetPacket copy(packet);
    BodyReader in(copy);
    return in.Int();
}

/// Whether the reply is one of the answers that end the wait, for whom it is meant.
bool Ends(const Wait& wait, const net::kfBnetPacket& packet) {
    const Reply reply{packet.GetCmdType()};
    const auto answer = std::ranges::find(wait.endedBy, reply, &Answer::reply);
    if (answer == wait.endedBy.end()) return false;
    return answer->whose == Whose::kAnyone || FirstUserId(packet) == g_MyUserData->GetID();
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
            return wait.scope == Scope::kScreen;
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
        if (Ends(wait, packet)) EndIntention(wait.intention);
    }
}

void EndWaits(WaitsEnd why) {
    for (const Wait& wait : kWaits) {
        if (EndedBy(wait, why)) EndIntention(wait.intention);
    }
    if (why == WaitsEnd::kHallLost || why == WaitsEnd::kStart) SpinsLost();
}

}  // namespace protocol
