// What the hall server lists for the screens: matches, prizes, exchange goods and ticker messages. Plain values, kept
// by the main controller. A text marked localizable is shown through `GetInternalString`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace protocol {

/// The item id of an own prize, and the kind of another player's prize, that stands for coins.
inline constexpr int kCoinPrize = 1;
/// The delivery type of an exchange item that is credited in the game; any other goes by post.
inline constexpr int kDeliveredInGame = 1;
/// The one match that a player can sign up for.
inline constexpr std::int16_t kTimedMatchId = 1;

}  // namespace protocol

struct matchListInfo_t {
    int secondValue = 0;
    int thirdValue = 0;
    std::string description;  ///< Localizable.
};

/// Key of the prize tables and the sign-ups. A look-up by `{matchID}` finds the entry whatever its type.
struct matchRewardKey_t {
    std::int16_t matchID = 0;
    std::uint8_t matchType = 0;

    friend bool operator<(matchRewardKey_t a, matchRewardKey_t b) { return a.matchID < b.matchID; }
};

/// One row of a match's prize table.
struct matchRewardListInfo_t {
    int firstRank = 0;
    int lastRank = 0;
    int prizeKind = 0;
    int amount = 0;
    std::string text;
    std::string prizeName;  ///< Localizable.
};

/// One of the local player's match prizes.
struct matchRewardSelfList_t {
    int prizeID = 0;
    int secondID = 0;
    int matchRank = 0;
    int itemID = 0;
    int itemNum = 0;
    int claimed = 0;
    std::string itemName;  ///< Localizable.
    std::string itemUrl;
};

/// One prize won by another player.
struct matchOtherRewardList_t {
    int headerID = 0;
    std::string headUrl;
    std::uint8_t flag = 0;
    int position = 0;  ///< From 1 in the server's list; 0 for a winner announced later.
    int firstValue = 0;
    std::string nickName;
    int prizeKind = 0;
    int amount = 0;
    std::string firstText;
    std::string prizeName;  ///< Localizable.
    std::string lastText;
    int shortValue = 0;
};

/// One item of the points exchange.
struct duiHuanInfo_t {
    int id = 0;
    std::uint8_t flag = 0;
    std::string name;  ///< Localizable.
    int cost = 0;      ///< In points.
    int deliveryType = 0;
    int amount = 0;
    std::string pictureUrl;
    std::uint8_t secondFlag = 0;
    int value = 0;
    std::string secondText;
};

/// One message of the broadcast ticker.
struct boardMsg_t {
    static constexpr int kHallsOnly = 1;  ///< The game room's ticker skips it.
    static constexpr int kPrizeWinner = 2;
    static constexpr int kMatchWinner = 3;
    /// Waiting for the ticker at most. A server that sends faster than the ticker shows loses its oldest ones first.
    static constexpr std::size_t kMostWaiting = 64;

    std::string text;
    int repeatCount = 0;
    int kind = 0;  ///< One of the above, or whatever the server gave its notice.
};
