// What the window system tells of the window's back buffer: how old the picture in it is, and a swap that names the
// pixels that changed. The view owns one beside its OpenGL context; without the driver's help it knows nothing, and
// the swap is a plain one.
#pragma once

#include <memory>
#include <span>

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
    /// For the context that is current on `window`.
    explicit BackBuffer(SDL_Window* window);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    /// How many frames ago the back buffer's picture was shown: 1 when it holds the one shown last, and 0 when its
    /// content is unknown, or the driver does not say.
    int age() const;
    /// Whether `age` can ever be other than 0.
    bool knowsAge() const;
    /// Shows what was drawn. `changed` is where it differs from the frame shown before; empty when all may differ.
    void swap(std::span<const PixelArea> changed);

    /// What one kind of driver offers.
    struct Driver;

private:
    SDL_Window* m_window;
    std::unique_ptr<Driver> m_driver;
};

}  // namespace engine
