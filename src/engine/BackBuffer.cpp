#include "engine/BackBuffer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Only the few entry points needed, declared here: the window system's own headers would bring their macros along.
using EglInt = std::int32_t;
using EglBoolean = unsigned int;
constexpr EglInt kEglDraw = 0x3059;
constexpr EglInt kEglExtensions = 0x3055;
constexpr EglInt kEglBufferAge = 0x313D;
constexpr EglInt kEglWidth = 0x3057;
constexpr EglInt kEglHeight = 0x3056;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

/// Whether a list of names apart by spaces holds that one.
bool lists(const char* names, std::string_view name) {
    if (!names) return false;
    std::string_view rest(names);
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

/// A library that SDL has already loaded, held while the window is open; null when it is not loaded. The entry points
/// are taken from the library itself: asked of the context, a name of the other interface may give one that does
/// nothing.
struct Library {
    explicit Library(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if ((handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD))) break;
        }
    }
    ~Library() {
        if (handle) dlclose(handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    Function find(const char* name) const {
        return handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
    }

    void* handle = nullptr;
};

}  // namespace

struct BackBuffer::Driver {
    virtual ~Driver() = default;
    /// Whether it helps: it tells the age, and may show parts. Called once, with the context current.
    virtual bool start() = 0;
    virtual std::optional<PixelArea> size() const = 0;
    virtual int age() const = 0;
    enum class Shown { kNot, kShown, kResized };
    /// `kNot` when it cannot, and the plain swap is to be used; `kResized` when it used the plain swap since the
    /// window has another size than the last frames were drawn for.
    virtual Shown swap(SDL_Window* /*window*/, std::span<const PixelArea> /*changed*/) { return Shown::kNot; }
    virtual void resized(SDL_Window* /*window*/) {}
    virtual const char* way() const = 0;
};

namespace {

struct Egl final : BackBuffer::Driver {
    using GetCurrentContext = void* (*)();
    using GetCurrentDisplay = void* (*)();
    using GetCurrentSurface = void* (*)(EglInt);
    using GetProcAddress = void* (*)(const char*);
    using QueryString = const char* (*)(void*, EglInt);
    using QuerySurface = EglBoolean (*)(void*, void*, EglInt, EglInt*);
    using SwapWithDamage = EglBoolean (*)(void*, void*, const EglInt*, EglInt);

    bool isCurrent() const {
        const auto currentContext = library.find<GetCurrentContext>("eglGetCurrentContext");
        return currentContext && currentContext();
    }

    /// Whether the current context tells the age.
    bool start() override {
        const auto currentDisplay = library.find<GetCurrentDisplay>("eglGetCurrentDisplay");
        const auto queryString = library.find<QueryString>("eglQueryString");
        const auto getProcAddress = library.find<GetProcAddress>("eglGetProcAddress");
        currentSurface = library.find<GetCurrentSurface>("eglGetCurrentSurface");
        querySurface = library.find<QuerySurface>("eglQuerySurface");
        if (!currentDisplay || !queryString || !getProcAddress || !currentSurface || !querySurface) return false;
        display = currentDisplay();
        const char* extensions = display ? queryString(display, kEglExtensions) : nullptr;
        // SDL's offscreen window is a buffer that a swap leaves as it is: it always holds the last frame drawn.
        keeps = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
        if (!keeps && !lists(extensions, "EGL_EXT_buffer_age")) return false;
        // SDL's own swap on these drivers is the plain one of EGL; on others it does more, which is left to it.
        const std::string_view video = SDL_GetCurrentVideoDriver();
        if (video == "x11" || video == "offscreen") {
            for (const auto& [extension, function] :
                 {std::pair("EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"),
                  std::pair("EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT")}) {
                if (!swapWithDamage && lists(extensions, extension))
                    swapWithDamage = reinterpret_cast<SwapWithDamage>(getProcAddress(function));
            }
        }
        return true;
    }

    const char* way() const override {
        if (keeps) return "a buffer that keeps its frame";
        return swapWithDamage ? "the buffer's age, swaps that name the changed parts" : "the buffer's age";
    }

    std::optional<PixelArea> size() const override {
        void* surface = display && currentSurface ? currentSurface(kEglDraw) : nullptr;
        EglInt width = 0;
        EglInt height = 0;
        if (!surface || !querySurface(display, surface, kEglWidth, &width) ||
            !querySurface(display, surface, kEglHeight, &height) || width <= 0 || height <= 0) {
            return std::nullopt;
        }
        return PixelArea{.width = width, .height = height};
    }

    int age() const override {
        if (keeps) return 1;
        EglInt value = 0;
        void* surface = currentSurface(kEglDraw);
        if (!surface || !querySurface(display, surface, kEglBufferAge, &value)) return 0;
        return value;
    }

    Shown swap(SDL_Window* /*window*/, std::span<const PixelArea> changed) override {
        if (!swapWithDamage || changed.empty()) return Shown::kNot;
        rects.clear();
        for (const PixelArea& area : changed) rects.insert(rects.end(), {area.x, area.y, area.width, area.height});
        void* surface = currentSurface(kEglDraw);
        const bool shown =
            surface && swapWithDamage(display, surface, rects.data(), static_cast<EglInt>(changed.size())) != 0;
        return shown ? Shown::kShown : Shown::kNot;
    }

    Library library{"libEGL.so.1", "libEGL.so"};
    void* display = nullptr;
    bool keeps = false;
    GetCurrentSurface currentSurface = nullptr;
    QuerySurface querySurface = nullptr;
    SwapWithDamage swapWithDamage = nullptr;
    std::vector<EglInt> rects;
};

struct Glx final : BackBuffer::Driver {
    using Drawable = unsigned long;
    using GetProcAddress = void* (*)(const char*);
    using GetCurrentContext = void* (*)();
    using GetCurrentDisplay = void* (*)();
    using GetCurrentDrawable = Drawable (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensionsString = const char* (*)(void*, int);
    using QueryDrawable = void (*)(void*, Drawable, int, unsigned int*);
    using CopySubBuffer = void (*)(void*, Drawable, int, int, int, int);

    /// Whether the current context tells the age. The age is asked for only then: asking a server that does not
    /// know it is an error that ends the process. A driver that can show part of the back buffer without a swap
    /// does as well: the back buffer then always holds the last frame, and only what changed goes to the window.
    bool start() override {
        const auto currentContext = library.find<GetCurrentContext>("glXGetCurrentContext");
        const auto currentDisplay = library.find<GetCurrentDisplay>("glXGetCurrentDisplay");
        const auto queryContext = library.find<QueryContext>("glXQueryContext");
        const auto queryExtensions = library.find<QueryExtensionsString>("glXQueryExtensionsString");
        currentDrawable = library.find<GetCurrentDrawable>("glXGetCurrentDrawable");
        queryDrawable = library.find<QueryDrawable>("glXQueryDrawable");
        if (!currentContext || !currentDisplay || !queryContext || !queryExtensions || !currentDrawable ||
            !queryDrawable) {
            return false;
        }
        void* context = currentContext();
        display = context ? currentDisplay() : nullptr;
        if (!display) return false;
        int screen = 0;
        queryContext(display, context, kGlxScreen, &screen);
        const char* extensions = queryExtensions(display, screen);
        if (lists(extensions, "GLX_EXT_buffer_age")) return true;
        if (lists(extensions, "GLX_MESA_copy_sub_buffer")) {
            const auto getProcAddress = library.find<GetProcAddress>("glXGetProcAddressARB");
            if (getProcAddress) {
                copySubBuffer = reinterpret_cast<CopySubBuffer>(getProcAddress("glXCopySubBufferMESA"));
            }
        }
        buffer = size().value_or(PixelArea());
        return copySubBuffer != nullptr;
    }

    const char* way() const override { return copySubBuffer ? "copies of the changed parts" : "the buffer's age"; }

    std::optional<PixelArea> size() const override {
        const Drawable drawable = display && currentDrawable ? currentDrawable() : 0;
        if (drawable == 0) return std::nullopt;
        unsigned int width = 0;
        unsigned int height = 0;
        queryDrawable(display, drawable, kGlxWidth, &width);
        queryDrawable(display, drawable, kGlxHeight, &height);
        if (width == 0 || height == 0) return std::nullopt;
        return PixelArea{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    }

    int age() const override {
        if (copySubBuffer) return 1;
        const Drawable drawable = currentDrawable();
        if (drawable == 0) return 0;
        unsigned int value = 0;
        queryDrawable(display, drawable, kGlxBackBufferAge, &value);
        return static_cast<int>(value);
    }

    Shown swap(SDL_Window* window, std::span<const PixelArea> changed) override {
        if (!copySubBuffer || std::exchange(swapsPlainly, false)) return Shown::kNot;
        const Drawable drawable = currentDrawable();
        if (drawable == 0) return Shown::kNot;
        // SDL does not tell every change of size, as one to the size that it already took the window to have: the
        // server is asked before each frame is shown. One whose size has changed is shown by a plain swap, which has
        // the driver take the new size, and drawn again.
        if (const std::optional<PixelArea> now = size(); now && *now != buffer) {
            buffer = *now;
            SDL_GL_SwapWindow(window);
            return Shown::kResized;
        }
        if (buffer.width == 0 || buffer.height == 0) {
            SDL_GL_GetDrawableSize(window, &buffer.width, &buffer.height);  // The server does not say.
        }
        // Nothing beyond the buffer is asked for, which would end the process.
        const auto copy = [&](const PixelArea& area) {
            const int right = std::min(area.x + area.width, buffer.width);
            const int top = std::min(area.y + area.height, buffer.height);
            const int left = std::max(area.x, 0);
            const int bottom = std::max(area.y, 0);
            if (right > left && top > bottom)
                copySubBuffer(display, drawable, left, bottom, right - left, top - bottom);
        };
        if (changed.empty()) copy(buffer);
        for (const PixelArea& area : changed) copy(area);
        return Shown::kShown;
    }

    /// A driver that shows parts of the back buffer may read the window's size only on a swap; until then, its
    /// buffer keeps the old size, and the parts it is asked to show would lie beside the window or outside the
    /// buffer, which ends the process. One plain swap has it take the new size, before the next frame is drawn into
    /// it; what that swap shows stays only until the frame after is shown, by another plain swap.
    void resized(SDL_Window* window) override {
        if (!copySubBuffer) return;
        SDL_GL_SwapWindow(window);
        swapsPlainly = true;
        buffer = size().value_or(PixelArea());
    }

    Library library{"libGLX.so.0", "libGL.so.1", "libGL.so"};
    bool swapsPlainly = false;
    PixelArea buffer;  // Of the back buffer's size, as of the last change of the window.
    void* display = nullptr;
    GetCurrentDrawable currentDrawable = nullptr;
    QueryDrawable queryDrawable = nullptr;
    CopySubBuffer copySubBuffer = nullptr;
};

}  // namespace

BackBuffer::BackBuffer(SDL_Window* window, bool plainSwaps) : m_window(window) {
    if (auto egl = std::make_unique<Egl>(); egl->isCurrent()) {
        m_onEgl = true;
        m_driver = std::move(egl);
    } else {
        m_driver = std::make_unique<Glx>();
    }
    m_helps = m_driver->start() && !plainSwaps;
}

BackBuffer::~BackBuffer() = default;

std::optional<PixelArea> BackBuffer::size() const {
    // Only the X server is asked: elsewhere SDL sets the buffer's size itself, and the driver may tell it only after
    // the next swap.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return std::nullopt;
    return m_driver->size();
}

int BackBuffer::age() const {
    return m_helps ? m_driver->age() : 0;
}

bool BackBuffer::knowsAge() const {
    return m_helps;
}

bool BackBuffer::swap(std::span<const PixelArea> changed) {
    const Driver::Shown shown = m_helps ? m_driver->swap(m_window, changed) : Driver::Shown::kNot;
    if (shown == Driver::Shown::kNot) SDL_GL_SwapWindow(m_window);
    return shown != Driver::Shown::kResized;
}

void BackBuffer::resized() {
    if (m_helps) m_driver->resized(m_window);
}

std::string BackBuffer::describe() const {
    return std::string(m_onEgl ? "EGL" : "GLX") + ", shown by " + (m_helps ? m_driver->way() : "plain swaps");
}

}  // namespace engine
