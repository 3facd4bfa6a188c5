// The lobby in its moods, and the two boards of the halls that explain rooms and matches.
#include "gallery/Gallery.h"

using namespace gallery;

GALLERY(lobby, lobby) {
    game.LogIn();
    game.Wait(6s);
}
