// The desktop's main loop: it feeds the window's events to the engine and keeps the frame rate. `main` owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace desktop {

/// The mouse is the finger, Escape the back key, and a minimised window the background.
class EventLoop {
public:
    /// Each is optional.
    struct Hooks {
        std::function<void()> onBackKey;
        std::function<void(const std::string& path)> onFileDropped;
        /// Runs on every turn, in the background too.
        std::function<void()> onTurn;
    };

    /// The engine's view must be open.
    explicit EventLoop(Hooks hooks = {});

    /// Runs until the window is closed or the director is asked to quit.
    void Run();
    /// Handles the events that are waiting.
    void HandleEvents();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetInBackground(bool inBackground);
    /// Until an event comes, or for one turn of the background.
    void WaitInBackground();
    void SleepUntilNextFrame();

    Hooks m_hooks;
    bool m_inBackground = false;
    bool m_composing = false;  // The input method has unfinished text, and the editing keys are its own.
    std::int64_t m_nextFrameMicroseconds = 0;
};

}  // namespace desktop
