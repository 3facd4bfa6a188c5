// The sample data. All people, accounts and prizes are invented.
#include "standin/Lobby.h"

#include <algorithm>

#include "protocol/Commands.h"

namespace standin {
namespace {

using namespace std::chrono_literals;

// Sample people get consecutive ids from here, in the order of their ranking.
constexpr int kFirstPersonId = 80'001;

/// Of the base chip, paid by each seat for every hand.
constexpr int kTableFeePercent = 50;

Item Coins(int amount, std::string picture) {
    return {Item::kCoins, amount, {"金币", "金幣"}, std::move(picture)};
}

Item Posted(Bilingual name, std::string picture) {
    return {Item::kByPost, 1, std::move(name), std::move(picture)};
}

// These items are shared by the shop, the match prizes and the list of winners. They are built
// during static initialization, so `Lobby::Sample` must not be called from another file's static
// initializer.
const Item kTea = Posted({"龙井茶礼盒", "龍井茶禮盒"}, "tea.png");
const Item kMooncakes = Posted({"广式月饼", "廣式月餅"}, "mooncake.png");
const Item kLantern = Posted({"手工灯笼", "手工燈籠"}, "lantern.png");
const Item kHeadphones = Posted({"蓝牙耳机", "藍牙耳機"}, "headphones.png");
const Item kPhone = Posted({"智能手机", "智能手機"}, "phone.png");

// Derives all figures from the place in the list, so that they agree with each other. The first
// person has standing 20 and quirk 11: experience 38 * 400 + 11 = 15,211, level 23, 1,172 wins and
// 897 losses. The last has standing 1 and quirk 14: experience 52, level 2.
std::vector<Profile> SamplePeople() {
    struct Person {
        const char* nickname;
        int sex;
        int avatarId;
        int countryId;
    };
    constexpr int kHe = Profile::kMale;
    constexpr int kShe = Profile::kFemale;
    constexpr std::array<Person, 20> kPeople = {{
        {"江南牌王", kHe, 1, 1},  {"一枝梅", kShe, 2, 1},   {"老茶客", kHe, 3, 2},    {"小辣椒", kShe, 5, 1},
        {"阿里山", kHe, 4, 9},    {"月上柳梢", kShe, 6, 1}, {"安如磐石", kHe, 1, 15}, {"桃花朵朵", kShe, 2, 8},
        {"王炸在手", kHe, 3, 14}, {"糖醋小排", kShe, 5, 1}, {"老舵手", kHe, 4, 3},    {"杏花村", kShe, 6, 1},
        {"王牌先生", kHe, 1, 1},  {"春江花月", kShe, 2, 9}, {"隔壁老李", kHe, 3, 1},  {"豆沙包", kShe, 5, 4},
        {"山外青山", kHe, 4, 1},  {"小荷尖尖", kShe, 6, 2}, {"半山居士", kHe, 1, 1},  {"新手上路", kShe, 2, 1},
    }};

    std::vector<Profile> people;
    for (const Person& person : kPeople) {
        // Taken before `emplace_back` grows the list, so the first person gets 0.
        const int index = static_cast<int>(people.size());
        const int standing = static_cast<int>(kPeople.size()) - index;
        const int quirk = (index * 37 + 11) % 50;  // Keeps the figures from falling in step.
        Profile& who = people.emplace_back();
        who.id = kFirstPersonId + index;
        who.nickname = person.nickname;
        who.sex = person.sex;
        who.avatarId = person.avatarId;
        who.countryId = person.countryId;
        // Neighbours differ by at least 38 * (4 - 1) = 114 before the quirk, which is at most 49,
        // so experience always falls with the ranking.
        who.experience = 38 * standing * standing + quirk;
        // Goes through `LevelFor`, so the shown level cannot disagree with the experience.
        who.level = LevelFor(who.experience);
        who.wins = who.experience / 13 + quirk / 5;
        who.losses = who.experience / 17 + quirk / 3;
        who.coins = (standing + quirk / 6) * standing * 5'170 + quirk * 30;
        who.points = who.experience * 2 / 3;
        who.iq = 95 + 2 * standing + quirk / 4;
        // Doubles with every four places of standing: 12 below standing 4, and 12 << 5 = 384 for
        // the first person.
        who.bestMultiple = 12 << (standing / 4);
        who.bestWin = who.bestMultiple * 40 * standing;
        who.ranking = index + 1;
        who.age = 20 + quirk * 4 / 5;
        // Counts 190 seconds for each hand won or lost.
        who.onlineSeconds = (who.wins + who.losses) * 190;
        if (index % 3 == 0) who.wechat = "paiyou" + std::to_string(who.id);
    }
    return people;
}

// The money ranges overlap, so 10,000 coins lie within both level 1 and level 2. The last two
// levels have a `maxMoney` of 0, below their `minMoney`, so that field cannot be read as a plain
// upper limit. The fee is the same share everywhere: 50 at base chip 100, 1,000 at 2,000.
std::vector<mjquickMoneyConfig_t> SampleLevels() {
    const auto level = [](int number, int baseChip, int minMoney, int maxMoney, int points, int thinkSeconds) {
        return mjquickMoneyConfig_t{.minMoney = minMoney,
                                    .maxMoney = maxMoney,
                                    .baseChip = baseChip,
                                    .configId = number,
                                    .level = number,
                                    .pointsPerHand = points,
                                    .tableFee = kTableFeePercent,
                                    .thinkSeconds = thinkSeconds};
    };
    return {level(1, 100, 500, 60'000, 5, 30), level(2, 200, 8'000, 300'000, 10, 25), level(3, 600, 40'000, 0, 20, 25),
            level(4, 2'000, 200'000, 0, 50, 20)};
}

// The first text promises a match from 21 to 23 o'clock, and an extra one a minute after signing
// up at other times. `Lobby::Sample` sets those times separately, so both have to change together.
// The other three texts announce that their match opens soon. A | separates the lines of a text,
// and the prize ranks follow on without gaps: 1, 2 to 3, 4 to 10, 11 to 50.
std::vector<MatchKind> SampleMatches() {
    return {
        {1,
         {"每晚21点至23点开赛，免费参加|其他时间报名，一分钟后加开一场|赢一局加本局倍数，输一局减一半",
          "每晚21點至23點開賽，免費參加|其他時間報名，一分鐘後加開一場|贏一局加本局倍數，輸一局減一半"},
         {{1, 1, kTea},
          {2, 3, Coins(20'000, "coins_large.png")},
          {4, 10, Coins(5'000, "coins_medium.png")},
          {11, 50, Coins(1'000, "coins_small.png")}}},
        {2,
         {"使用钻石报名|即将开放，敬请期待", "使用鑽石報名|即將開放，敬請期待"},
         {{1, 1, kHeadphones}, {2, 5, kMooncakes}}},
        {3,
         {"连胜五局即可过关|即将开放，敬请期待", "連勝五局即可過關|即將開放，敬請期待"},
         {{1, 1, kPhone}, {2, 5, kLantern}}},
        {4, {"按红分排名|即将开放，敬请期待", "按紅分排名|即將開放，敬請期待"}, {{1, 3, kMooncakes}}},
    };
}

void StockShop(Lobby& lobby) {
    lobby.goods = {{1, 50, Coins(2'000, "coins_small.png")},
                   {2, 200, Coins(10'000, "coins_medium.png")},
                   {3, 900, Coins(50'000, "coins_large.png")},
                   {4, 1'500, kMooncakes},
                   {5, 3'000, kLantern},
                   {6, 5'000, kTea},
                   {7, 12'000, kHeadphones},
                   {8, 88'000, kPhone}};
    // The suffixes skip 2, so a product's number is not its position in the list.
    const std::string product = "com.q7rd.landlord.production";
    lobby.products = {{product + "1", {30'000, 0}},       {product + "3", {70'000, 2'000}},
                      {product + "4", {110'000, 5'000}},  {product + "5", {210'000, 12'000}},
                      {product + "6", {459'999, 40'000}}, {product + "7", {959'999, 100'000}}};
    lobby.firstRechargeProduct = product + "1";
    // Equals the 30,000 of the product it belongs to, which makes good the notice's promise that a
    // first recharge counts double.
    lobby.firstRechargeBonus = 30'000;
    lobby.bonusNotice = {"首充双倍，多买多送", "首充雙倍，多買多送"};
    lobby.agentIds = {8888};
}

void StockRewards(Lobby& lobby) {
    lobby.levelUpReward = 500;
    lobby.dailyReward = 1'000;
    lobby.anniversaryYears = 3;
    lobby.anniversaryReward = 3'000;
    lobby.spinsPerDay = 3;
    // The middle figures add up to 100, so each reads as a percentage: 2 for the 8,888 coins, 25
    // for the 200. Raising one means lowering another to keep it so.
    lobby.wheel = {{8'888, 2, "wheel_hoard.png"}, {200, 25, "wheel_coin.png"},   {1'000, 12, "wheel_bag.png"},
                   {500, 20, "wheel_coins.png"},  {5'000, 4, "wheel_hoard.png"}, {300, 20, "wheel_coin.png"},
                   {2'000, 7, "wheel_bag.png"},   {800, 10, "wheel_coins.png"}};
}

}  // namespace

// Fills a complete lobby in which texts and settings support each other. The steps are independent
// except that the people must be there before the winners are picked from them.
Lobby Lobby::Sample() {
    Lobby lobby;
    lobby.newAccount.coins = 10'000;
    lobby.newAccount.points = 100;
    lobby.switches.fill(1);
    lobby.levels = SampleLevels();
    lobby.people = SamplePeople();
    // Tables 1 to 4 thus belong to the four highest-ranked people; see `FindMaster`.
    lobby.mastersAtTables = 4;
    lobby.onlineCount = 2'816;
    StockShop(lobby);
    StockRewards(lobby);

    lobby.matches = SampleMatches();
    lobby.matchFromHour = 21;
    lobby.matchUntilHour = 23;
    // The minute that the first match's text promises.
    lobby.extraMatchDelay = 1min;
    lobby.extraMatchLength = 10min;
    const auto& people = lobby.people;
    // Picks people by position without a bounds check, so `SamplePeople` has to supply at least
    // 12.
    lobby.winners = {{people[8], Coins(5'000, "coins_medium.png")}, {people[3], kMooncakes},
                     {people[11], Coins(1'000, "coins_small.png")}, {people[1], kHeadphones},
                     {people[6], Coins(20'000, "coins_large.png")}, {people[0], kTea}};

    lobby.announcement = {
        "欢迎光临茶馆！这里是本机的练习服务器，同桌都是电脑，充值不花钱，关闭后账号仍会保留。短信验证码显示在服务器的窗"
        "口里。",
        "歡迎光臨茶館！這裡是本機的練習服務器，同桌都是電腦，充值不花錢，關閉後賬號仍會保留。短信驗證碼顯示在服務器的窗"
        "口裡。"};
    // The second and third notices repeat the match hour, the three daily spins and the top prize
    // of 8,888 from the settings above, and must follow when those change.
    lobby.notices = {{"欢迎来到斗地主，祝您手气旺旺！", "歡迎來到鬥地主，祝您手氣旺旺！"},
                     {"限时赛每晚21点开赛，免费报名赢好礼", "限時賽每晚21點開賽，免費報名贏好禮"},
                     {"幸运转盘每天免费转三次，最高8888金币", "幸運轉盤每天免費轉三次，最高8888金幣"},
                     {"适度游戏益脑，沉迷游戏伤身", "適度遊戲益腦，沉迷遊戲傷身"}};
    lobby.noticeInterval = 2min;
    return lobby;
}

NewVersion NewVersion::Sample(bool forced) {
    // Counted from the client's own version, so the offer stays newer than the client when that
    // constant rises.
    constexpr int kNextRelease = protocol::kClientVersion + 4;
    NewVersion version{.number = kNextRelease,
                       .forced = static_cast<std::uint8_t>(forced ? 1 : 0),
                       .url = "https://landlord.example/download/landlord-6920.apk",
                       .storeUrl = "https://store.landlord.example/apps/landlord"};
    // The forced text says that the old version can no longer enter rooms; the optional one only
    // lists what is new. Both use | between lines.
    if (forced) {
        version.message = {"本次更新修复了牌桌上的结算问题|旧版本将无法进入房间|请更新后继续游戏",
                           "本次更新修復了牌桌上的結算問題|舊版本將無法進入房間|請更新後繼續遊戲"};
    } else {
        version.message = {
            "新版本上线啦!|限时赛增加夜场，奖品更丰富|牌桌可以一键整理手牌|断线后自动回到原来的牌桌|"
            "修复部分机型偶尔没有音效的问题|大厅载入更快了",
            "新版本上線啦!|限時賽增加夜場，獎品更豐富|牌桌可以一鍵整理手牌|斷線後自動回到原來的牌桌|"
            "修復部分機型偶爾沒有音效的問題|大廳載入更快了"};
    }
    return version;
}

// The pointer leads into `levels` and is good only until that list changes. An unknown level gives
// null.
const mjquickMoneyConfig_t* Lobby::FindLevel(int level) const {
    const auto found = std::ranges::find(levels, level, &mjquickMoneyConfig_t::level);
    return found == levels.end() ? nullptr : &*found;
}

const Profile* Lobby::FindMaster(int table) const {
    // Tables count from 1. The subtraction is unsigned, so table 0 or a negative one wraps to a
    // huge index and fails the single comparison below.
    const auto index = static_cast<std::size_t>(table) - 1;
    // With 4 masters, table 4 gives `people[3]` and table 5 null. The smaller of the two limits
    // guards against a list shorter than `mastersAtTables`.
    return index < std::min(mastersAtTables, people.size()) ? &people[index] : nullptr;
}

}  // namespace standin
