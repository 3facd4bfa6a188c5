// The cards, and the states of the seats and the menu that an ordinary hand does not pass through.

#include "engine/Layer.h"
#include "foundation/Display.h"
#include "foundation/PopuLayer.h"
#include "gallery/Gallery.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "room/VantaPlayer.h"
#include "rules/GameLogic.h"

using namespace gallery;

namespace {

// Scripts the hand before the seat is taken, bids three, and returns three seconds after
// OutCardBtn1 comes up. Three entries start from this point, so a change here alters all their
// pictures.
void BecomeLandlord(support::Scenario& game) {
    game.Server().ScriptHand({.firstBidder = 0});
    game.SitDown();
    game.Tap("ReadyBtn1");
    game.Tap("JiaoFen3");
    game.WaitFor("OutCardBtn1");
    game.Wait(3s);
}

// Takes cards from the front of the deck's table, so each run shows the same ones. The count must
// not exceed the table's length; the callers ask for 12 and 5.
CardList SomeCards(std::size_t count) {
    return {CGameLogic::m_bCardListData.begin(), CGameLogic::m_bCardListData.begin() + static_cast<long>(count)};
}

}  // namespace

GALLERY(seats, longest_names_between_hands) {
    game.LogIn();
    // Comes between logging in and sitting down, so that the seat is taken with the long name
    // already set.
    RenameHost(game, kLongestNickName);
    game.SitDown();
    game.Wait(3s);
}

GALLERY(seats, longest_names_in_a_hand) {
    game.LogIn();
    RenameHost(game, kLongestNickName);
    BecomeLandlord(game);
}

GALLERY(seats, deck) {
    game.SitDown();
    engine::Node* felt = engine::ColorLayer::create({24, 110, 82, 255});
    GetGlobalScene()->addChild(felt, 1);
    // Places one card relative to the middle of the screen. The wild flag is set before
    // updateLaiziData is called.
    const auto add = [felt](CardStyle style, Card value, engine::Vec2 fromCenter, bool wild = false) {
        CardSprite* card = CardSprite::create(style, value);
        card->SetIsLaizi(wild);
        card->updateLaiziData();
        card->setPosition(g_display.visibleSize.center() + fromCenter);
        felt->addChild(card);
    };

    // Nine cards, 140 apart, run from -560 to 560 and so stand centred. Only 0x17 is wild.
    float x = -560;
    for (const Card value : CardList{kBigJoker, kSmallJoker, 0x31, 0x2D, 0x1C, 0x0B, 0x2A, 0x17, kCardBack}) {
        add(CardStyle::kHand, value, {x, 256}, value == 0x17);
        x += 140;
    }
    for (int suit = 0; suit <= kSpadeSuit; ++suit) {
        const int y = 96 - 122 * suit;
        for (int face = kAceFace; face <= kKingFace; ++face) {
            // Face 1 would stand at -584 and face 13 at 472, which leaves the column at 576 free
            // for the row's extra card.
            add(CardStyle::kTable, MakeCard(suit, face), {88 * face - 672, y});
        }
        // Indexed by suit, so the list needs an entry for each row. Its jokers stay plain and its
        // other two cards are shown wild.
        const Card extra = CardList{kSmallJoker, kBigJoker, 0x07, 0x3C}[static_cast<std::size_t>(suit)];
        add(CardStyle::kTable, extra, {576, y}, !IsJoker(extra));
    }
    game.Step();
}

GALLERY(seats, changing_tables) {
    game.SitDown();
    game.Tap("ChangeBtn1");
    game.Wait(1.8s);
}

GALLERY(seats, last_seconds) {
    // The other seats' bids, 0 and 1, come first, and a bid of three is still open when the turn
    // arrives.
    game.Server().ScriptHand({.firstBidder = 1, .robotBids = {0, 1}});
    game.SitDown();
    game.Tap("ReadyBtn1");
    // The clock's text must match "03" exactly, and counts only while the bid button is on show.
    game.WaitUntil([&] { return game.IsShown("JiaoFen3") && game.TextOf("JiaoFenClockFont1") == "03"; },
                   "the bid's last seconds", 60s);
    game.Wait(0.3s);
}

GALLERY(seats, long_plays_and_auto_play) {
    BecomeLandlord(game);
    for (const int seat : {2, 3}) {
        CLandVantaPlayer* view = l_room->GetPlayerClass(seat);
        view->GetCardPanel()->PlayerOutCard(view, SomeCards(seat == 2 ? 12 : 5), false);
    }
    for (const int seat : {1, 2, 3}) l_room->GetPlayerClass(seat)->onUserAI(true);
    game.Step();
}

GALLERY(seats, menu) {
    game.SitDown();
    game.Wait(2s);
    game.Tap("MenuBtn");
    game.Wait(0.5s);
}

GALLERY(seats, menu_during_play) {
    BecomeLandlord(game);
    game.Tap("MenuBtn");
    game.Wait(0.5s);
}
