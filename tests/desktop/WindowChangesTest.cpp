// A real window changed as a person or a window manager changes one, and what it shows read back from the X server:
// after each change the next frame is shown whole at the new size, frames drawn by parts after it stay whole, and a
// click lands where the button is shown.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/EventLoop.h"
#include "engine/EngineTest.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"
#include "engine/View.h"
#include "support/XWindow.h"
#include "support/Xvfb.h"

namespace desktop {
namespace {

using engine::Color4;
using engine::Vec2;
namespace color = engine::color;

/// How the frames reach the window: as the driver offers best, by plain swaps of the whole buffer, or by plain swaps
/// where the back buffer is said to hold the frame shown last, as a driver that tells the buffer's age says.
enum class Way { kDriversBest, kPlainSwaps, kToldAge };

std::string NameOf(const testing::TestParamInfo<Way>& info) {
    switch (info.param) {
        case Way::kDriversBest:
            return "DriversBest";
        case Way::kPlainSwaps:
            return "PlainSwaps";
        case Way::kToldAge:
            return "ToldAge";
    }
    return "";
}

/// A background whose every row and column differs, so that a picture shown out of place or at another size shows,
/// a button, and what changes from frame to frame: a square that walks and a number.
class ChangingScene {
public:
    explicit ChangingScene(engine::Node* scene, engine::Size size) {
        engine::Image background(static_cast<int>(size.width), static_cast<int>(size.height));
        for (int row = 0; row < background.getHeight(); ++row) {
            for (int column = 0; column < background.getWidth(); ++column) {
                background.setPixel(column, row,
                                    {static_cast<std::uint8_t>(column * 255 / background.getWidth()), 160,
                                     static_cast<std::uint8_t>(row * 255 / background.getHeight()), 255});
            }
        }
        Put(scene, engine::Sprite::createFromTexture(engine::Texture::create(background)), size.center());
        m_button = Put(scene, Solid(60, 40, color::kBlue), {250, 50});
        m_walker = Put(scene, Solid(14, 14, color::kWhite), {20, 20});
        m_counter = Put(scene, engine::Label::create("0", 16), {160, 150});
    }

    void Change() {
        ++m_frame;
        const Vec2 step(7.3F, 3.1F);
        m_walker->setPosition(m_walker->getPosition() + (m_frame % 40 < 20 ? step : Vec2() - step));
        m_counter->setString(std::to_string(m_frame * 37));
    }

    engine::Rect ButtonArea() const { return m_button->getWorldBoundingBox(); }

private:
    static engine::Sprite* Solid(int width, int height, Color4 fill) {
        return engine::Sprite::createFromTexture(engine::Texture::create(engine::Image(width, height, fill)));
    }

    template <typename T>
    static T* Put(engine::Node* parent, T* node, Vec2 position) {
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }

    engine::Sprite* m_button;
    engine::Sprite* m_walker;
    engine::Label* m_counter;
    int m_frame = 0;
};

class WindowChangesTest : public engine::EngineTest, public testing::WithParamInterface<Way> {
protected:
    static constexpr engine::Size kDesign{320, 180};
    static constexpr int kFramesByParts = 5;

    // One server for all the tests of the process, since its video driver stays connected to the first display.
    static void SetUpTestSuite() { s_server = std::make_unique<support::Xvfb>("1024x768x24"); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        if (!s_server->display().empty()) s_server->useForWindows();
        if (!support::Xvfb::find()) GTEST_SKIP() << "Xvfb is not installed: no real window to draw in";
        ASSERT_FALSE(s_server->display().empty()) << "Xvfb did not start";
        engine::view().close();
        engine::view().setPlainSwaps(GetParam() != Way::kDriversBest);
        engine::view().configure({400, 225});
        ASSERT_TRUE(engine::view().open("test")) << engine::view().getError();
        EngineTest::SetUp();
        engine::view().setDesignResolution(kDesign, engine::ResolutionPolicy::kFixedHeight);
        if (GetParam() == Way::kToldAge) Renderer().setBackBufferAge([] { return 1; });
        m_presenting = engine::view().describePresenting();
        if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
            ASSERT_THAT(m_presenting, testing::StartsWith("EGL")) << "EGL was asked for";
        }
        RecordProperty("presenting", m_presenting);
        m_window = std::make_unique<support::XWindow>(SDL_GL_GetCurrentWindow());
        ASSERT_TRUE(m_window->isOpen()) << "the window is not one of the X display";
        SDL_AddEventWatch(&WindowChangesTest::Watch, this);
        m_watching = true;
        m_window->moveTo(0, 0);  // Wholly on the screen, where it can be read.
        m_window->sync();
        scene()->addTouchListener()->onBegan = [this](const engine::Touch& touch) {
            m_taps.push_back(touch.location);
            return true;
        };
    }

    void TearDown() override {
        if (m_watching) SDL_DelEventWatch(&WindowChangesTest::Watch, this);
        m_window.reset();
        EngineTest::TearDown();
        engine::view().close();
    }

    static engine::Renderer& Renderer() { return *engine::view().getRenderer(); }

    SDL_Window* Handle() const { return SDL_GL_GetCurrentWindow(); }

    /// Draws a frame as the main loop does, and shows it if anything was drawn.
    static void ShowFrame() {
        engine::director().draw();
        engine::view().present();
    }

    /// Handles the window's events as the main loop does until `done`, and then until no window event follows close
    /// behind. False if it never was done.
    bool HandleEventsUntil(const std::function<bool()>& done) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        int quietTurns = 0;
        while (Clock::now() < deadline && quietTurns < 10) {
            m_window->sync();
            const std::size_t heard = m_heard.size();
            m_loop.HandleEvents();
            quietTurns = done() && m_heard.size() == heard ? quietTurns + 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    /// The window events heard from now on are looked for.
    void Listen() { m_heard.clear(); }

    /// Of the events heard since `Listen`.
    bool HandleEventsUntilTold(Uint8 kind) {
        return HandleEventsUntil([&] { return std::ranges::find(m_heard, kind) != m_heard.end(); });
    }

    /// What the window shows against the same frame drawn whole: the picture in the letterbox, black bars beside it.
    void ExpectShowsWholeFrame(const std::string& what) {
        SCOPED_TRACE(what + ", " + m_presenting);
        const engine::Image shown = m_window->read();
        ASSERT_FALSE(shown.getPixels().empty()) << "the window cannot be read";
        const engine::Rect viewport = engine::view().getViewport();
        const int left = static_cast<int>(viewport.origin.x);
        const int top = shown.getHeight() - static_cast<int>(viewport.origin.y + viewport.size.height);
        EXPECT_TRUE(left == shown.getWidth() - left - static_cast<int>(viewport.size.width) ||
                    top == shown.getHeight() - top - static_cast<int>(viewport.size.height))
            << "the picture does not fill the " << shown.getWidth() << "x" << shown.getHeight() << " window";
        const engine::Image whole = engine::director().capture();
        engine::view().present();  // The same picture, which the frames after it build on.
        int wrong = 0;
        std::string first;
        for (int row = 0; row < shown.getHeight(); ++row) {
            for (int column = 0; column < shown.getWidth(); ++column) {
                const int x = column - left;
                const int y = row - top;
                const bool inside = x >= 0 && y >= 0 && x < whole.getWidth() && y < whole.getHeight();
                const Color4 expected = inside ? whole.getPixel(x, y) : Color4(color::kBlack);
                const Color4 seen = shown.getPixel(column, row);
                if (seen == expected) continue;
                if (wrong++ == 0) {
                    first = "(" + std::to_string(column) + ", " + std::to_string(row) + ") shows " +
                            testing::PrintToString(seen) + " for " + testing::PrintToString(expected);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of the " << shown.getWidth() << "x" << shown.getHeight()
                            << " window differ from the frame drawn whole, first " << first;
    }

    /// Clicks the middle of the button where the window shows it, and expects the tap on the button.
    void ExpectClickOnTheButton(const std::string& what, const engine::Rect& button) {
        SCOPED_TRACE(what + ", " + m_presenting);
        const engine::Image shown = m_window->read();
        int left = shown.getWidth();
        int right = -1;
        int top = shown.getHeight();
        int bottom = -1;
        for (int row = 0; row < shown.getHeight(); ++row) {
            for (int column = 0; column < shown.getWidth(); ++column) {
                if (shown.getPixel(column, row) != Color4(color::kBlue)) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        ASSERT_GE(right, 0) << "the button is not shown";
        m_taps.clear();
        m_window->click((left + right) / 2, (top + bottom) / 2);
        HandleEventsUntil([&] { return !m_taps.empty(); });
        ASSERT_EQ(m_taps.size(), 1U) << "the click was not a tap";
        EXPECT_LT(m_taps.front().distance(button.center()), 2)
            << "a tap at " << testing::PrintToString(m_taps.front()) << " on a button at "
            << testing::PrintToString(button.center());
    }

    std::unique_ptr<support::XWindow> m_window;
    std::string m_presenting;
    EventLoop m_loop;

private:
    static int Watch(void* self, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT)
            static_cast<WindowChangesTest*>(self)->m_heard.push_back(event->window.event);
        return 0;
    }

    static inline std::unique_ptr<support::Xvfb> s_server;
    std::vector<Uint8> m_heard;
    std::vector<Vec2> m_taps;
    bool m_watching = false;
};

TEST_P(WindowChangesTest, AfterEachChangeTheWholeFrameIsShownAtTheNewSizeAndTapsLandOnWhatIsShown) {
    ChangingScene scene(engine::director().getRunningScene(), kDesign);
    ShowFrame();
    ExpectShowsWholeFrame("at first");
    const struct {
        const char* what;
        std::function<void()> make;
        Uint8 told;
    } changes[] = {
        {"grown", [&] { m_window->resize(560, 225); }, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"shrunk", [&] { m_window->resize(336, 189); }, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"of another shape", [&] { m_window->resize(360, 360); }, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"grown after a shrink", [&] { m_window->resize(500, 320); }, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"minimised and restored",
         [&] {
             m_window->hide();
             HandleEventsUntilTold(SDL_WINDOWEVENT_HIDDEN);
             Listen();
             m_window->show();
         },
         SDL_WINDOWEVENT_EXPOSED},
        // With no window manager to make it so, SDL takes the window to fill the screen while it does not; then it is
        // made to, as a window manager would, which SDL does not tell as a change of size.
        {"asked to fill the screen", [&] { SDL_SetWindowFullscreen(Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP); },
         SDL_WINDOWEVENT_SIZE_CHANGED},
        {"made to fill the screen", [&] { m_window->fillScreen(); }, SDL_WINDOWEVENT_EXPOSED},
        {"back from fullscreen",
         [&] {
             SDL_SetWindowFullscreen(Handle(), 0);
             m_window->resize(500, 320);
         },
         SDL_WINDOWEVENT_SIZE_CHANGED},
        {"partly covered and uncovered", [&] { m_window->coverAndUncover(30, 20, 150, 90); }, SDL_WINDOWEVENT_EXPOSED},
        // As a window manager resizes while its edge is dragged: sizes in quick succession, some of them changed
        // again while the frame before is drawn and shown.
        {"dragged to another size",
         [&] {
             for (int step = 1; step <= 12; ++step) {
                 m_window->resize(500 - 15 * step, 320 - 9 * step + (step % 3) * 20);
                 if (step % 2 == 0) m_loop.HandleEvents();
                 ShowFrame();
             }
         },
         SDL_WINDOWEVENT_SIZE_CHANGED},
    };
    int framesByParts = 0;
    for (const auto& [what, make, told] : changes) {
        Listen();
        make();
        ASSERT_TRUE(HandleEventsUntilTold(told)) << what << ": the window did not tell of it";
        // Nothing in the scene has changed, yet the window needs its picture.
        const std::uint64_t shownBefore = engine::view().getPresentedFrames();
        ShowFrame();
        EXPECT_EQ(engine::view().getPresentedFrames(), shownBefore + 1) << what << ": no frame followed";
        ExpectShowsWholeFrame(what);
        for (int frame = 0; frame < kFramesByParts; ++frame) {
            scene.Change();
            ShowFrame();
            framesByParts += Renderer().getStats().redrawnShare < 1;
        }
        ExpectShowsWholeFrame(std::string(what) + ", then frames by parts");
        ExpectClickOnTheButton(what, scene.ButtonArea());
    }
    EXPECT_GE(framesByParts, std::size(changes) * kFramesByParts * 3 / 4) << m_presenting;
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowChangesTest, testing::Values(Way::kDriversBest, Way::kPlainSwaps, Way::kToldAge),
                         NameOf);

}  // namespace
}  // namespace desktop
