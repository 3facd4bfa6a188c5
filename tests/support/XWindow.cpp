/*
 * Looks at and handles an SDL window from outside, over a second connection to the X server.
 * Window ids hold for the whole server, so the id that SDL reports can be used on that connection
 * too. The constructor collects both connections and the id; if it cannot, `isOpen` stays false,
 * the actions do nothing and `read` gives an empty image. Xlib buffers requests, so after
 * `moveTo`, `resize`, `fillScreen`, `hide` or `show` a caller needs `sync` before relying on the
 * effect.
 */
#include "support/XWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace support {

struct XWindow::Connection {
    ~Connection() {
        // Only our own connection is closed; `programs` is borrowed from SDL and must outlive its
        // use in `read`.
        if (display) XCloseDisplay(display);
    }

    Display* display = nullptr;
    Display* programs = nullptr;  // The program's own connection, over which its frames go.
    Window window = 0;
};

XWindow::XWindow(SDL_Window* window) : m_connection(std::make_unique<Connection>()) {
    SDL_SysWMinfo info;
    // SDL reads the version to know the layout of the structure, so it has to be set before the
    // call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // A null name means the display in `DISPLAY`, which must still be the one SDL opened the
    // window on, or the id would mean nothing there.
    m_connection->display = XOpenDisplay(nullptr);
    m_connection->programs = info.info.x11.display;
    m_connection->window = info.info.x11.window;
}

// Defined here because `unique_ptr` needs the complete `Connection` to delete it.
XWindow::~XWindow() = default;

bool XWindow::isOpen() const {
    return m_connection->display && m_connection->window;
}

engine::Image XWindow::read() const {
    Display* display = m_connection->display;
    XWindowAttributes attributes;
    if (!isOpen() || !XGetWindowAttributes(display, m_connection->window, &attributes)) return {};
    XSync(m_connection->programs, False);  // What the program has sent is on the screen before it is read.
    Window child = 0;
    int left = 0;
    int top = 0;
    // The position in `attributes` is relative to the parent, which may be a window manager's
    // frame, so the window's corner is translated to root coordinates.
    XTranslateCoordinates(display, m_connection->window, attributes.root, 0, 0, &left, &top, &child);
    const Screen* screen = attributes.screen;
    // `XGetImage` raises an X error for a window that is unmapped or partly off the screen, and
    // Xlib's default handler ends the process, so such windows are turned away first. At left 500
    // with width 800 the right edge is 1300, too far for a screen 1280 wide.
    if (attributes.map_state != IsViewable || left < 0 || top < 0 || left + attributes.width > screen->width ||
        top + attributes.height > screen->height) {
        return {};
    }
    XImage* image = XGetImage(display, m_connection->window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // The mask's trailing zeros give the shift: with mask 0xFF00, pixel 0x123456 becomes
        // 0x3400, then 0x34.
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    engine::Image picture(attributes.width, attributes.height);
    for (int row = 0; row < attributes.height; ++row) {
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            picture.setPixel(column, row,
                             {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                              channel(pixel, image->blue_mask), 255});
        }
    }
    // The image is a copy on our side that Xlib allocated, and has to be freed with its own call.
    XDestroyImage(image);
    return picture;
}

void XWindow::moveTo(int x, int y) {
    if (isOpen()) XMoveWindow(m_connection->display, m_connection->window, x, y);
}

void XWindow::resize(int width, int height) {
    if (isOpen()) {
        XResizeWindow(m_connection->display, m_connection->window, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    }
}

void XWindow::fillScreen() {
    if (!isOpen()) return;
    Display* display = m_connection->display;
    const Screen* screen = DefaultScreenOfDisplay(display);
    XMoveResizeWindow(display, m_connection->window, 0, 0, static_cast<unsigned>(screen->width),
                      static_cast<unsigned>(screen->height));
}

void XWindow::hide() {
    if (isOpen()) XUnmapWindow(m_connection->display, m_connection->window);
}

void XWindow::show() {
    if (isOpen()) XMapWindow(m_connection->display, m_connection->window);
}

void XWindow::coverAndUncover(int x, int y, int width, int height) {
    if (!isOpen()) return;
    Display* display = m_connection->display;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    // The cover is a child of the program's window, so `x` and `y` count from that window's corner
    // and it is clipped to it.
    const Window cover =
        XCreateWindow(display, m_connection->window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                      0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    // Makes sure that the cover has been mapped before its removal is requested.
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
}

void XWindow::click(int x, int y) {
    if (!isOpen()) return;
    Display* display = m_connection->display;
    // The pointer really moves, which tells the program where it is; the button is a sent event.
    XWarpPointer(display, 0, m_connection->window, 0, 0, 0, 0, x, y);
    // The server has handled the pointer's move before the button events are sent.
    XSync(display, False);
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        // `state` tells which buttons were down just before the event: none for the press, the
        // left one for the release.
        event.xbutton = {.type = type,
                         .serial = 0,
                         .send_event = True,
                         .display = display,
                         .window = m_connection->window,
                         .root = DefaultRootWindow(display),
                         .subwindow = 0,
                         .time = CurrentTime,
                         .x = x,
                         .y = y,
                         .x_root = x,
                         .y_root = y,
                         .state = type == ButtonRelease ? Button1Mask : 0U,
                         .button = Button1,
                         .same_screen = True};
        XSendEvent(display, m_connection->window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
    }
    XSync(display, False);
}

void XWindow::sync() const {
    if (isOpen()) XSync(m_connection->display, False);
}

}  // namespace support
