// The desktop's own main loop while its window is minimised: the client, logged in to the lobby, should then cost
// the machine next to nothing. The window system's word that the window was minimised is given as the event it sends.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>

#include "bench/Bench.h"
#include "desktop/EventLoop.h"
#include "engine/Director.h"
#include "support/Scenario.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kShareOfACore = "% of a core";
constexpr auto kMinimisedFor = 4s;

void Desktop_Minimised(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", false);
    ::setenv("SDL_AUDIODRIVER", "dummy", false);
    for (auto _ : state) {
        support::Scenario game;
        game.LogIn();
        SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimised);

        // The first turn takes the event; the measuring starts once the loop is in the background.
        using Clock = std::chrono::steady_clock;
        int turns = 0;
        Clock::time_point wallStart;
        std::chrono::microseconds cpuStart{};
        std::chrono::duration<double> wall{};
        std::chrono::microseconds cpu{};
        desktop::EventLoop({.onTurn = [&] {
            if (turns++ == 0) {
                wallStart = Clock::now();
                cpuStart = bench::ProcessCpuTime();
            } else if (Clock::now() - wallStart >= kMinimisedFor) {
                wall = Clock::now() - wallStart;
                cpu = bench::ProcessCpuTime() - cpuStart;
                engine::director().requestQuit();
            }
        }}).Run();
        state.counters[kShareOfACore] = 100 * std::chrono::duration<double>(cpu).count() / wall.count();
        state.counters["turns"] = turns;
    }
}

BENCHMARK(Desktop_Minimised)->UseRealTime()->Iterations(1);
const bench::Figure kMinimised{{.name = "Desktop_Minimised", .maxCounters = {{kShareOfACore, 1}}}};

}  // namespace
