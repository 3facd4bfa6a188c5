// What a frame costs when many small things move at once: all of its changed areas are found and merged before it is
// drawn, and when they cover too much of it, it is drawn whole. The floor is the same frame drawn whole at once,
// without looking for what changed. Times are the CPU time of all threads, the driver's included, until the frame is
// shown and its pixels are filled.
#include <chrono>
#include <vector>

#include "bench/Bench.h"
#include "bench/Screens.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

using engine::director;

constexpr int kSpriteSide = 16;

/// Opens the window with a full-screen picture under `count` small sprites of one texture, each of which moves in
/// every frame, and draws frames as the main loop does; `whole` has each frame drawn whole.
void MovingSprites(benchmark::State& state, bool whole) {
    bench::Offscreen();
    if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
    director().runScene(engine::Scene::create());
    engine::Node* scene = director().getRunningScene();
    const engine::Size size = engine::visibleSize();
    auto* picture = engine::Sprite::createFromTexture(
        engine::Texture::create({static_cast<int>(size.width), static_cast<int>(size.height), engine::color::kBlue}));
    picture->setPosition(size.center());
    scene->addChild(picture);
    engine::Texture* small = engine::Texture::create({kSpriteSide, kSpriteSide, engine::color::kWhite});
    std::vector<engine::Sprite*> sprites;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* sprite = engine::Sprite::createFromTexture(small);
        sprite->setPosition({static_cast<float>(10 + i * 7 % 1260), static_cast<float>(10 + i * 37 % 700)});
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    const auto frame = [&](int number) {
        const float step = number % 2 == 0 ? 1 : -1;
        for (engine::Sprite* sprite : sprites) sprite->setPosition(sprite->getPosition() + engine::Vec2(step, step));
        if (whole) engine::view().redrawNextFrame();
        director().draw();
        engine::view().present();
        engine::view().getRenderer()->finish();
    };
    frame(0);
    int number = 0;
    for (auto _ : state) {
        const auto start = bench::ProcessCpuTime();
        frame(++number);
        state.SetIterationTime(std::chrono::duration<double>(bench::ProcessCpuTime() - start).count());
    }
    director().shutdown();
}

void Merge_ByParts(benchmark::State& state) {
    MovingSprites(state, false);
}

void Merge_Whole(benchmark::State& state) {
    MovingSprites(state, true);
}

// Each by parts just after the same drawn whole, and by medians of several runs, since the other work of a shared
// machine comes and goes.
constexpr int kRepetitions = 5;
BENCHMARK(Merge_Whole)->Arg(200)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Merge_ByParts)->Arg(200)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Merge_Whole)->Arg(800)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Merge_ByParts)->Arg(800)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Merge_Whole)->Arg(3200)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(Merge_ByParts)->Arg(3200)->UseManualTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();

constexpr double kMostOverWhole = 1.2;
const bench::Figure k200{{.name = "Merge_ByParts/200", .floor = "Merge_Whole/200", .maxRatio = kMostOverWhole}};
const bench::Figure k800{{.name = "Merge_ByParts/800", .floor = "Merge_Whole/800", .maxRatio = kMostOverWhole}};
const bench::Figure k3200{{.name = "Merge_ByParts/3200", .floor = "Merge_Whole/3200", .maxRatio = kMostOverWhole}};

}  // namespace
