// A window of the X display as the server sees it, reached over a connection of our own, the way another program or
// a window manager reaches it: what it shows is read from the screen, not from the program that draws in it.
#pragma once

#include <memory>

#include "engine/Image.h"

struct SDL_Window;

namespace support {

class XWindow {
public:
    /// For a window that SDL opened on the display that `DISPLAY` names.
    explicit XWindow(SDL_Window* window);
    ~XWindow();
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    /// Whether the display could be reached and the window found.
    bool isOpen() const;

    /// What the window shows once what the program sent has reached the server, its top row first and opaque; empty
    /// if any of it is off the screen.
    engine::Image read() const;

    void moveTo(int x, int y);
    void resize(int width, int height);
    /// Has it cover the screen, as a window manager makes a window fullscreen.
    void fillScreen();
    /// Takes the window off the screen and back, as a window manager minimises and restores one.
    void hide();
    void show();
    /// Puts a window of this connection over a part of it and takes it away again, which leaves that part for the
    /// program to draw again.
    void coverAndUncover(int x, int y, int width, int height);
    /// Moves the pointer to that point of the window and clicks the left button there.
    void click(int x, int y);

    /// Waits until the server has done all that was asked.
    void sync() const;

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

}  // namespace support
