// The client's own frames, at rest in the lobby and at the table, and its launch. Their floors are what the engine
// cannot do with less: a frame of one full-screen picture and 200 sprites of one texture, and opening a bare window.
// The frames are timed by the process's CPU, which the machine's other work disturbs little; the launches by the wall
// clock, since they wait on files and the driver too.
#include <cstdlib>
#include <memory>

#include "bench/Bench.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/Scenario.h"

namespace {

using namespace std::chrono_literals;
using engine::director;

constexpr int kSprites = 200;
constexpr const char* kDrawCalls = "draw calls";

void Offscreen() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", false);
    ::setenv("SDL_AUDIODRIVER", "dummy", false);
}

/// One step and one drawing, as the main loop makes them.
void Frame() {
    director().step(1.0F / support::Scenario::kFramesPerSecond);
    director().draw();
}

void Client_BareFrame(benchmark::State& state) {
    Offscreen();
    if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
    director().runScene(engine::Scene::create());
    engine::Node* scene = director().getRunningScene();
    auto* picture = engine::Sprite::createFromTexture(engine::Texture::create({1280, 720, engine::color::kRed}));
    picture->setPosition(engine::visibleSize().center());
    scene->addChild(picture);
    engine::Texture* small = engine::Texture::create({32, 32, engine::color::kWhite});
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = engine::Sprite::createFromTexture(small);
        sprite->setPosition({static_cast<float>(20 + i * 6 % 1240), static_cast<float>(20 + i * 37 % 680)});
        scene->addChild(sprite);
    }
    Frame();
    for (auto _ : state) Frame();
    state.counters[kDrawCalls] = director().getDrawCalls();
    director().shutdown();
}

/// Frames of a screen that a scenario has brought up and left to rest.
void AtRest(benchmark::State& state, void (*reach)(support::Scenario& game)) {
    Offscreen();
    auto game = std::make_unique<support::Scenario>();
    reach(*game);
    game->Wait(3s);
    Frame();
    for (auto _ : state) Frame();
    state.counters[kDrawCalls] = director().getDrawCalls();
}

void Client_LobbyFrame(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.LogIn(); });
}

void Client_TableFrame(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.SitDown(); });
}

void Client_BareWindow(benchmark::State& state) {
    Offscreen();
    for (auto _ : state) {
        if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
        director().runScene(engine::Scene::create());
        director().draw();
        director().shutdown();
    }
}

/// From nothing to the first frame of the login scene, the stand-in's start included.
void Client_Launch(benchmark::State& state) {
    Offscreen();
    for (auto _ : state) {
        support::Scenario game;
        game.Launch();
        director().draw();
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
}

BENCHMARK(Client_BareFrame);
BENCHMARK(Client_LobbyFrame);
BENCHMARK(Client_TableFrame);
BENCHMARK(Client_BareWindow)->UseRealTime()->Iterations(10);
BENCHMARK(Client_Launch)->UseRealTime()->Iterations(10);

const bench::Figure kLobby{
    {.name = "Client_LobbyFrame", .floor = "Client_BareFrame", .maxRatio = 3, .maxDrawCalls = 50}};
const bench::Figure kTable{
    {.name = "Client_TableFrame", .floor = "Client_BareFrame", .maxRatio = 3, .maxDrawCalls = 50}};
const bench::Figure kLaunch{{.name = "Client_Launch", .floor = "Client_BareWindow", .maxRatio = 4}};

}  // namespace
