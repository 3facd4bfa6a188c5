// The table in each phase of a hand, and what happens on it.
#include "gallery/Gallery.h"
#include "protocol/NetSystem.h"
#include "room/CardManager.h"
#include "rules/CardText.h"
#include "support/TablePlayer.h"

using namespace gallery;

namespace {

/// Everybody holds something of everything, and nobody can be rid of it at once.
standin::HandScript OrdinaryHand() {
    return {.hands = {Cards("2AAKQQJT988765543"), Cards("w2KKJJT9776644333"), Cards("W22AQTT9876554")},
            .bottom = Cards("K94")};
}

/// The player leads with the pattern, and the picture is taken while its animation plays.
void Lead(Scenario& game, std::string_view pattern, Seconds moment) {
    TablePlayer player(game);
    player.BecomeLandlord({.hands = {Cards(pattern)}});
    player.Play(pattern);
    game.Wait(moment);
}

/// The player leads twice, and the farmers never get a card out.
void WinInSpring(Scenario& game) {
    TablePlayer player(game);
    player.BecomeLandlord({.hands = {Cards("333444555666 789TJ")}, .bottom = Cards("QKA"), .robotPlays = {{}, {}}});
    player.Play("333444555666");
    player.Play("789TJQKA");
    game.WaitFor("AnimSpringNode");
}

/// A farmer answers a straight with the hint, which plays the wild eight as itself; the landlord then thinks long
/// enough for the table to stay as the play left it.
void PlayWildStraight(Scenario& game) {
    TablePlayer player(game);
    player.BecomeFarmer({.hands = {Cards("89TJQ 4 AAA 222 333 wW"), Cards("34567")},
                         .bottom = Cards("8KA"),
                         .wildFace = 8,
                         .robotPlays = {Cards("34567"), {}}});
    player.WaitForTurn();
    game.Tap("GetTipBtn1");
    game.Server().GetLobby().pace.robotPlay = 60s;
    game.Tap("OutCardBtn1");
}

}  // namespace

GALLERY(room, waiting) {
    game.SitDown();
    game.Wait(3s);
}

GALLERY(room, ready) {
    game.Server().GetLobby().pace.seating = 3s;
    game.SitDown();
    game.Tap("ReadyBtn1");
    game.Wait(4s);
}

/// Ready tapped while the server is away: the table says so, and the button stays.
GALLERY(room, ready_while_the_server_is_away) {
    game.SitDown();
    game.StopServer();
    game.WaitUntil([] { return !CNetSystem::instance()->IsRoomLoggedIn(); }, "the room to go");
    game.Tap("ReadyBtn1");
    game.Wait(1s);
}

GALLERY(room, deal) {
    game.SitDown();
    game.Tap("ReadyBtn1");
    game.WaitFor("BackCard0");
    game.Wait(0.7s);
}

GALLERY(room, bidding_by_score) {
    auto script = OrdinaryHand();
    script.firstBidder = 1;
    script.robotBids = {1, 0};
    TablePlayer(game).Deal(script);
    game.WaitFor("JiaoFen3");
    game.Wait(1s);
}

GALLERY(room, bidding_by_grabbing) {
    auto script = OrdinaryHand();
    script.firstBidder = 1;
    script.robotBids = {1, 1};
    TablePlayer(game).Deal(script, 2);
    game.WaitFor("RableLable");
    game.Wait(1s);
}

GALLERY(room, landlord_revealed) {
    auto script = OrdinaryHand();
    script.firstBidder = 0;
    TablePlayer(game).Deal(script);
    game.Tap("JiaoFen3");
    game.WaitFor("OutCardBtn1");
    game.Wait(0.8s);
}

GALLERY(room, own_turn) {
    auto script = OrdinaryHand();
    script.robotPlays = {Cards("34567"), {}};
    script.hands[1] = Cards("w2KKJJT9776654333");
    script.hands[2] = Cards("W22AQTT98");
    TablePlayer player(game);
    player.BecomeFarmer(script);
    player.WaitForTurn();
    player.Raise(player.Held("QJT98"));
}

GALLERY(room, no_answer) {
    TablePlayer player(game);
    player.BecomeFarmer({.hands = {Cards("2AAKQQJT988765543"), Cards("wW")}, .robotPlays = {Cards("wW")}});
    game.WaitFor("PassTip");
    game.Wait(0.7s);
}

GALLERY(room, invalid_play) {
    TablePlayer player(game);
    player.BecomeLandlord(OrdinaryHand());
    player.Play("2A");
    game.Wait(0.7s);
}

/// The tip of a play with no card raised, which must leave the buttons free.
GALLERY(room, play_nothing_chosen) {
    TablePlayer(game).BecomeLandlord(OrdinaryHand());
    game.Tap("OutCardBtn1");
    game.WaitFor(kStatusTipName);
    game.Wait(0.3s);
}

GALLERY(room, auto_play) {
    TablePlayer(game).BecomeLandlord(OrdinaryHand());
    game.Tap("MenuBtn");
    game.Tap("TuoGuanBtn");
    game.Wait(3.6s);
}

GALLERY(room, straight) {
    Lead(game, "3456789", 0.7s);
}

GALLERY(room, pair_straight) {
    Lead(game, "778899", 0.7s);
}

GALLERY(room, plane) {
    Lead(game, "777888+35", 0.7s);
}

GALLERY(room, rocket) {
    Lead(game, "wW", 0.6s);
}

GALLERY(room, bomb) {
    Lead(game, "8888", 0s);
    game.WaitFor("DiLieLogo");
    game.Wait(0.1s);
}

GALLERY(room, after_a_bomb) {
    Lead(game, "8888", 0s);
    game.WaitFor("DiLieLogo");
    game.Wait(1.8s);
}

/// Another seat's straight with two wild sevens, one as the six: both marked, as is the seven among the bottom cards.
GALLERY(room, wild_cards) {
    TablePlayer player(game);
    player.BecomeFarmer({.hands = {Cards("2AAKQQJT988"), Cards("34577")},
                         .bottom = Cards("7KA"),
                         .wildFace = 7,
                         .robotPlays = {Cards("34577"), {}}});
    player.WaitForTurn();
}

/// The player's own hinted straight, whose wild eight the rules read as the king: the king wears the mark.
GALLERY(room, wild_own_play) {
    PlayWildStraight(game);
    game.Wait(2.5s);
}

/// The same after a relaunch in the middle of the hand: the table is rebuilt with the play drawn as it was.
GALLERY(room, wild_own_play_rebuilt) {
    PlayWildStraight(game);
    game.Wait(1s);
    game.Quit();
    game.Launch();
    game.WaitForScene(SceneType::kGameRoom, 20s);
    game.Settle();
    game.Wait(2s);
}

/// The wild face is known: the player's own wild cards wear the badge, and the panel names the face.
GALLERY(room, wild_hand) {
    TablePlayer player(game);
    player.BecomeLandlord({.hands = {Cards("2AKQJ9 77 6543")}, .wildFace = 7});
    player.WaitForTurn();
    game.Wait(0.5s);
}

/// The same for a farmer, under another seat's play.
GALLERY(room, wild_hand_farmer) {
    TablePlayer player(game);
    player.BecomeFarmer(
        {.hands = {Cards("2AKQ 777 9865"), Cards("34567")}, .wildFace = 7, .robotPlays = {Cards("34567")}});
    player.WaitForTurn();
    game.Wait(0.5s);
}

GALLERY(room, spring) {
    WinInSpring(game);
    game.Wait(0.5s);
}

GALLERY(room, cards_left) {
    TablePlayer player(game);
    player.BecomeFarmer({.hands = {{{}, Cards("333444555666 789TJ")}},
                         .bottom = Cards("QKA"),
                         .robotPlays = {Cards("333444555666"), {}, Cards("789TJQKA")}});
    player.Pass();
    game.WaitFor("MoneyChange1");
    game.Wait(1.4s);
}

/// The result put away, while the last hand's cards still lie on the table: they keep clear of the ready button.
GALLERY(room, cards_left_and_ready) {
    TablePlayer player(game);
    player.BecomeFarmer({.hands = {{{}, Cards("333444555666 789TJ")}},
                         .bottom = Cards("QKA"),
                         .robotPlays = {Cards("333444555666"), {}, Cards("789TJQKA")}});
    player.Pass();
    game.WaitFor("UserResultBoard");
    game.Wait(1.5s);
    game.Tap("CloseBtn");
    game.WaitFor("ReadyBtn1");
    game.Wait(1s);
}

GALLERY(room, result) {
    WinInSpring(game);
    game.WaitFor("UserResultBoard");
    game.Wait(1.5s);
}

GALLERY(room, match_and_ticker) {
    TablePlayer(game).BecomeLandlord(OrdinaryHand());
    game.Server().StartMatch(600s);
    game.WaitFor("BiSaiInfo");
    game.WaitFor("TongZhiBG", 300s);
    game.Wait(4s);
}

GALLERY(room, watching) {
    TablePlayer(game).Watch();
    game.WaitUntil([] { return !TablePlayer::PlayOnScreen(1).empty(); }, "a play of the master", 120s);
    game.Wait(2.4s);
}
