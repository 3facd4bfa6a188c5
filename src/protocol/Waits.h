// The one table of what ends each wait. A tap that spends, pays or changes the table begins a wait of its intention
// (`foundation/Intentions.h`); the entry of that intention says which replies end it, and over which connection its
// request went. A lost connection ends every wait that it carried, a new login ends every wait of the session before
// it, and leaving a screen ends the waits that belong to it. The wheel's spins in flight are waits of the hall too. No
// handler ends a wait: the dispatch hands every reply here first. Process-wide, on the engine's thread.
#pragma once

#include <span>

#include "foundation/Intentions.h"
#include "protocol/Commands.h"

namespace net {
class kfBnetPacket;
}

namespace protocol {

/// What a request travels by until its answer.
enum class WaitCarrier {
    kHall,
    kRoom,
    kDeviceStore,  ///< A purchase in the device's store; its report to the hall is kept until a login takes it.
};

/// Whose answer a reply is. A reply that goes to every seat tells of one player, named by the user id that opens its
/// body; it answers only that player's request.
enum class Whose {
    kAnyone,  ///< The reply answers the local player whatever its body says.
    kOwn,     ///< Only when the user id that opens its body is the local player's.
};

/// One reply that ends a wait.
struct Answer {
    Reply reply;
    Whose whose = Whose::kAnyone;
};

/// What else a wait belongs to besides its connection.
enum class Scope {
    kSession,
    kScreen,  ///< Leaving the screen ends it: what it asked for belongs to the screen.
};

struct Wait {
    Intention intention;
    /// Its answer, its refusals and its error replies.
    std::span<const Answer> endedBy;
    WaitCarrier carrier;
    Scope scope = Scope::kSession;
};

/// Every intention, once.
std::span<const Wait> AllWaits();

/// What ends waits besides a reply.
enum class WaitsEnd {
    kHallLost,
    kRoomLost,
    kNewLogin,
    kScreenLeft,
    kStoreFailed,  ///< The device's store failed or was cancelled: nothing will be credited.
    kStart,        ///< The game starts: nothing is awaited.
};

/// Called by the dispatch with every reply, before its handler.
void EndWaitsOnReply(const net::kfBnetPacket& packet);
void EndWaits(WaitsEnd why);

}  // namespace protocol
