/*
 * Opens the SDL window with its OpenGL context, converts between world, pixel and window
 * coordinates, and shows finished frames. Three sizes drive the conversions: the window's in the
 * units of the mouse, the drawable's in pixels, and the world's, which is fixed when a design
 * resolution is set. open builds everything in a local Window and keeps it only on success;
 * onResized then measures the real sizes, and present calls it again when a swap reports a change.
 */
#include "engine/View.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/BackBuffer.h"
#include "engine/GlName.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr int kChannelBits = 8;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

/// SDL would fall back on an invisible window, which nobody wants unasked.
bool hasDisplay() {
    // A variable that is set but empty does not count. Naming a driver counts as having a display,
    // so an invisible one can still be asked for.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    });
}

// Needs video to be started, as SDL names no driver before that. With the hint set, an invisible
// driver was chosen on purpose.
bool fellBackOnInvisibleWindow() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

// SDL picks the window's pixel format by these, so they have to be set before the window is
// created.
void askForGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
}

/// Null, or what is wrong. Once started, the drivers stay loaded: they lose memory each time they are unloaded.
const char* startVideo() {
    // Set only when every step has worked, so a later open tries again after a failure.
    static bool started = false;
    if (started) return nullptr;
    if (!hasDisplay()) return "there is no display";

    // SDL reads hints such as this one while video starts, so they come before it. This one leaves
    // interrupt and terminate signals to the program instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the program.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    if (fellBackOnInvisibleWindow()) return "the display does not answer";
    askForGlEs2();
    started = SDL_GL_LoadLibrary(nullptr) == 0;
    return started ? nullptr : SDL_GetError();
}

/// Rounds up, but not for what a float's last digit adds.
double wholeUnits(double length) {
    // 1280.00001 stays 1280, while 1280.2 becomes 1281.
    return std::ceil(length - 1e-4);
}

}  // namespace

struct View::Window {
    // Also cleans up after an open that failed halfway, hence the null checks. The resets are
    // explicit because members would otherwise be destroyed after this body, when the context is
    // gone. The renderer goes first, as its age callback holds a bare pointer to the back buffer.
    ~Window() {
        renderer.reset();
        backBuffer.reset();
        GlName::forgetAll();
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        // Events still queued for this window must not reach the next one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<BackBuffer> backBuffer;
    std::unique_ptr<Renderer> renderer;
};

View::View() = default;
View::~View() = default;

void View::configure(Size windowSize, bool fullscreen) {
    m_windowSize = windowSize;
    // Stands in until onResized measures the drawable, so that a design resolution can be set
    // before the window opens.
    m_pixelSize = windowSize;
    m_fullscreen = fullscreen;
}

bool View::open(const std::string& title) {
    if (isOpen()) return true;
    const auto fail = [this](const char* reason) {
        m_error = std::string("cannot open a window: ") + reason;
        return false;
    };
    if (const char* problem = startVideo()) return fail(problem);

    auto window = std::make_unique<Window>();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window->handle =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(m_windowSize.width), static_cast<int>(m_windowSize.height), flags);
    if (window->handle) window->context = SDL_GL_CreateContext(window->handle);
    // Covers a failed window too, since the context then stays null. The message is copied before
    // the Window is destroyed, whose SDL calls could change it.
    if (!window->context) return fail(SDL_GetError());

    // A window asked for smaller than the minimum, such as 300 by 200, gets none, as SDL would
    // enlarge it.
    if (m_windowSize.width >= kMinWidth && m_windowSize.height >= kMinHeight) {
        SDL_SetWindowMinimumSize(window->handle, kMinWidth, kMinHeight);
    }
    SDL_GL_SetSwapInterval(0);  // The main loop keeps the pace, not the monitor.
    // SDL may begin with text input on; here it runs only between startTextInput and
    // stopTextInput.
    SDL_StopTextInput();
    window->backBuffer = std::make_unique<BackBuffer>(window->handle, m_plainSwaps);
    window->renderer = std::make_unique<Renderer>();
    if (window->backBuffer->knowsAge()) {
        window->renderer->setBackBufferAge([backBuffer = window->backBuffer.get()] { return backBuffer->age(); });
    }
    m_window = std::move(window);
    // Has to follow the move into m_window, because it does nothing while the view is closed.
    onResized();
    return true;
}

void View::close() {
    m_window.reset();
    m_worldSize.reset();
    m_plainSwaps = false;
    configure(kDefaultSize);
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    // For 1920 by 1080 pixels and a design of 960 by 640, a fixed height gives a world of 1138 by
    // 640, and a fixed width one of 960 by 540. Later resizes keep that world and change only the
    // viewport.
    const double proportion = static_cast<double>(m_pixelSize.width) / m_pixelSize.height;
    m_worldSize = policy == ResolutionPolicy::kFixedHeight ? Size(wholeUnits(design.height * proportion), design.height)
                                                           : Size(design.width, wholeUnits(design.width / proportion));
    m_pixelSizeAtDesign = m_pixelSize;
}

Size View::getVisibleSize() const {
    return m_worldSize.value_or(m_pixelSize);
}

Rect View::getViewport() const {
    const Size shape = m_worldSize ? m_pixelSizeAtDesign : m_pixelSize;
    // The largest area of the design's shape that fits. Designed at 1920 by 1080 and now 1600 by
    // 1200, the scale is 0.833, so the viewport is 1600 by 900 with 150 pixels below and above.
    const Size fitted = shape * std::min(m_pixelSize.width / shape.width, m_pixelSize.height / shape.height);
    const Size size(std::round(fitted.width), std::round(fitted.height));
    const Vec2 margin = m_pixelSize.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

// The rightmost transform applies first: world to pixels, then to window units with y turned
// downwards, then down by the window's height. If that 1600 by 1200 drawable belongs to an 800 by
// 600 window, the world's origin is pixel (0, 150) and window point (0, 525).
Transform View::worldToWindow() const {
    const Rect viewport = getViewport();
    const Size world = getVisibleSize();
    const Transform toPixels =
        Transform::translation(viewport.origin) *
        Transform::scaling(viewport.size.width / world.width, viewport.size.height / world.height);
    return Transform::translation({0, m_windowSize.height}) *
           Transform::scaling(m_windowSize.width / m_pixelSize.width, -m_windowSize.height / m_pixelSize.height) *
           toPixels;
}

Vec2 View::windowToWorld(Vec2 point) const {
    return worldToWindow().inverse().apply(point);
}

void View::onResized() {
    if (!isOpen()) return;
    const auto measure = [this](auto getSize) {
        int width = 0;
        int height = 0;
        getSize(m_window->handle, &width, &height);
        // At least 1, since these sizes are divided by.
        return Size(std::max(width, 1), std::max(height, 1));
    };
    const Size window = measure(SDL_GetWindowSize);
    const Size drawable = measure(SDL_GL_GetDrawableSize);
    // SDL may take the window to have a size that it was asked for and never got, as a fullscreen one where no
    // window manager made it so; the window system's own size is the one drawn in and the one of the mouse's points.
    const std::optional<PixelArea> buffer = m_window->backBuffer->size();
    const Size pixels = buffer ? Size(buffer->width, buffer->height) : drawable;
    // Keeps SDL's ratio of units to pixels: a reported window and drawable of 1920 by 1080 over a
    // buffer of 1280 by 720 make the window 1280 by 720.
    m_windowSize = Size(window.width * pixels.width / drawable.width, window.height * pixels.height / drawable.height);
    if (pixels != std::exchange(m_pixelSize, pixels)) m_window->backBuffer->resized();
    redrawNextFrame();
}

void View::redrawNextFrame() {
    if (isOpen()) m_window->renderer->forgetLastFrame();
}

void View::startTextInput(const Rect& worldArea) {
    if (!isOpen()) return;
    // SDL wants the area in window coordinates, for placing an input method's list.
    const Rect area = worldToWindow().apply(worldArea);
    const SDL_Rect box{static_cast<int>(area.minX()), static_cast<int>(area.minY()), static_cast<int>(area.size.width),
                       static_cast<int>(area.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
}

void View::stopTextInput() {
    if (isOpen()) SDL_StopTextInput();
}

Renderer* View::getRenderer() const {
    return isOpen() ? m_window->renderer.get() : nullptr;
}

void View::present() {
    // A frame that was not drawn, since it would have shown what the window shows, is not shown again either.
    if (!isOpen() || !m_window->renderer->takeNewFrame()) return;
    Renderer& renderer = *m_window->renderer;
    renderer.makeOpaque();
    // What changed is asked for before frameShown marks this frame as the one on show.
    const bool sizeKept = m_window->backBuffer->swap(renderer.changedSinceShown());
    renderer.frameShown();
    ++m_presentedFrames;
    if (!sizeKept) onResized();
}

std::string View::describePresenting() const {
    return isOpen() ? m_window->backBuffer->describe() : std::string();
}

Size visibleSize() {
    return view().getVisibleSize();
}

}  // namespace engine
