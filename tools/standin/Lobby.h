// Everything that the stand-in offers, as plain data. The server owns one and reads it afresh for every answer, so a
// scenario changes what it needs, before the login for whatever is pushed then.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Room.h"
#include "rules/RoomRecords.h"
#include "standin/Account.h"

namespace standin {

using std::chrono::milliseconds;
using std::chrono::seconds;

/// A phone account that exists from the start.
inline constexpr const char* kSamplePhone = "13800138000";
inline constexpr const char* kSamplePassword = "landlord88";

/// How long things take at a table.
struct Pace {
    milliseconds seating{400};  ///< A robot sits down, a robot gets ready, the deal follows the last ready.
    milliseconds deal{3000};    ///< The client's deal animation.
    milliseconds robotBid{1200};
    milliseconds redeal{1500};  ///< The last "no bid" stays to be read.
    /// The client sends a play or a pass only every 3 s, so two robots together must take longer than that.
    milliseconds robotPlay{1600};
    milliseconds robotPondering{500};  ///< At most this much is added at random.
    milliseconds autoPlay{1000};
    milliseconds grace{1000};  ///< Added to a player's turn clock.
    milliseconds betweenWatchedHands{8000};
};

struct Good {
    int id = 0;
    int cost = 0;  ///< In points.
    Item item;
};

struct Product {
    int coins = 0;
    int bonus = 0;
};

struct WheelGift {
    int coins = 0;
    int weight = 0;  ///< Its share of the spins.
    std::string picture;
};

struct PrizeRow {
    int firstPlace = 0;
    int lastPlace = 0;
    Item item;
};

struct MatchKind {
    int id = 0;
    Bilingual description;  ///< Lines separated by "|".
    std::vector<PrizeRow> prizes;
};

/// Somebody else's prize.
struct Winner {
    Profile who;
    Item item;
};

struct NewVersion {
    /// A release worth announcing, with a believable list of changes.
    static NewVersion Sample(bool forced);

    int number = 0;
    Bilingual message;        ///< Lines separated by "|".
    std::uint8_t forced = 0;  ///< 1 leaves the player no way past the prompt but the download.
    std::string url;          ///< The download page, given with the simplified message.
    std::string storeUrl;     ///< The store's page, given with the traditional one; the download page when empty.
};

struct Lobby {
    /// The data that the stand-in starts with.
    static Lobby Sample();

    /// Null for a level that does not exist.
    const mjquickMoneyConfig_t* FindLevel(int level) const;
    /// Null unless that is the number of a master's table.
    const Profile* FindMaster(int table) const;
    /// Level 1 bids by score, the others grab.
    static BidMode BidModeOf(int level) { return level == 1 ? BidMode::kCallScore : BidMode::kGrab; }

    Account newAccount;  ///< What every new account starts as.

    std::array<int, 16> switches{};
    std::vector<mjquickMoneyConfig_t> levels;
    int playerSeat = 1;  ///< The server seat that a player gets; not 0, so that a wrong seat conversion shows.
    Pace pace;
    int levelUpReward = 0;  ///< Coins, times the new level. 0: no reward and no popup.

    /// The rankings' entries, in the order of their experience. The robots are drawn from them too.
    std::vector<Profile> people;
    std::size_t mastersAtTables = 0;  ///< The first so many can be watched, at tables 1, 2 and so on.
    int onlineCount = 0;

    std::vector<Good> goods;
    std::map<std::string, Product> products;  ///< By store product id.
    std::string firstRechargeProduct;
    int firstRechargeBonus = 0;
    Bilingual bonusNotice;
    std::vector<int> agentIds;

    int dailyReward = 0;  ///< Coins, times the days in a row up to a week. 0: no daily reward and no popup.
    int anniversaryYears = 0;
    int anniversaryReward = 0;
    int spinsPerDay = 0;
    std::vector<WheelGift> wheel;  ///< Segments 1 to 8.

    std::vector<MatchKind> matches;  ///< Only the first is ever played.
    int matchLevel = 1;
    /// The nightly match runs between these local hours; equal hours call it off.
    int matchFromHour = 0;
    int matchUntilHour = 0;
    seconds extraMatchDelay{};  ///< A sign-up starts an extra match after this long.
    seconds extraMatchLength{};
    std::vector<Winner> winners;

    Bilingual announcement;          ///< Ends with the code that the stand-in's text messages would bring.
    std::vector<Bilingual> notices;  ///< The first is pushed at login; the others, and the winners, follow in turn.
    seconds noticeInterval{};        ///< 0: nothing follows.
    std::optional<NewVersion> newVersion;
};

}  // namespace standin
