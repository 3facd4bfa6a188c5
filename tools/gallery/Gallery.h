// The gallery's entries. Each file under entries/ declares those of one group of screens:
//
//     GALLERY(shop, store) {
//         game.LogIn();
//         game.Tap("ShopBtn");
//         game.Wait(1s);
//     }
//
// An entry drives a scenario of its own, in a process of its own, and its last frame becomes "shop/store.png". It fails
// when it throws, when the client missed a resource that `game.AllowMiss` has not excused, when a text was shown out of
// its reader's script, or when the screen's shape cost a part of the screen (`PartsLostToTheShape`).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Scenario.h"

enum class NextScene : int;

namespace gallery {

using namespace support;

using Script = void (*)(Scenario& game);

/// By name, such as "shop/store".
const std::map<std::string, Script>& Entries();

/// Adds an entry as the program starts.
struct Registration {
    Registration(const char* name, Script script);
};

/// The layout of the stage and of the samples shown on it, in the reader's script.
const char* StageLayout();

/// Launches the client, unless it runs, and covers it with the bare backdrop, for showing things without their screen.
/// Gives a node in the middle of the screen.
engine::Node* OpenStage(Scenario& game);

/// Logs in and goes straight to that hall, leaving it time to load and settle.
void VisitHall(Scenario& game, NextScene hall);

/// The longest nickname the client takes, in the widest letter.
inline const std::string kLongestNickName(40, 'W');

/// Gives the logged-in player that name, on the server and on every screen that shows it.
void RenameHost(Scenario& game, const std::string& nickName);

/// The parts of the screen shown that a screen of another shape than the design's has cut or pushed out of sight,
/// each with how: the desk grown past the bottom bar, the table's background grown above its lanterns, the lobby's
/// moon gate cut by the screen's edge.
std::vector<std::string> PartsLostToTheShape();

}  // namespace gallery

#define GALLERY(group, name)                                                                                  \
    static void Gallery_##group##_##name(support::Scenario& game);                                            \
    static const gallery::Registration kGallery_##group##_##name(#group "/" #name, Gallery_##group##_##name); \
    static void Gallery_##group##_##name(support::Scenario& game)
