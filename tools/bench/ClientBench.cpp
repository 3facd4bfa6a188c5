// The client's own frames, at rest in the lobby and at the table, and its launch. Their floors are what the engine
// cannot do with less: a frame of one full-screen picture and 200 sprites of one texture, and opening a bare window.
// Frames and launches are timed by the wall clock: a frame is only done once the driver has filled its pixels, on
// threads of its own, and a launch waits on files and the driver too.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameConfig.h"
#include "base/Clock.h"
#include "bench/Bench.h"
#include "bench/Screens.h"
#include "desktop/Game.h"
#include "engine/Director.h"
#include "engine/Events.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Widget.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserDefault.h"
#include "rules/CardText.h"
#include "support/LoopbackStandin.h"
#include "support/Scenario.h"
#include "support/TablePlayer.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using engine::director;

constexpr const char* kDrawCalls = "draw calls";
constexpr const char* kSlowFrames = "frames over 33 ms";
constexpr const char* kMegabytes = "MB";
constexpr const char* kNodes = "nodes";
constexpr const char* kTextures = "textures";
constexpr const char* kTimesABareWindow = "times a bare window";
constexpr const char* kCpuPerFrame = "CPU ms a frame";
constexpr const char* kLostTaps = "taps lost";
constexpr double kBytesPerMegabyte = 1 << 20;

/// A line of this process's memory status, such as "VmRSS" or "VmHWM", in megabytes.
double MemoryStatus(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024 / kBytesPerMegabyte;
    }
    return 0;
}

/// Lets the peak start again from what is held now, so that the benchmarks before do not count.
void ForgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Draws a frame and shows it, waiting until the driver has filled every pixel, so that it counts all that it costs
/// and none of it is left to the next.
void Show() {
    director().draw();
    engine::view().present();
    engine::view().getRenderer()->finish();
}

/// One step and one frame shown, as the main loop makes them.
void Frame(const std::function<void()>& change = {}) {
    director().step(1.0F / support::Scenario::kFramesPerSecond);
    if (change) change();
    Show();
}

/// Runs the timed frames, and reports beside their wall time what all of the process's threads spent on each: the
/// driver's threads fill the pixels in parallel, so a frame costs the machine more than it lasts.
void TimeFrames(benchmark::State& state, const std::function<void()>& change = {}) {
    const auto cpuStart = bench::ProcessCpuTime();
    for (auto _ : state) Frame(change);
    const std::chrono::duration<double, std::milli> cpu = bench::ProcessCpuTime() - cpuStart;
    state.counters[kCpuPerFrame] = benchmark::Counter(cpu.count(), benchmark::Counter::kAvgIterations);
}

/// Those of a frame drawn whole: a frame at rest draws only what changed.
int DrawCallsOfAWholeFrame() {
    director().capture();
    return director().getDrawCalls();
}

void Client_BareFrame(benchmark::State& state) {
    // The picture changes every frame, so that each frame has all of its pixels to draw again.
    engine::Ref<engine::Texture> pictures[] = {engine::Texture::create({1280, 720, engine::color::kRed}),
                                               engine::Texture::create({1280, 720, engine::color::kBlue})};
    engine::Sprite* picture = bench::OpenPictureUnderSprites(state, pictures[0]);
    if (!picture) return;
    Frame();
    int frame = 0;
    TimeFrames(state, [&] { picture->setTexture(pictures[++frame % 2]); });
    state.counters[kDrawCalls] = DrawCallsOfAWholeFrame();
    director().shutdown();
}

/// Frames of a screen that a scenario has brought up and left to rest.
void AtRest(benchmark::State& state, void (*reach)(support::Scenario& game)) {
    const std::unique_ptr<support::Scenario> game = bench::SettledScreen(reach);
    Frame();
    TimeFrames(state);
    state.counters[kDrawCalls] = DrawCallsOfAWholeFrame();
}

void Client_LobbyFrame(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.LogIn(); });
}

void Client_TableFrame(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) { game.SitDown(); });
}

/// Opens a window and shows its first frame, empty or with one line of text, then closes it again. Gives how long the
/// opening took, or nothing when the window does not open.
std::optional<std::chrono::duration<double>> OpenABareWindow(bool withText = false) {
    const auto start = std::chrono::steady_clock::now();
    if (!engine::view().open("bench")) return std::nullopt;
    director().runScene(engine::Scene::create());
    if (withText) {
        engine::Label* line = engine::Label::create("正在检查更新", 22);
        line->setPosition(engine::visibleSize().center());
        director().getRunningScene()->addChild(line);
    }
    Show();
    const auto took = std::chrono::steady_clock::now() - start;
    director().shutdown();
    return took;
}

void Client_BareWindow(benchmark::State& state) {
    bench::Offscreen();
    for (auto _ : state) {
        const auto took = OpenABareWindow();
        if (!took) return state.SkipWithError(engine::view().getError().c_str());
        state.SetIterationTime(took->count());
    }
}

/// The same with one line of text: what the driver's first drawing costs beyond the window, which a launch pays too.
void Client_BareWindowWithText(benchmark::State& state) {
    bench::Offscreen();
    for (auto _ : state) {
        const auto took = OpenABareWindow(true);
        if (!took) return state.SkipWithError(engine::view().getError().c_str());
        state.SetIterationTime(took->count());
    }
}

/// From nothing to the client's first frame, as the desktop's main loop makes it: the launch, then one step and one
/// frame shown, by the real clock. Nothing waits for what the client decodes in the background, and no server is needed
/// before the first frame. The end of the client is not timed. A bare window is opened just before each launch, and
/// the launches are compared with those, so that the machine's other work, which comes and goes, weighs on both alike.
void Client_Launch(benchmark::State& state) {
    bench::Offscreen();
    std::chrono::duration<double> launches{};
    std::chrono::duration<double> bareWindows{};
    for (auto _ : state) {
        std::optional<TempFolder> dataFolder(std::in_place);
        const auto bare = OpenABareWindow();
        if (!bare) return state.SkipWithError(engine::view().getError().c_str());
        bareWindows += *bare;

        const auto start = std::chrono::steady_clock::now();
        std::optional<desktop::Game> game(
            std::in_place, desktop::GameOptions{.dataDir = dataFolder->path(), .locale = "zh_CN", .sandbox = true});
        director().step();
        Show();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        launches += took;
        state.SetIterationTime(took.count());
    }
    state.counters[kTimesABareWindow] = launches / bareWindows;
}

/// The shown node of that name, or null.
engine::Node* FindShown(const std::string& name) {
    engine::Node* found = nullptr;
    director().getRunningScene()->forEachVisible([&](engine::Node& node) {
        if (node.getName() == name) found = &node;
    });
    return found;
}

/// From nothing to the first tap that the client takes, for a player who taps the first frame that shows the button:
/// the guest login of a new player, and the lobby's store for a guest who comes back and is logged in unaided. The
/// stand-in runs in this process, pumped between frames; the frames come at the main loop's pace, by the real clock.
/// Most of the time is the login scene's opening, which is drawn to last; the bare window beside it is the floor of
/// any launch. A tap that the client does not take counts as lost, and the next frame taps again.
void Client_LaunchToFirstTap(benchmark::State& state, bool returning) {
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / support::Scenario::kFramesPerSecond);
    constexpr auto kPatience = 30s;
    const std::string button = returning ? "DDZStore" : "ClientLoginBtn";
    const std::string opened = returning ? kStorePopupName : "VisitorBoard";
    bench::Offscreen();
    std::chrono::duration<double> launches{};
    std::chrono::duration<double> bareWindows{};
    int lostTaps = 0;
    for (auto _ : state) {
        std::optional<TempFolder> dataFolder(std::in_place);
        support::LoopbackStandin standin({});
        standin.Server().GetLobby().dailyReward = 0;
        engine::FileUtils::getInstance()->setWritablePath(dataFolder->path());
        LoadGameConfig();
        TQUserDefault& settings = *TQUserDefault::getInstance();
        settings.setIntegerForKey(setting::kShowStory, 0);
        if (returning) {
            settings.setIntegerForKey(setting::kIsFirstLogin, 0);
            settings.setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::kGuest));
        }
        const auto bare = OpenABareWindow();
        if (!bare) return state.SkipWithError(engine::view().getError().c_str());
        bareWindows += *bare;

        OperatorValues values;
        values.routerHost = "127.0.0.1";
        values.routerPort = standin.Port();
        const auto start = std::chrono::steady_clock::now();
        std::optional<desktop::Game> game(
            std::in_place,
            desktop::GameOptions{.dataDir = dataFolder->path(), .locale = "zh_CN", .sandbox = true, .values = values});
        bool taken = false;
        bool tapped = false;
        auto next = start;
        while (!taken) {
            if (std::chrono::steady_clock::now() - start > kPatience) return state.SkipWithError("no tap was taken");
            standin.PumpPackets();
            standin.PumpWeb();
            director().step();
            Show();
            taken = FindShown(opened) != nullptr;
            if (taken) break;
            lostTaps += tapped;
            tapped = false;
            if (const engine::Node* shown = FindShown(button)) {
                engine::input().tap(support::Scenario::CenterOf(shown));
                tapped = true;
            }
            next = std::max(next + kFrame, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(next);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        launches += took;
        state.SetIterationTime(took.count());
        game.reset();
        TQUserDefault::destroyInstance();
    }
    state.counters[kTimesABareWindow] = launches / bareWindows;
    state.counters[kLostTaps] = lostTaps;
}

void Client_BoardFrame(benchmark::State& state) {
    AtRest(state, [](support::Scenario& game) {
        game.LogIn();
        game.Tap("DDZStore");
    });
}

/// Whether a popup covers the screen.
bool IsPopupOpen() {
    bool open = false;
    director().getRunningScene()->forEachVisible(
        [&](engine::Node& node) { open = open || dynamic_cast<CPopuLayer*>(&node) != nullptr; });
    return open;
}

/// Closes boards and leaves screens, as a player would, until the lobby is back.
void BackToTheLobby(support::Scenario& game) {
    for (int tries = 0; tries < 8 && (IsPopupOpen() || !game.IsShown("DDZStore")); ++tries) {
        if (engine::Node* close = IsPopupOpen() ? game.Find("ReturnBtn") : nullptr) {
            game.Tap(close);
        } else if (IsPopupOpen()) {
            game.Tap(engine::Vec2(2, engine::visibleSize().height / 2));
        } else {
            game.PressBack();
        }
        game.Wait(1s);
    }
}

/// Every board and screen that the lobby's buttons open, then the halls and a table, each drawn.
void VisitEveryScreen(support::Scenario& game) {
    game.LogIn();
    const auto draw = [] { director().draw(); };
    std::vector<std::string> buttons;
    director().getRunningScene()->forEachVisible([&](engine::Node& node) {
        if (dynamic_cast<engine::Widget*>(&node) && node.getName().ends_with("Btn")) buttons.push_back(node.getName());
    });
    buttons.push_back("DDZStore");
    for (const std::string& button : buttons) {
        if (!game.IsShown(button)) continue;
        game.Tap(button);
        game.Wait(1s);
        draw();
        BackToTheLobby(game);
    }
    game.SitDown();
    game.Wait(1s);
    draw();
}

/// What visiting every screen holds at its peak, beyond what a bare window holds.
void Client_EveryScreen(benchmark::State& state) {
    bench::Offscreen();
    for (auto _ : state) {
        ForgetPeakMemory();
        if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
        director().runScene(engine::Scene::create());
        director().draw();
        const double bare = MemoryStatus("VmRSS");
        director().shutdown();

        support::Scenario game;
        VisitEveryScreen(game);
        state.counters[kMegabytes] = MemoryStatus("VmHWM") - bare;
    }
}

/// Frames that miss their turn at 30 a second, through a whole hand that has a bomb and ends on the result board. A
/// frame is the client's own step and drawing, by the CPU time of its thread, since on a busy machine the wall clock
/// mostly tells how long the thread waited for a core; the longest by the wall clock is reported beside it. What the
/// harness does between frames, such as looking for what to tap, does not count, nor does the software driver's filling
/// of pixels on its own threads, which a phone's graphics chip does beside the next frame.
void Client_WholeHand(benchmark::State& state) {
    constexpr auto kSlow = std::chrono::microseconds(1'000'000 / support::Scenario::kFramesPerSecond);
    bench::Offscreen();
    for (auto _ : state) {
        // Every frame is drawn and shown, as the main loop does, so that the first frame at the table does not also
        // upload the pictures of the login and the lobby; only those of the hand are counted.
        bool counting = false;
        int slow = 0;
        base::WorkTime longest;
        const auto listener = engine::events().addListener(engine::kAfterDrawEvent, [&](const std::any&) {
            const base::WorkTime frame = director().getLastStepTime() + director().getLastDrawTime();
            // The driver draws the pixels on its own threads. Waiting for them here leaves each frame to start with
            // the driver idle, as at 30 frames a second, and not behind the many frames that the harness runs at once.
            engine::view().present();
            engine::view().getRenderer()->finish();
            if (!counting) return;
            slow += frame.cpu > kSlow;
            longest.wall = std::max(longest.wall, frame.wall);
            longest.cpu = std::max(longest.cpu, frame.cpu);
        });
        support::Scenario game;
        game.LogIn();
        counting = true;
        support::TablePlayer player(game);
        player.BecomeLandlord({.hands = {Cards("8888 3456789 JQ")}});
        player.Play("8888");
        player.FinishHand();
        game.Wait(3s);
        engine::events().removeListener(listener);
        state.counters[kSlowFrames] = slow;
        state.counters["longest frame ms"] = std::chrono::duration<double, std::milli>(longest.wall).count();
        state.counters["longest frame CPU ms"] = std::chrono::duration<double, std::milli>(longest.cpu).count();
    }
}

/// What hand 200 holds beyond hand 20, each taken at its result.
void Client_Hands20To200(benchmark::State& state) {
    constexpr int kFirst = 20;
    constexpr int kLast = 200;
    bench::Offscreen();
    for (auto _ : state) {
        support::Scenario game;
        game.Server().GetLobby().newAccount.coins = 45'000;
        support::TablePlayer player(game);
        game.SitDown();
        game.Tap("ReadyBtn1");
        double memory = 0;
        int nodes = 0;
        int textures = 0;
        for (int hand = 1; hand <= kLast; ++hand) {
            player.FinishHand();
            game.Wait(2s);
            if (hand == kFirst) {
                memory = MemoryStatus("VmRSS");
                nodes = engine::Node::liveCount();
                textures = engine::Texture::liveCount();
            }
            game.Tap("ContinueGameBtn");
        }
        state.counters[kMegabytes] = MemoryStatus("VmRSS") - memory;
        state.counters[kNodes] = engine::Node::liveCount() - nodes;
        state.counters[kTextures] = engine::Texture::liveCount() - textures;
    }
}

// The frames and the launches are compared with their floors by medians of several runs, since the other work of a
// shared machine comes and goes between the figure and its floor.
constexpr int kRepetitions = 7;
BENCHMARK(Client_BareFrame)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Client_LobbyFrame)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Client_TableFrame)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Client_BareWindow)->UseManualTime()->Iterations(3)->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Client_BareWindowWithText)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();
BENCHMARK(Client_Launch)->UseManualTime()->Iterations(3)->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(Client_LaunchToFirstTap, NewPlayer, false)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(Client_LaunchToFirstTap, ReturningGuest, true)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(Client_BoardFrame)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Client_EveryScreen)->UseRealTime()->Iterations(1);
BENCHMARK(Client_WholeHand)->UseRealTime()->Iterations(1);
BENCHMARK(Client_Hands20To200)->UseRealTime()->Iterations(1);

const bench::Figure kLobby{
    {.name = "Client_LobbyFrame", .floor = "Client_BareFrame", .maxRatio = 3, .maxCounters = {{kDrawCalls, 50}}}};
const bench::Figure kTable{
    {.name = "Client_TableFrame", .floor = "Client_BareFrame", .maxRatio = 3, .maxCounters = {{kDrawCalls, 50}}}};
const bench::Figure kBoard{
    {.name = "Client_BoardFrame", .floor = "Client_BareFrame", .maxCounters = {{kDrawCalls, 150}}}};
const bench::Figure kEveryScreen{
    {.name = "Client_EveryScreen", .floor = "Client_BareWindow", .maxCounters = {{kMegabytes, 250}}}};
const bench::Figure kWholeHand{{.name = "Client_WholeHand", .maxCounters = {{kSlowFrames, 0}}}};
const bench::Figure kGrowth{
    {.name = "Client_Hands20To200", .maxCounters = {{kMegabytes, 5}, {kNodes, 0}, {kTextures, 0}}}};
const bench::Figure kFirstText{{.name = "Client_BareWindowWithText", .floor = "Client_BareWindow"}};
const bench::Figure kFirstTapOfANewPlayer{
    {.name = "Client_LaunchToFirstTap/NewPlayer", .floor = "Client_BareWindow", .maxCounters = {{kLostTaps, 0}}}};
const bench::Figure kFirstTapOfAReturningGuest{
    {.name = "Client_LaunchToFirstTap/ReturningGuest", .floor = "Client_BareWindow", .maxCounters = {{kLostTaps, 0}}}};
const bench::Figure kLaunch{
    {.name = "Client_Launch", .floor = "Client_BareWindow", .maxCounters = {{kTimesABareWindow, 4}}}};

}  // namespace
