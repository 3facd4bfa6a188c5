// The help board, opened from the lobby, and its page scrolled down a view at a time, so that every line is seen.
#include "engine/ui/ScrollView.h"
#include "gallery/Gallery.h"

using namespace gallery;

namespace {

/// A little less than the view is high, so that each picture overlaps the one before.
constexpr float kStep = 520;

void Open(Scenario& game) {
    game.LogIn();
    game.Tap("HelpBtn");
    game.WaitFor("LevelScrollView");
    game.Wait(1s);
}

void ScrollTo(Scenario& game, int view) {
    Open(game);
    game.Get<engine::ScrollView>("LevelScrollView")->jumpTo({0, kStep * static_cast<float>(view)});
    game.Wait(0.2s);
}

}  // namespace

GALLERY(help, board) {
    Open(game);
}

GALLERY(help, page_2) {
    ScrollTo(game, 1);
}

GALLERY(help, page_3) {
    ScrollTo(game, 2);
}

GALLERY(help, page_4) {
    ScrollTo(game, 3);
}

GALLERY(help, page_5) {
    ScrollTo(game, 4);
}

GALLERY(help, page_6) {
    ScrollTo(game, 5);
}

GALLERY(help, page_7) {
    ScrollTo(game, 6);
}

GALLERY(help, page_8) {
    ScrollTo(game, 7);
}

GALLERY(help, page_9) {
    ScrollTo(game, 8);
}

GALLERY(help, page_10) {
    ScrollTo(game, 9);
}

GALLERY(help, page_end) {
    Open(game);
    game.Get<engine::ScrollView>("LevelScrollView")->jumpToBottom();
    game.Wait(0.2s);
}
