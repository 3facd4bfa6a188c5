// What the window system tells of the window's back buffer: how old the picture in it is, and a swap that names the
// pixels that changed. The view owns one beside its OpenGL context; without the driver's help it knows nothing, and
// the swap is a plain one.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

/// Whole pixels of the window, from its bottom left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelArea&) const = default;
};

class BackBuffer {
public:
    /// For the context that is current on `window`. `plainSwaps` leaves the driver's help aside: the age is not
    /// told, and every frame is shown by a swap of the whole buffer.
    explicit BackBuffer(SDL_Window* window, bool plainSwaps = false);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    /// The buffer's size as the X server has it, which may be what SDL takes it to be or not, as when a window was
    /// asked to fill the screen and nobody made it so; nothing elsewhere, or if the driver does not tell.
    std::optional<PixelArea> size() const;
    /// How many frames ago the back buffer's picture was shown: 1 when it holds the one shown last, and 0 when its
    /// content is unknown, or the driver does not say.
    int age() const;
    /// Whether `age` can ever be other than 0.
    bool knowsAge() const;
    /// Shows what was drawn. `changed` is where it differs from the frame shown before; empty when all may differ.
    /// False when the window was found to have changed its size unseen, and the frame is to be drawn again.
    bool swap(std::span<const PixelArea> changed);
    /// The window has changed its size: the buffers of the frames to come take the new one. To be called before
    /// the next frame is drawn, which is then drawn whole.
    void resized();
    /// Which interface to the window system the context is on, and how frames are shown through it.
    std::string describe() const;

    /// What one kind of driver offers.
    struct Driver;

private:
    SDL_Window* m_window;
    bool m_onEgl = false;
    std::unique_ptr<Driver> m_driver;  // Of the interface that the context is on.
    bool m_helps = false;              // Whether its age and ways of showing are used.
};

}  // namespace engine
