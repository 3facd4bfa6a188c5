// What the benchmarks of frames and of screens at rest both stand on: the offscreen window, the floor's scene of one
// full-screen picture under 200 sprites, and a screen that a scenario has brought up and left to settle.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace support {
class Scenario;
}

namespace bench {

/// Lets the window open without a display and the sound without a card, unless the caller chose others.
void Offscreen();

/// Opens the window with `picture` over the whole screen and 200 small sprites over it, and gives the picture's sprite.
/// When the window cannot open, marks the benchmark skipped and gives null.
engine::Sprite* OpenPictureUnderSprites(benchmark::State& state, engine::Texture* picture);

/// Draws and shows one frame as the main loop does, and waits for the driver to have filled its pixels.
void ShowFrame();

/// The client brought by `reach` to a screen, then left for three seconds so that what it opened has settled, each
/// frame drawn and shown as the main loop does, so that the frames after it are drawn as they are once a player has
/// looked at the screen for a while.
std::unique_ptr<support::Scenario> SettledScreen(void (*reach)(support::Scenario& game));

}  // namespace bench
