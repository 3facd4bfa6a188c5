// The window with its OpenGL ES context, and how design points map to its pixels. The director owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Renderer;

/// Which side of the design keeps its length; the other grows or shrinks to the frame's proportion.
enum class ResolutionPolicy { kFixedHeight = 3, kFixedWidth = 4 };

/// Without a window it still has a size, so everything but drawing works.
class View {
public:
    static constexpr Size kDefaultSize{1280, 720};

    View();
    ~View();

    /// The size and kind of the window to come.
    void configure(Size windowSize, bool fullscreen = false);
    /// Whether the window to come shows every frame by a plain swap of its whole buffer, without the driver's help
    /// in showing only what changed. Off by default, and again once the view is closed.
    void setPlainSwaps(bool plainSwaps) { m_plainSwaps = plainSwaps; }
    /// False when there is no display or no OpenGL ES 2; `getError` then says why.
    bool open(const std::string& title);
    bool isOpen() const { return m_window != nullptr; }
    const std::string& getError() const { return m_error; }
    /// Closes the window and returns to the default size and presenting.
    void close();

    /// Fixes the world's size. From then on a window of another proportion is letterboxed.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The world's size in points. All of it is visible, and its origin is (0, 0).
    Size getVisibleSize() const;
    /// The part of the window that shows the world, in pixels from its bottom left corner.
    Rect getViewport() const;
    Size getFrameSize() const { return getViewport().size; }

    /// From the window system's coordinates (top left, y down) to the world.
    Vec2 windowToWorld(Vec2 point) const;
    /// Reads the window's size again after the user or the window system may have changed it, and draws the next
    /// frame whole.
    void onResized();
    /// The window has lost its picture, as when it is uncovered: the next frame is drawn even if nothing changed.
    void redrawNextFrame();

    /// Switches the input method on, with its candidates beside that rectangle of the world.
    void startTextInput(const Rect& worldArea);
    void stopTextInput();

    /// Null without a window.
    Renderer* getRenderer() const;
    /// Shows the frame that was drawn, if one was drawn since the last call.
    void present();
    /// How frames reach the window; empty without one.
    std::string describePresenting() const;
    /// How many frames have been shown since the process started.
    std::uint64_t getPresentedFrames() const { return m_presentedFrames; }

private:
    struct Window;

    Transform worldToWindow() const;

    std::unique_ptr<Window> m_window;
    Size m_windowSize = kDefaultSize;
    Size m_pixelSize = kDefaultSize;  // Larger than the window's size on a dense display.
    std::optional<Size> m_worldSize;
    Size m_pixelSizeAtDesign;  // The proportion that letterboxing keeps.
    bool m_fullscreen = false;
    bool m_plainSwaps = false;
    std::uint64_t m_presentedFrames = 0;
    std::string m_error;
};

View& view();

/// The world's size in points.
Size visibleSize();

}  // namespace engine
