// The room-level hall and the match hall.
#include "app/VantaMain.h"
#include "gallery/Gallery.h"

using namespace gallery;

GALLERY(halls, rooms) {
    VisitHall(game, NextScene::kGameHall);
}

GALLERY(halls, rooms_locked_in_match) {
    standin::Lobby& lobby = game.Server().GetLobby();
    lobby.switches[FeatureSwitches::kFirstRoomLevel + 3] = 0;
    lobby.newAccount.coins = 88'888;
    lobby.newAccount.points = 123'456;
    game.Server().StartMatch(1h);
    VisitHall(game, NextScene::kGameHall);
}

GALLERY(halls, too_few_coins) {
    VisitHall(game, NextScene::kGameHall);
    game.Tap("ZhuanJiaCardBtn");
    game.Wait(1s);
}

GALLERY(halls, too_many_coins) {
    game.Server().GetLobby().newAccount.coins = 12'345'678;
    VisitHall(game, NextScene::kGameHall);
    game.Tap("XinShouCardBtn");
    game.Wait(1s);
}

GALLERY(halls, matches) {
    VisitHall(game, NextScene::kBiSai);
}

GALLERY(halls, matches_signed_up) {
    VisitHall(game, NextScene::kBiSai);
    game.Tap(game.Get("ScrollViewHallCard")->getChildByTag(1)->getChildByName("BaoMingBtn"));
    game.Tap("SureBtn");
    game.WaitFor("BaoMingLogo");
    game.Wait(1s);
    // A bare point is tapped instead of a button, and the wait below holds until SureBtn has left
    // the screen.
    game.Tap(engine::Vec2(20, 360));
    game.WaitUntilGone("SureBtn");
}

GALLERY(halls, matches_running) {
    game.Server().StartMatch(45min);
    VisitHall(game, NextScene::kBiSai);
}

GALLERY(halls, own_prizes) {
    standin::Lobby& lobby = game.Server().GetLobby();
    // The items are borrowed from the lobby's winners, so that list must hold at least four
    // entries.
    lobby.newAccount.prizes = {{1, 4, lobby.winners[0].item}, {2, 1, lobby.winners[3].item}};
    game.Server().StartMatch(1h);
    VisitHall(game, NextScene::kBiSai);
    game.Tap("MyBtnSelect");
    game.Wait(1s);
}
