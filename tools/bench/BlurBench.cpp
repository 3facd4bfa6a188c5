// The frame in which a board opens over the blurred screen. Its floor is drawing that frame and reading it back.
#include <cstdlib>

#include "bench/Bench.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "widgets/ScreenCapture.h"

namespace {

using namespace std::chrono_literals;
using engine::director;

/// Repeats one frame of an invisible 1280 x 720 window that shows a full-screen picture.
void OnAFullScreen(benchmark::State& state, void (*frame)()) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", false);
    if (!engine::view().open("bench")) return state.SkipWithError(engine::view().getError().c_str());
    director().runScene(engine::Scene::create());
    auto* picture = engine::Sprite::createFromTexture(engine::Texture::create({1280, 720, engine::color::kRed}));
    picture->setPosition(engine::visibleSize().center());
    director().getRunningScene()->addChild(picture);

    director().draw();
    for (auto _ : state) frame();
    director().shutdown();
}

void Blur_ReadBackAFrame(benchmark::State& state) {
    OnAFullScreen(state, [] { benchmark::DoNotOptimize(director().capture()); });
}

void Blur_OpenABoard(benchmark::State& state) {
    OnAFullScreen(state, [] {
        gaussianBlur(director().getRunningScene(),
                     [](bool, const engine::Image* image) { benchmark::DoNotOptimize(image); });
        director().draw();
    });
}

BENCHMARK(Blur_ReadBackAFrame);
BENCHMARK(Blur_OpenABoard);
const bench::Figure kOpenABoard{{.name = "Blur_OpenABoard", .floor = "Blur_ReadBackAFrame", .maxTime = 2s / 30.0}};

}  // namespace
