/*
 * Prepares what the frame benchmarks draw and shows it one frame at a time without a real display.
 * The environment is set first, then the window or the scenario is opened, and ShowFrame then
 * draws, presents and waits for the pixels. SettledScreen runs its frames through that same
 * ShowFrame.
 */
#include "bench/Screens.h"

#include <chrono>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/Scenario.h"

namespace bench {

namespace {

constexpr int kSprites = 200;

}  // namespace

// Has to run before the window opens, since SDL reads these variables when its video and audio
// start.
void Offscreen() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", false);
    ::setenv("SDL_AUDIODRIVER", "dummy", false);
}

engine::Sprite* OpenPictureUnderSprites(benchmark::State& state, engine::Texture* picture) {
    Offscreen();
    if (!engine::view().open("bench")) {
        state.SkipWithError(engine::view().getError().c_str());
        return nullptr;
    }
    engine::director().runScene(engine::Scene::create());
    engine::Node* scene = engine::director().getRunningScene();
    auto* shown = engine::Sprite::createFromTexture(picture);
    shown->setPosition(engine::visibleSize().center());
    scene->addChild(shown);
    engine::Texture* small = engine::Texture::create({32, 32, engine::color::kWhite});
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = engine::Sprite::createFromTexture(small);
        // At most i is 199, so x runs from 20 to 1214 without wrapping, while y wraps at 680:
        // sprite 19 lies at (134, 43), as 703 % 680 is 23.
        sprite->setPosition({static_cast<float>(20 + i * 6 % 1240), static_cast<float>(20 + i * 37 % 680)});
        scene->addChild(sprite);
    }
    return shown;
}

void ShowFrame() {
    engine::director().draw();
    engine::view().present();
    // A real window's swap makes the driver fill the frame's pixels; the offscreen driver would leave them.
    engine::view().getRenderer()->finish();
}

std::unique_ptr<support::Scenario> SettledScreen(void (*reach)(support::Scenario& game)) {
    using namespace std::chrono_literals;
    Offscreen();
    auto game = std::make_unique<support::Scenario>();
    reach(*game);
    constexpr auto kSettling = 3s;
    // Nothing sleeps here: the three seconds are counted in steps, not by the clock.
    for (int frame = 0; frame < kSettling.count() * support::Scenario::kFramesPerSecond; ++frame) {
        game->Step();
        ShowFrame();
    }
    return game;
}

}  // namespace bench
