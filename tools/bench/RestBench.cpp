// What each screen costs the machine at rest, as the main loop runs it: 30 steps a second by the real clock, each
// followed by a frame, and asleep in between. The cost is the CPU time of every thread of the process, the driver's
// included, which fills the pixels on threads of its own. The floor is a window that redraws one full-screen picture
// at the same pace: it shows two pictures by turns, so that every frame has all of its pixels to fill. A window whose
// picture does not change should cost no more than that.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "app/VantaMain.h"
#include "bench/Bench.h"
#include "bench/Screens.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/Scenario.h"

namespace {

using namespace std::chrono_literals;
using engine::director;
using Clock = std::chrono::steady_clock;

constexpr auto kAtRestFor = 4s;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / support::Scenario::kFramesPerSecond);
constexpr const char* kShareOfACore = "% of a core";
constexpr const char* kFramesShown = "frames shown";

/// Runs frames at the main loop's pace for `kAtRestFor`, and reports what all threads spent on them. `step` moves
/// the world on by one frame; the frame is then drawn and shown as the main loop does.
void RunAtRest(benchmark::State& state, const std::function<void()>& step) {
    for (auto _ : state) {
        const std::uint64_t shownBefore = engine::view().getPresentedFrames();
        const auto cpuStart = bench::ProcessCpuTime();
        const Clock::time_point start = Clock::now();
        Clock::time_point next = start;
        while (Clock::now() - start < kAtRestFor) {
            step();
            director().draw();
            engine::view().present();
            // A real window's swap makes the driver fill the frame's pixels; the offscreen driver would leave them.
            engine::view().getRenderer()->finish();
            next = std::max(next + kFrame, Clock::now());
            std::this_thread::sleep_until(next);
        }
        const std::chrono::duration<double> cpu = bench::ProcessCpuTime() - cpuStart;
        const std::chrono::duration<double> wall = Clock::now() - start;
        state.SetIterationTime(cpu.count());
        state.counters[kShareOfACore] = 100 * cpu.count() / wall.count();
        state.counters[kFramesShown] = static_cast<double>(engine::view().getPresentedFrames() - shownBefore);
    }
}

void Rest_Floor(benchmark::State& state) {
    bench::Offscreen();
    if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
    director().runScene(engine::Scene::create());
    const engine::Size size = engine::visibleSize();
    const auto picture = [&](engine::Color4 color) {
        return engine::Texture::create({static_cast<int>(size.width), static_cast<int>(size.height), color});
    };
    engine::Ref<engine::Texture> pictures[] = {picture(engine::color::kRed), picture(engine::color::kBlue)};
    auto* sprite = engine::Sprite::createFromTexture(pictures[0]);
    sprite->setPosition(size.center());
    director().getRunningScene()->addChild(sprite);
    int frame = 0;
    RunAtRest(state, [&] {
        director().step(1.0F / support::Scenario::kFramesPerSecond);
        sprite->setTexture(pictures[++frame % 2]);
    });
    director().shutdown();
}

/// The floor's window, showing the same picture with 200 sprites over it in every frame.
void Rest_StillPicture(benchmark::State& state) {
    const engine::Size size = engine::visibleSize();
    engine::Texture* picture =
        engine::Texture::create({static_cast<int>(size.width), static_cast<int>(size.height), engine::color::kRed});
    if (!bench::OpenPictureUnderSprites(state, picture)) return;
    RunAtRest(state, [] { director().step(1.0F / support::Scenario::kFramesPerSecond); });
    director().shutdown();
}

/// A screen that a scenario has brought up, left to settle, then measured while nothing touches it.
void AtRest(benchmark::State& state, void (*reach)(support::Scenario& game)) {
    const std::unique_ptr<support::Scenario> game = bench::SettledScreen(reach);
    RunAtRest(state, [&] { game->Step(); });
}

void Rest_Login(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) {
        game.Launch();
        game.WaitFor("ClientLoginBtn");
    });
}

void Rest_Lobby(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.LogIn(); });
}

void Rest_RoomHall(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) {
        game.LogIn();
        CLandVantaMain::instance()->DirectNextScene(NextScene::kGameHall);
    });
}

void Rest_MatchHall(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) {
        game.LogIn();
        CLandVantaMain::instance()->DirectNextScene(NextScene::kBiSai);
    });
}

void Rest_Table(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.SitDown(); });
}

BENCHMARK(Rest_Floor)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_StillPicture)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Login)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Lobby)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_RoomHall)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_MatchHall)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Table)->UseManualTime()->Iterations(1);

constexpr double kAnimatedScreen = 5;
const bench::Figure kStill{{.name = "Rest_StillPicture", .floor = "Rest_Floor", .maxRatio = 1}};
const bench::Figure kLogin{{.name = "Rest_Login", .floor = "Rest_Floor", .maxRatio = kAnimatedScreen}};
const bench::Figure kLobby{{.name = "Rest_Lobby", .floor = "Rest_Floor", .maxRatio = kAnimatedScreen}};
const bench::Figure kRoomHall{{.name = "Rest_RoomHall", .floor = "Rest_Floor", .maxRatio = kAnimatedScreen}};
const bench::Figure kMatchHall{{.name = "Rest_MatchHall", .floor = "Rest_Floor", .maxRatio = kAnimatedScreen}};
const bench::Figure kTable{{.name = "Rest_Table", .floor = "Rest_Floor", .maxRatio = kAnimatedScreen}};

}  // namespace
