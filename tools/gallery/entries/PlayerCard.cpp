// The master ranking, and the player card in each of its forms: beside the masters, at the table and for spectators.
#include <limits>

#include "app/Popups.h"
#include "app/VantaMain.h"
#include "foundation/PopuLayer.h"
#include "gallery/Gallery.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/MasterUserInfo.h"
#include "rules/CardText.h"
#include "support/TablePlayer.h"

using namespace gallery;

namespace {

// Opens the player card by each of its roads and pictures the master ranking it is reached from.
// People are stocked on the server before OpenMasters logs in, while changes to the client's own
// list come after it. At the table the card is opened by tapping a player; the compact form is
// built by ShowCompact from a record made here, with no ranking involved.
constexpr int kLargest = std::numeric_limits<int>::max();
/// A board's backdrop takes this long to fade in.
constexpr Seconds kFadeIn = 3.2s;
// The wait after opening a card, so that the picture does not catch it while still zooming in.
constexpr Seconds kZoomIn = 0.6s;

// Logs in by itself, so anything the ranking should show must already be on the server.
void OpenMasters(Scenario& game) {
    game.LogIn();
    game.Tap("RankingMasterBtn");
    game.Wait(kFadeIn);
}

/// The widest names that the rows and the card cut, and figures as large as the wire carries.
void StockLongest(Scenario& game) {
    auto& people = game.Server().GetLobby().people;
    people[0].nickname = kLongestNickName;
    people[1].nickname = "司马长风万里独行客";
    people[2].nickname = "MMMMMMMM";
    for (auto& who : people) {
        // Stretches the figures and keeps their order: 50 becomes 2050000 and 60 becomes 2060000.
        // An experience above 2145483 would no longer fit an int.
        who.experience = who.experience * 1'000 + 2'000'000;
        who.coins = kLargest;
        who.bestWin = kLargest;
        who.level = 23;
    }
    // Must follow the loop, which would otherwise multiply the largest value.
    people[0].experience = kLargest;
}

// A record with its fields filled to the limit, for a card that no server data could be bent to as
// easily. The texts mix Latin and Chinese, so both kinds of line are tried for width.
landlordMasterUser_t LongestRecord() {
    return {.userID = kLargest,
            .nickName = kLongestNickName,
            .level = 23,
            .ranking = 1'001,
            .age = 99,
            .sex = 1,
            .winTimes = kLargest,
            .lostTimes = kLargest,
            .iq = 9'999,
            .money = kLargest,
            .countryID = 9,
            .headerID = 6,
            .bestBei = kLargest,
            .bestWin = kLargest,
            .onlineSumTime = kLargest,
            .exp = kLargest,
            .facebook = "an.unusually.long.account.name@example.com",
            .lineAccount = "WWWWWWWWWWWWWWWWWWWW",
            .wechat = "微信号也可以写得非常非常长",
            .momo = "人生如牌局，输赢都是经历，重要的是和谁一起打"};
}

void ShowCompact(const landlordMasterUser_t& record) {
    CMasterUserInfo* card = CMasterUserInfo::create(record);
    // The face is loaded before the card goes on the ladder, so it is there when the card opens.
    card->LoadFaceAminS();
    OpenOnLadder(card, popups::kPlayerCard);
}

void PlayHand(Scenario& game) {
    TablePlayer(game).BecomeLandlord({.hands = {Cards("2AAKQQJT988765543")}});
    game.Wait(1s);
}

}  // namespace

GALLERY(playercard, master_ranking) {
    OpenMasters(game);
}

GALLERY(playercard, master_ranking_empty) {
    OpenMasters(game);
    CLandVantaMain::instance()->m_masterList.rows.clear();
    // Clearing the rows does not redraw the board, so it is told to load them again, and one step
    // lets the change reach the screen.
    GetChildFromRoot<CLandRankingMaster>(CLandRankingMaster::kName)->LoadMasterRank();
    game.Step();
}

GALLERY(playercard, master_ranking_longest) {
    StockLongest(game);
    OpenMasters(game);
}

GALLERY(playercard, card_ranking) {
    OpenMasters(game);
    game.TapText("老茶客");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_ranking_longest) {
    StockLongest(game);
    OpenMasters(game);
    // This is the second name from StockLongest as the row cuts it, with the dot at the end.
    // Change the name or the cutting and the tap finds nothing.
    game.TapText("司马长风.");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_at_table) {
    PlayHand(game);
    game.Tap("GameRolePeopleBtn2");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_own) {
    PlayHand(game);
    game.Tap("GameRolePeopleBtn1");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_cooling_down) {
    PlayHand(game);
    game.Tap("GameRolePeopleBtn3");
    game.Wait(kZoomIn);
    game.Tap("EmoFirst");
    game.Wait(3s);
    // The card is opened a second time while the emote is still cooling down.
    game.Tap("GameRolePeopleBtn3");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_before_the_deal) {
    game.SitDown();
    game.Tap("HeadBtn2");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_for_spectators) {
    TablePlayer(game).Watch();
    game.Tap("HeadBtn2");
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_empty) {
    game.LogIn();
    // Only the id and the name are given; all other fields keep their defaults.
    ShowCompact({.userID = 10'001, .nickName = "新手上路"});
    game.Wait(kZoomIn);
}

GALLERY(playercard, card_longest) {
    game.LogIn();
    const landlordMasterUser_t record = LongestRecord();
    game.AllowOutOfScript(record.wechat);
    game.AllowOutOfScript(record.momo);
    ShowCompact(record);
    game.Wait(kZoomIn);
}
