// Many hostile connections to the stand-in program, all driven by one thread of the bench over loopback. Each member
// sends what its script says when it opens, when a packet comes, when all that it had to send has gone, and at each
// beat; one that the program closes, or that its script gives up, opens again a moment later, as a peer that means harm
// would. A crowd stops when it is asked to or at its deadline, and a script sends no more once it has sent its most.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "bench/StandInProgram.h"

namespace bench {

/// What a member sends next, in order: bytes of its own, and views of bytes that the attack keeps while its crowd
/// runs, so that sixty members can send one large body without sixty copies of it.
struct Sending {
    struct Piece {
        std::string own;
        std::string_view kept;
        std::string_view View() const { return own.empty() ? kept : std::string_view(own); }
    };

    Sending() = default;
    explicit Sending(std::string own) { Then(std::move(own)); }
    Sending& Then(std::string own);
    Sending& ThenKept(std::string_view kept);

    std::vector<Piece> pieces;
};

struct Script {
    int members = 1;
    /// What a member sends once it has opened.
    std::function<Sending(int member)> open;
    /// A packet of the game's wire came: what to send back, or nothing to close the connection and open it again.
    std::function<std::optional<Sending>(int member, net::kfBnetPacket& packet)> onPacket;
    /// All that the member had to send has gone.
    std::function<Sending(int member)> onSent;
    /// At each beat from the member's opening.
    Clock::duration beat{};
    std::function<Sending(int member)> onBeat;
    /// The members speak HTTP: the first bytes of the program's answer end the connection, which opens again.
    bool http = false;
};

/// Runs the crowd until it is asked to stop or the deadline comes; gives how often its members opened.
std::uint64_t RunCrowd(std::uint16_t port, const Script& script, const std::stop_token& stop, Clock::time_point until);

}  // namespace bench
