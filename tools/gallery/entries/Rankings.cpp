// The ranking board on each of its tabs, and the level table.
#include <limits>
#include <string>

#include "app/VantaMain.h"
#include "engine/ui/ScrollView.h"
#include "gallery/Gallery.h"

using namespace gallery;

namespace {

// Pictures the ranking board tab by tab and the level table, each with ordinary, empty and extreme
// data. People and levels are set on the server before the login. The player's own rank and score,
// and an emptied list, are written into the client's lists after the login and before the board
// opens.
constexpr int kLargest = std::numeric_limits<int>::max();
/// A board's backdrop takes this long to fade in.
constexpr Seconds kFadeIn = 3.2s;
/// Enough people for ranks of three digits.
constexpr int kCrowd = 130;

void Open(Scenario& game, std::string_view button) {
    game.Tap(button);
    game.Wait(kFadeIn);
}

void OpenRankings(Scenario& game) {
    game.LogIn();
    Open(game, "RankingBtn");
}

void ChooseTab(Scenario& game, std::string_view tab) {
    game.Tap(tab);
    game.Wait(1s);
}

/// The widest names that a row shows, the largest amounts, and a crowd behind them.
void CrowdTheRankings(Scenario& game) {
    auto& people = game.Server().GetLobby().people;
    people[0].nickname = "欧阳诸葛司马上官";
    people[0].coins = kLargest;
    people[1].nickname = kLongestNickName;
    // One less than the first, so that the order of the top two is settled.
    people[1].coins = kLargest - 1;
    // A copy, not a reference: emplace_back may move the vector's storage, and a reference into it
    // would then dangle.
    const standin::Profile model = people.back();
    for (int i = static_cast<int>(people.size()); i < kCrowd; ++i) {
        standin::Profile& who = people.emplace_back(model);
        // Adding the index gives each newcomer a different id, though all start from the same
        // model.
        who.id += i;
        who.nickname = "茶客" + std::to_string(i);
        // Coins fall by one with each person, so the order is fixed without ties among them: index
        // 100 gets 1030 and index 129 gets 1001. Experience falls alike, down to 11.
        who.coins = 1'000 + kCrowd - i;
        who.experience = 10 + kCrowd - i;
    }
}

void ScrollToEnd(Scenario& game) {
    game.Get<engine::ScrollView>("RankingScrollView")->jumpToBottom();
    game.Step();
}

// Sets both values before the login; reward turns the extras switch on or off.
void OpenLevels(Scenario& game, int level, bool reward) {
    standin::Lobby& lobby = game.Server().GetLobby();
    lobby.newAccount.level = level;
    lobby.switches[FeatureSwitches::kExtras] = reward ? 1 : 0;
    game.LogIn();
    Open(game, "RoleLogoBtn");
}

}  // namespace

GALLERY(rankings, coins) {
    OpenRankings(game);
}

GALLERY(rankings, points) {
    OpenRankings(game);
    ChooseTab(game, "JinBiXianShiBtn");
}

GALLERY(rankings, second_tab) {
    OpenRankings(game);
    ChooseTab(game, "DiamonXianShiBtn");
}

GALLERY(rankings, empty) {
    game.LogIn();
    // Emptied between login and opening, so the board finds no rows.
    CLandVantaMain::instance()->m_xunBuSiRankingList = {};
    Open(game, "RankingBtn");
}

GALLERY(rankings, longest) {
    CrowdTheRankings(game);
    game.LogIn();
    // A reference, so the changes land in the client's own list.
    RankingList& coins = CLandVantaMain::instance()->m_xunBuSiRankingList;
    coins.ownRank = kLargest;
    coins.ownScore = kLargest;
    Open(game, "RankingBtn");
}

GALLERY(rankings, longest_end) {
    CrowdTheRankings(game);
    OpenRankings(game);
    ScrollToEnd(game);
}

GALLERY(rankings, points_longest) {
    CrowdTheRankings(game);
    game.LogIn();
    RankingList& points = CLandVantaMain::instance()->m_rankingList;
    // Every row gets the same amount, to try the widest figure on each line.
    for (rankingItem_t& row : points.rows) row.value = kLargest;
    points.ownRank = kLargest;
    points.ownScore = kLargest;
    Open(game, "RankingBtn");
    ChooseTab(game, "JinBiXianShiBtn");
}

GALLERY(rankings, levels) {
    OpenLevels(game, 9, true);
}

GALLERY(rankings, levels_all) {
    OpenLevels(game, 23, true);
    game.Get<engine::ScrollView>("LevelScrollView")->jumpToBottom();
    // One step lets the jump reach the screen.
    game.Step();
}

GALLERY(rankings, levels_none) {
    OpenLevels(game, 0, false);
}

GALLERY(rankings, at_table) {
    game.SitDown();
    Open(game, "RankingBtn");
}
