// The people that the stand-in knows, as plain records that a scenario may change at any time. The server owns them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

/// A text in simplified and traditional characters.
struct Bilingual {
    std::string simplified;
    std::string traditional;

    bool operator==(const Bilingual&) const = default;
    /// The JSON object from which the client picks the player's script.
    std::string ToJson() const;
};

/// Coins, or a thing that comes by post.
struct Item {
    static constexpr int kCoins = 1;
    static constexpr int kByPost = 2;

    int kind = kCoins;
    int amount = 1;
    Bilingual name;
    std::string picture;  ///< A file of the picture folder.

    bool operator==(const Item&) const = default;
};

/// A match prize that waits to be claimed.
struct Prize {
    int id = 0;
    int rank = 0;
    Item item;

    bool operator==(const Prize&) const = default;
};

/// The level, 1 to 23, that so much experience has reached.
int LevelFor(int experience);

/// What other players see of somebody, human or robot.
struct Profile {
    static constexpr int kMale = 0;
    static constexpr int kFemale = 1;

    int id = 0;
    std::string nickname;
    int sex = kMale;
    int avatarId = 1;  ///< 1 to 6, or 0 for the picture at `avatarUrl`.
    std::string avatarUrl;
    int coins = 0;
    int points = 0;
    int experience = 0;
    int level = 1;
    int wins = 0;
    int losses = 0;
    int iq = 100;
    int bestMultiple = 0;
    int bestWin = 0;
    int ranking = 0;
    int age = 0;
    int countryId = 1;
    int onlineSeconds = 0;
    std::string facebook;
    std::string line;
    std::string wechat;
    std::string momo;

    /// Stays within what the wire's 32 bits hold, and at or above 0.
    void AddCoins(int amount);
    bool HasOwnPicture() const { return avatarId == 0 && !avatarUrl.empty(); }
    bool operator==(const Profile&) const = default;
};

struct Account : Profile {
    std::string deviceId;
    std::string deviceName;  ///< What a guest's device sends for a name when the player is not choosing one.
    std::string facebookId;
    std::string phone;
    std::string passwordHash;  ///< Empty for an account without a password; see `HashPassword`.
    std::string session;
    int diamonds = 0;  ///< Kept with the account; nothing that this client shows spends or gives them.

    int agentId = 0;
    bool mustBind = false;  ///< Asked after each login to bind a phone number, until one is bound.
    int loginDays = 0;
    std::optional<int> lastLoginDay;  ///< Counted in local days from the epoch.
    int freeSpins = 0;
    bool anniversaryClaimed = false;
    bool firstRechargeTaken = false;
    bool signedUp = false;
    std::optional<int> matchScore;  ///< Set by the first hand played in the latest match.
    std::vector<Prize> prizes;

    int roomLevel = 1;          ///< Where the next table will be.
    bool askedForRoom = false;  ///< The next room login is a fresh entry, not a reconnection.
    int watchedTable = 0;

    bool operator==(const Account&) const = default;
};

}  // namespace standin
