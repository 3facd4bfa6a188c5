#include "desktop/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "base/Clock.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Input.h"

namespace desktop {
namespace {

// A minimised window looks for events this often, and runs a turn at least this often.
constexpr auto kBackgroundNap = std::chrono::milliseconds(50);
constexpr int kNapsPerBackgroundTurn = 5;

/// Takes over a text that SDL leaves to the caller to free.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

engine::Vec2 ToWorld(int x, int y) {
    return engine::view().windowToWorld({x, y});
}

std::optional<engine::Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::kEnter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::kEscape;
        case SDLK_TAB:
            return engine::Key::kTab;
        case SDLK_BACKSPACE:
            return engine::Key::kBackspace;
        case SDLK_DELETE:
            return engine::Key::kDelete;
        case SDLK_LEFT:
            return engine::Key::kLeft;
        case SDLK_RIGHT:
            return engine::Key::kRight;
        case SDLK_HOME:
            return engine::Key::kHome;
        case SDLK_END:
            return engine::Key::kEnd;
        default:
            return std::nullopt;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

}  // namespace

EventLoop::EventLoop(Hooks hooks) : m_hooks(std::move(hooks)) {
    // Otherwise the input method's unfinished text is cut off after 31 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void EventLoop::Run() {
    engine::Director& director = engine::director();
    while (true) {
        HandleEvents();
        if (m_hooks.onTurn) m_hooks.onTurn();
        if (director.isQuitRequested()) return;
        if (m_inBackground) {
            WaitInBackground();
            continue;
        }
        director.step();
        director.draw();
        engine::view().present();
        SleepUntilNextFrame();
    }
}

void EventLoop::WaitInBackground() {
    // Waiting in SDL_WaitEventTimeout would cost a few percent of a core where the video driver cannot wait for the
    // window system, since SDL then looks every millisecond. Naps cost nothing, and a restore is seen within one.
    for (int nap = 0; nap < kNapsPerBackgroundTurn; ++nap) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        std::this_thread::sleep_for(kBackgroundNap);
    }
}

void EventLoop::SleepUntilNextFrame() {
    // Counting from the last deadline, not from now, keeps the rate true. Frames that were missed are not made up.
    const std::int64_t now = base::TickMicroseconds();
    const auto interval = static_cast<std::int64_t>(engine::director().getFrameInterval() * 1e6);
    m_nextFrameMicroseconds = std::max(m_nextFrameMicroseconds + interval, now);
    std::this_thread::sleep_for(std::chrono::microseconds(m_nextFrameMicroseconds - now));
}

void EventLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void EventLoop::Handle(const SDL_Event& event) {
    const auto compose = [this](const std::string& text) {
        m_composing = !text.empty();
        engine::input().composeText(text);
    };
    switch (event.type) {
        case SDL_QUIT:
            return engine::director().requestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return HandleMouse(event);
        case SDL_KEYDOWN:
            return HandleKey(event);
        case SDL_TEXTINPUT:
            m_composing = false;
            return engine::input().typeText(event.text.text);
        case SDL_TEXTEDITING:
            return compose(event.edit.text);
        case SDL_TEXTEDITING_EXT:
            return compose(Adopt(event.editExt.text));
        case SDL_DROPFILE:
            if (const std::string path = Adopt(event.drop.file); m_hooks.onFileDropped) m_hooks.onFileDropped(path);
            return;
        case SDL_DROPTEXT:
            return engine::input().typeText(Adopt(event.drop.file));
        default:
            return;
    }
}

void EventLoop::HandleMouse(const SDL_Event& event) {
    engine::Input& input = engine::input();
    if (event.type == SDL_MOUSEMOTION) {
        input.touchMoved(ToWorld(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        input.wheel(ToWorld(x, y), {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const engine::Vec2 location = ToWorld(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONUP) {
            input.touchEnded(location);
        } else if (engine::Rect({}, engine::visibleSize()).contains(location)) {  // Not on a letterbox bar.
            input.touchBegan(location);
        }
    }
}

void EventLoop::HandleKey(const SDL_Event& event) {
    engine::Input& input = engine::input();
    if (m_composing && input.getTextInputClient()) return;
    m_composing = false;
    if (IsPaste(event.key.keysym)) {
        input.typeText(Adopt(SDL_GetClipboardText()));
        return;
    }
    const auto key = EditingKey(event.key.keysym.sym);
    if (!key || input.pressKey(*key)) return;
    if (key == engine::Key::kEscape && !event.key.repeat && m_hooks.onBackKey) m_hooks.onBackKey();
}

void EventLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // SDL tells of no change to a size that it already took the window to have, as when a window that was asked
        // to fill the screen is only later made to; what is uncovered then is looked at afresh.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            return engine::view().onResized();
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine::view().onResized();
            return SetInBackground(false);
        default:
            return;
    }
}

void EventLoop::SetInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    engine::input().touchCancelled();
    engine::Application* application = engine::Application::current();
    if (!application) return;
    if (inBackground) {
        application->didEnterBackground();
    } else {
        application->willEnterForeground();
    }
}

}  // namespace desktop
