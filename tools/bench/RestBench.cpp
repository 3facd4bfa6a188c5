// What each screen costs the machine at rest, as the main loop runs it: 30 steps a second by the real clock, each
// followed by a frame, and asleep in between. The cost is the CPU time of every thread of the process, the driver's
// included, which fills the pixels on threads of its own. The floors run at the same pace: a window that redraws one
// full-screen picture, showing two pictures by turns so that every frame has all of its pixels to fill; a bare program
// of SDL and OpenGL ES 2 alone, in which only a 64x64 square changes, which is the least that a frame of one small
// change costs on this display and driver; and the same square drawn through our engine, which is held to a little
// more than the bare one. A screen at rest, where little moves, is held to a few times the bare floor.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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
constexpr const char* kRedrawn = "% of pixels redrawn";

/// Runs frames at the main loop's pace for `kAtRestFor`, and reports what all threads spent on them. `step` moves
/// the world on by one frame; the frame is then drawn and shown as the main loop does.
void RunAtRest(benchmark::State& state, const std::function<void()>& step) {
    for (auto _ : state) {
        const std::uint64_t shownBefore = engine::view().getPresentedFrames();
        const auto cpuStart = bench::ProcessCpuTime();
        const Clock::time_point start = Clock::now();
        Clock::time_point next = start;
        double redrawn = 0;
        while (Clock::now() - start < kAtRestFor) {
            step();
            const std::uint64_t shown = engine::view().getPresentedFrames();
            bench::ShowFrame();
            if (engine::view().getPresentedFrames() > shown)
                redrawn += engine::view().getRenderer()->getStats().redrawnShare;
            next = std::max(next + kFrame, Clock::now());
            std::this_thread::sleep_until(next);
        }
        const std::chrono::duration<double> cpu = bench::ProcessCpuTime() - cpuStart;
        const std::chrono::duration<double> wall = Clock::now() - start;
        state.SetIterationTime(cpu.count());
        state.counters[kShareOfACore] = 100 * cpu.count() / wall.count();
        const auto frames = static_cast<double>(engine::view().getPresentedFrames() - shownBefore);
        state.counters[kFramesShown] = frames;
        state.counters[kRedrawn] = frames > 0 ? 100 * redrawn / frames : 0;
    }
}

/// Where the bare floor's program is: beside this one.
std::filesystem::path BareFloorProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path() / "landlord-bare-floor";
}

/// Runs the bare floor's program for `kAtRestFor` on the same display and driver, and reads what it measured of itself.
void Rest_BareFloor(benchmark::State& state) {
    bench::Offscreen();
    const std::string program = BareFloorProgram().string();
    if (::access(program.c_str(), X_OK) != 0) return state.SkipWithError(("no " + program).c_str());
    for (auto _ : state) {
        std::array<int, 2> output{};
        if (::pipe(output.data()) != 0) return state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string seconds = std::to_string(std::chrono::duration<double>(kAtRestFor).count());
        std::array<char*, 3> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(seconds.c_str()), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        std::string said;
        std::array<char, 256> chunk{};
        for (ssize_t got = 0; spawned == 0 && (got = ::read(output[0], chunk.data(), chunk.size())) > 0;)
            said.append(chunk.data(), static_cast<std::size_t>(got));
        ::close(output[0]);
        int status = 0;
        if (spawned == 0) ::waitpid(child, &status, 0);
        double cpu = 0;
        double wall = 0;
        long frames = 0;
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::sscanf(said.c_str(), "%lf %lf %ld", &cpu, &wall, &frames) != 3 || wall <= 0) {
            return state.SkipWithError("the bare floor's program did not run");
        }
        state.SetIterationTime(cpu);
        state.counters[kShareOfACore] = 100 * cpu / wall;
        state.counters[kFramesShown] = static_cast<double>(frames);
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
    // The window's first frame, drawn whole, is left out, as the bare floor's is.
    bench::ShowFrame();
    int frame = 0;
    RunAtRest(state, [&] {
        director().step(1.0F / support::Scenario::kFramesPerSecond);
        sprite->setTexture(pictures[++frame % 2]);
    });
    director().shutdown();
}

/// A full-screen picture that stays, and a 64x64 square on it that shows two pictures by turns, drawn through our
/// engine: what it costs beyond the bare floor is the engine's own cost of a frame that changes little.
void Rest_SmallFloor(benchmark::State& state) {
    constexpr int kSide = 64;
    bench::Offscreen();
    if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
    director().runScene(engine::Scene::create());
    const engine::Size size = engine::visibleSize();
    auto* picture = engine::Sprite::createFromTexture(
        engine::Texture::create({static_cast<int>(size.width), static_cast<int>(size.height), engine::color::kRed}));
    picture->setPosition(size.center());
    director().getRunningScene()->addChild(picture);
    engine::Ref<engine::Texture> squares[] = {engine::Texture::create({kSide, kSide, engine::color::kGreen}),
                                              engine::Texture::create({kSide, kSide, engine::color::kBlue})};
    auto* square = engine::Sprite::createFromTexture(squares[0]);
    square->setPosition(size.center());
    director().getRunningScene()->addChild(square);
    bench::ShowFrame();
    int frame = 0;
    RunAtRest(state, [&] {
        director().step(1.0F / support::Scenario::kFramesPerSecond);
        square->setTexture(squares[++frame % 2]);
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

BENCHMARK(Rest_BareFloor)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Floor)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_SmallFloor)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_StillPicture)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Login)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Lobby)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_RoomHall)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_MatchHall)->UseManualTime()->Iterations(1);
BENCHMARK(Rest_Table)->UseManualTime()->Iterations(1);

// Each screen beside the three floors; its goal is set against the bare one of a small change.
constexpr double kQuietScreen = 5;
constexpr double kBusyScreen = 10;
constexpr double kEngineOverBare = 1.3;
constexpr const char* kFullFloor = "Rest_Floor";
constexpr const char* kBareFloor = "Rest_BareFloor";
constexpr const char* kSmallFloor = "Rest_SmallFloor";
const bench::Figure kBare{{.name = kBareFloor, .floor = kFullFloor}};
const bench::Figure kSmall{{.name = kSmallFloor, .floor = kBareFloor, .maxRatio = kEngineOverBare}};
const bench::Figure kSmallFull{{.name = kSmallFloor, .floor = kFullFloor}};
const bench::Figure kStill{{.name = "Rest_StillPicture", .floor = kFullFloor, .maxRatio = 1}};

/// A screen against the bare floor, with its goal, then against the engine's floor and the full-screen one.
struct ScreenFigures {
    ScreenFigures(const char* name, double most)
        : bare({.name = name, .floor = kBareFloor, .maxRatio = most}),
          small({.name = name, .floor = kSmallFloor}),
          full({.name = name, .floor = kFullFloor}) {}

    bench::Figure bare;
    bench::Figure small;
    bench::Figure full;
};

const ScreenFigures kLogin("Rest_Login", kQuietScreen);
const ScreenFigures kLobby("Rest_Lobby", kBusyScreen);
const ScreenFigures kRoomHall("Rest_RoomHall", kQuietScreen);
const ScreenFigures kMatchHall("Rest_MatchHall", kQuietScreen);
const ScreenFigures kTable("Rest_Table", kQuietScreen);

}  // namespace
