// The lobby in its moods, and the two boards of the halls that explain rooms and matches.
#include "app/VantaMain.h"
#include "gallery/Gallery.h"
#include "halls/SumHall.h"
#include "rules/LandlordMain.h"

using namespace gallery;

GALLERY(lobby, lobby) {
    game.LogIn();
    game.Wait(6s);
}

// The longest name that the header shows whole, and amounts in the millions.
GALLERY(lobby, lobby_rich_in_match) {
    standin::Lobby& lobby = game.Server().GetLobby();
    lobby.newAccount.coins = 9'876'543;
    lobby.newAccount.points = 8'765'432;
    lobby.newAccount.level = 23;
    game.Server().StartMatch(1h);
    game.LogIn();
    CLandlordMain::instance()->GetHostPlayer()->SetNickName("一二三四五六七八九十");
    CLandVantaMain::instance()->GetSumHallScene()->OnUpdateUserInfo();
    game.Wait(6s);
}

GALLERY(lobby, lobby_longest_name) {
    game.LogIn();
    RenameHost(game, kLongestNickName);
    game.Wait(6s);
}

GALLERY(lobby, mascot_talks) {
    game.LogIn();
    game.Wait(6s);
    game.Tap("LumoHeroBtn");
    game.Wait(1s);
}

GALLERY(lobby, room_tiers) {
    VisitHall(game, NextScene::kGameHall);
    game.Tap("RoomInfoBtn");
    game.Wait(2s);
}

GALLERY(lobby, match_info) {
    VisitHall(game, NextScene::kBiSai);
    game.Tap(game.Get("ScrollViewHallCard")->getChildByTag(1)->getChildByName("BaoMingBtn"));
    game.Wait(2s);
}

GALLERY(lobby, match_info_running) {
    game.Server().StartMatch(45min);
    VisitHall(game, NextScene::kBiSai);
    game.Tap(game.Get("ScrollViewHallCard")->getChildByTag(1)->getChildByName("BaoMingBtn"));
    game.Wait(2s);
}
