// The plain records in which the main controller keeps what the server has sent and what one screen leaves for another.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/SVar.h"
#include "protocol/HallRecords.h"
#include "protocol/PlayerRecords.h"

/// What the requests tell the server about this client.
struct PlatInfo {
    std::string version;
    int gameType = 0;
    int platform = 0;
    int countryCode = 0;
    int languageCode = 0;
    int platType = 0;  ///< The channel: `kPlatTypeGooglePlay` and its siblings.
};

/// The server's feature switches, numbered as the fields of its switch text.
class FeatureSwitches {
public:
    static constexpr int kCount = 16;

    /// Web pay, the rating buttons and the texts that go with them.
    static constexpr int kExtras = 4;
    /// The lucky wheel fetches its gifts' pictures.
    static constexpr int kOnlineGiftPictures = 9;
    /// The place of the direct-play mode, which the switch text does not fill.
    static constexpr int kDirectPlay = 11;
    /// Room level 1 is open; levels 2 to 4 follow.
    static constexpr int kFirstRoomLevel = 12;

    /// 0 for a number outside the sixteen.
    int Get(int number) const { return IsSwitch(number) ? m_values[static_cast<std::size_t>(number)] : 0; }
    /// Ignores `kDirectPlay` and a number outside the sixteen.
    void Set(int number, int value) {
        if (IsSwitch(number)) m_values[static_cast<std::size_t>(number)] = value;
    }

    bool IsOn(int number) const { return Get(number) == 1; }
    bool IsRoomLevelOpen(int level) const { return level >= 1 && Get(kFirstRoomLevel + level - 1) != 0; }

private:
    static bool IsSwitch(int number) { return number >= 0 && number < kCount && number != kDirectPlay; }

    std::array<int, kCount> m_values{};
};

struct RankingList {
    std::vector<rankingItem_t> rows;
    std::string date = "0000-00-00";
    int ownRank = -1;  ///< -1 when the player is not ranked.
    int ownScore = 0;  ///< Points or coins, as the ranking counts.
};

struct MasterList {
    std::vector<landlordMasterUser_t> rows;
    std::string header;
    int firstValue = 0;
    int ownRank = 0;  ///< The header's second number; the personal information carries it too.
};

struct MatchRanking {
    std::vector<rankingInfo_t> rows;
    std::string text;
    bool flag = false;
};

/// The purchase in progress, kept for its report.
struct PendingPay {
    static constexpr int kAppStore = 1;
    static constexpr int kGooglePlay = 2;
    static constexpr int kWeb = 3;
    static constexpr int kCoins = 1;

    int payType = 0;
    std::string productId;
    int itemType = 0;
};

/// The product that the first-recharge offer sells.
inline constexpr char kFirstRechargeProduct[] = "com.q7rd.landlord.production1";

/// The bonus coins that purchases bring.
struct StoreBonuses {
    std::string notice;
    int firstRechargeBonus = 0;
    std::map<std::string, int> bonusByProduct;
    bool firstRechargeOpen = false;
    bool flagA = false;  ///< Only the server knows what these two mean.
    bool flagB = false;
};

struct LuckTurnInfo {
    std::int16_t freeSpins = 0;
    std::int16_t dailySpins = 0;
    int spinsInFlight = 0;  ///< Spins asked for and not answered yet; the answers come in the order of the asking.
    kfSVar gifts;           ///< Under "Gifts": tables of "GiftID", "GiftType", "GiftNum" and "GiftURL".
};

struct PendingLoginReward {
    kfSVar reward;  ///< "LoginDate", "RewardMoney" and "Money", the coins with the reward.
    bool pending = false;
};

struct Anniversary {
    int claimed = 0;
    int years = 0;
    int coins = 0;
};

/// What a lobby does only once in a run of the game; each is set once it has had its turn.
struct LobbyFirsts {
    bool storyOfLayer = false;
    bool storyOfScene = false;
    bool storyOfRoom = false;
    bool mascotTalk = false;
};

struct AvatarUpload {
    bool wanted = false;  ///< Asked for while the client could not send it.
    std::string url;
    bool inFlight = false;  ///< Sent, and not yet accepted.
};

/// A phone account that is stored only once the server has accepted it.
struct PhoneAccount {
    std::string phone;
    std::string password;
};

/// One emote.
struct faceDefine_t {
    int id = 0;
    std::string picture;
};

/// One entry of a preload list.
struct loadResInfo_t {
    enum class Kind : std::int16_t {
        kPlainPack = 1,  ///< In the default folder, with a ".png" sheet.
        kPicture = 2,
        kPack = 3,  ///< As `folder` and `packed` say.
    };

    Kind kind = Kind::kPack;
    std::string name;
    std::string folder;
    bool packed = false;
};
