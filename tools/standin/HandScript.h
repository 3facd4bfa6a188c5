// What a scenario fixes of one deal. Whatever it leaves open is left to the shuffle and to the robots' judgement.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <random>

#include "standin/Hand.h"

namespace standin {

/// Seats are counted as the client's predefined indexes: 0 is the player (or the watched master), 1 plays next.
struct HandScript {
    /// Short lists are filled up from the shuffled rest. A card that is already dealt stands for another of its face.
    std::array<CardList, kSeatCount> hands;
    CardList bottom;
    std::optional<int> firstBidder;
    std::optional<int> wildFace;  ///< Makes this hand wild, or with 0 plain, whatever the server's option.

    /// The robots' moves in the order in which they fall due. An illegal one is recorded as refused.
    std::deque<int> robotBids;
    std::deque<CardList> robotPlays;  ///< By face, like the hands. An empty one passes.
};

/// Deals by the script. `firstSeat` is the server seat of index 0.
Deal DealCards(const HandScript& script, int firstSeat, bool wild, std::mt19937& random);

/// Takes the wanted cards out of `pool`, each one itself or else another of its face. Those missing are skipped.
CardList TakeByFace(const CardList& wanted, CardList& pool);

}  // namespace standin
