// What lies over the table: the settings, the prize notice, the level-up, the result board in each of its outcomes,
// the card of a seated player and the emotes in flight.
#include <array>
#include <limits>
#include <string>

#include "app/Popups.h"
#include "app/VantaMain.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "gallery/Gallery.h"
#include "protocol/Commands.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/FaceAnim.h"
#include "room/overlays/ResultBoard.h"
#include "room/overlays/RoomPlayerInfo.h"
#include "rules/CardText.h"
#include "rules/LandlordMain.h"
#include "rules/LandlordPlayer.h"
#include "support/TablePlayer.h"

using namespace gallery;

namespace {

// Puts one overlay at a time over the table and waits until it has settled or, for an emote,
// reached the wanted moment. Settings and prizes are opened through the table's menu, and the
// level-up comes as a pushed message. The result board and the player cards are built here from
// made-up figures, so that no hand has to be played to its end. PlayHand deals a hand first for
// the overlays that need one; the others only sit down.
constexpr int kLargest = std::numeric_limits<int>::max();
// The wait after opening an overlay, so that the picture does not catch it while still zooming in.
constexpr Seconds kZoomIn = 0.6s;

// Sits down by itself, so callers need not; the button must be one that the table's menu shows.
void OpenFromMenu(Scenario& game, std::string_view button) {
    game.SitDown();
    game.Wait(2s);
    game.Tap("MenuBtn");
    game.Wait(0.5s);
    game.Tap(button);
    game.Wait(kZoomIn);
}

// Only the player's own seventeen cards are fixed; the script leaves the other hands to its
// defaults.
void PlayHand(Scenario& game) {
    TablePlayer(game).BecomeLandlord({.hands = {Cards("2AAKQQJT988765543")}});
    game.Wait(1s);
}

// The message travels on the room channel, so the player has to be seated before it is pushed. Its
// last number is kLargest in every case, whatever the level and reward.
void LevelUp(Scenario& game, int level, int reward) {
    game.SitDown();
    game.Wait(2s);
    game.Push(Message(Reply::kLevelUp).Int(level).Int(reward).Int(kLargest), Channel::kRoom);
    game.Wait(kZoomIn);
}

/// In the player's script.
std::string Title(int level) {
    return std::string(LevelTitle(level, g_pGameEngine->GetLaguageCode()));
}

// A result as the local player sees it, from which ShowResult derives the other two seats.
// ownChange is what the player gains, negative for a loss, and a spring of 0 or 1 leaves the
// multiplier alone.
struct Outcome {
    int ownChange;
    PlayerRole ownRole;
    int spring = 0;
};

/// The board as the room puts it up, over a table that has just been dealt.
void ShowResult(Scenario& game, const Outcome& outcome, std::array<std::string, kSeatCount> names = {},
                bool spectating = false) {
    game.SitDown();
    game.Wait(2s);
    // Set before the board is created and loaded, so that it is already in force when the board is
    // built.
    g_MyUserData->setIsViewer(spectating);
    const PlayerRole other = outcome.ownRole == PlayerRole::kLandlord ? PlayerRole::kFarmer : PlayerRole::kLandlord;
    const bool landlordIsOther = other == PlayerRole::kLandlord;
    // Matters only when the player is a farmer: the landlord settles with two farmers, so the
    // landlord's change is twice the player's with the sign turned.
    const int landlordStake = 2 * outcome.ownChange;

    CResultBoard* board = CResultBoard::create({255, 255, 255, 168});
    // One level for each seat, turned into its title below.
    const std::array titles{1, 20, 23};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seat 0 is the local player. When the player is a farmer, seat 1 becomes the landlord, so
        // there is exactly one landlord either way.
        const bool landlord = seat == 0 ? outcome.ownRole == PlayerRole::kLandlord : landlordIsOther && seat == 1;
        // The three changes add up to zero. A farmer's 600 makes the landlord in seat 1 lose 1200
        // and gives seat 2 another 600; a landlord's -1200 gives each farmer 600. Keep a
        // landlord's ownChange even, since the halving drops the remainder: 601 would take only
        // 300 from each farmer.
        const int change = seat == 0                                  ? outcome.ownChange
                           : landlord                                 ? -landlordStake
                           : outcome.ownRole == PlayerRole::kLandlord ? -outcome.ownChange / 2
                                                                      : outcome.ownChange;
        const std::string nickname =
            names[seat].empty() ? CLandlordMain::instance()->GetPlayerbyPredefine(seat)->m_nickName : names[seat];
        board->AddInfo({.nickName = nickname,
                        .moneyChange = change,
                        .role = landlord ? PlayerRole::kLandlord : PlayerRole::kFarmer,
                        .preSeatId = seat,
                        .headerId = seat + 1,
                        .levelName = Title(titles[seat])});
    }
    // Spring multiplies the 6 only when it is above 1: a spring of 2 gives 12, while 0 leaves 6
    // instead of wiping it out.
    board->SetResultInfo(6 * (outcome.spring > 1 ? outcome.spring : 1), 3, 2, outcome.spring);
    // The rows and the result go in first, then the board is laid out from them, and only then is
    // it opened under the room.
    board->LoadResultBoard();
    OpenOnLadderUnder(board, popups::kResultBoard, l_room);
    game.Wait(1.5s);
}

// Header and win record are the same on every card; only the id, name, money and level vary. The
// level goes in twice, as a number and as its title in the player's script.
kfSVar CardOf(int userId, const std::string& name, int money, int level) {
    kfSVar payload;
    payload["HeaderID"] = 3;
    payload["Name"] = name;
    payload["ID"] = userId;
    payload["Money"] = money;
    payload["WinTimes"] = 3;
    payload["LostTimes"] = 1;
    payload["GameLevel"] = level;
    payload["GameLevelName"] = Title(level);
    return payload;
}

void ShowCard(kfSVar payload) {
    // A payload from which no card can be created opens nothing.
    if (CRoomPlayerInfo* card = CRoomPlayerInfo::create(payload)) {
        card->Open(popups::kSeatProfile);
    }
}

/// The user id of the player in that predefined seat.
int UserAt(int predefined) {
    return CLandlordMain::instance()->GetPlayerbyPredefine(predefined)->m_userId;
}

/// The right-hand player throws the emote at the local player, and the picture is taken on the way.
void Throw(Scenario& game, int face, Seconds moment) {
    PlayHand(game);
    // Calls the room's handler directly, as if the emote had come in over the network, with user
    // ids and not seats.
    l_room->ReceiveUserSendFace(UserAt(1), UserAt(0), face);
    game.Wait(moment);
}

}  // namespace

GALLERY(overlays, settings) {
    OpenFromMenu(game, "SettingBtn");
}

GALLERY(overlays, settings_off_with_update) {
    game.SetSetting(setting::kMusicVolume, 0);
    game.SetSetting(setting::kEffectVolume, 0);
    game.SetSetting(setting::kShowStory, 0);
    game.SetSetting(setting::kSceneBackground, 16);
    game.SitDown();
    auto* controller = CLandVantaMain::instance();
    // The address is entered under the client's own platform, after sitting down and before the
    // settings are opened.
    controller->m_updateUrlMap[controller->m_platInfo.platType] = game.Server().Url("/download");
    game.Wait(2s);
    game.Tap("MenuBtn");
    game.Wait(0.5s);
    game.Tap("SettingBtn");
    game.Wait(kZoomIn);
}

GALLERY(overlays, reward_none) {
    OpenFromMenu(game, "JiangLiBtn");
}

GALLERY(overlays, reward_waiting) {
    game.LogIn();
    // The prize goes straight into the client's list, which is why the login comes first and the
    // table only afterwards.
    CLandVantaMain::instance()->m_myGiftList.push_back({.prizeID = 1, .itemNum = 1, .itemName = "话费"});
    OpenFromMenu(game, "JiangLiBtn");
}

GALLERY(overlays, level_up) {
    LevelUp(game, 5, 2'000);
}

GALLERY(overlays, level_up_largest) {
    LevelUp(game, 23, kLargest);
}

GALLERY(overlays, result_farmer_won) {
    ShowResult(game, {.ownChange = 600, .ownRole = PlayerRole::kFarmer});
}

GALLERY(overlays, result_farmer_lost) {
    ShowResult(game, {.ownChange = -600, .ownRole = PlayerRole::kFarmer, .spring = 2});
}

GALLERY(overlays, result_landlord_lost) {
    ShowResult(game, {.ownChange = -1'200, .ownRole = PlayerRole::kLandlord});
}

GALLERY(overlays, result_even_longest) {
    game.AllowOutOfScript("司马长风万里独行客");
    ShowResult(game, {.ownChange = 0, .ownRole = PlayerRole::kLandlord},
               {"WWWWWWWWWWWWWWWW", "司马长风万里独行客", "MMMMMMMMMMMMMMMM"});
}

GALLERY(overlays, result_for_spectators) {
    ShowResult(game, {.ownChange = 1'200, .ownRole = PlayerRole::kLandlord}, {}, true);
}

GALLERY(overlays, player_card) {
    PlayHand(game);
    ShowCard(CardOf(UserAt(1), "小辣椒", 86'400, 20));
    game.Wait(kZoomIn);
}

GALLERY(overlays, player_card_own) {
    PlayHand(game);
    game.AllowOutOfScript("斗地主英雄");
    ShowCard(CardOf(UserAt(0), "斗地主英雄", 50'000, 1));
    game.Wait(kZoomIn);
}

GALLERY(overlays, player_card_cooling_down) {
    PlayHand(game);
    ShowCard(CardOf(UserAt(2), "阿里山", 1'341, 9));
    game.Wait(kZoomIn);
    game.Tap("EmoFirst");
    game.Wait(3s);
    // Opens the card anew about three seconds after the emote, while the cooldown is still
    // running.
    ShowCard(CardOf(UserAt(2), "阿里山", 1'341, 9));
    game.Wait(kZoomIn);
}

GALLERY(overlays, player_card_before_the_deal_longest) {
    game.SitDown();
    game.Wait(2s);
    ShowCard(CardOf(kLargest, "WWWWWWWWWWWWWWWWWWWW", kLargest, 23));
    game.Wait(kZoomIn);
}

GALLERY(overlays, player_card_empty) {
    game.SitDown();
    game.Wait(2s);
    // None of the keys that CardOf fills is present here.
    ShowCard(kfSVar());
    game.Wait(kZoomIn);
}

GALLERY(overlays, emote_gate) {
    Throw(game, kFaceGate, 1.2s);
}

GALLERY(overlays, emote_kiss) {
    Throw(game, kFaceKiss, 1.3s);
}

GALLERY(overlays, emote_money) {
    Throw(game, kFaceMoney, 1s);
}

GALLERY(overlays, emote_money_landing) {
    // The same emote as in emote_money, caught 1.4 seconds later.
    Throw(game, kFaceMoney, 2.4s);
}

GALLERY(overlays, emote_rose) {
    Throw(game, kFaceRose, 1.5s);
}

GALLERY(overlays, own_face) {
    PlayHand(game);
    // Sender is the local player and the target is 0 instead of a user id, so the face is aimed at
    // no seated player.
    l_room->ReceiveUserSendFace(UserAt(0), 0, kFaceLaugh);
    game.Wait(0.8s);
}
