/*
 * Pushes SDL events into the queue, lets the event loop handle them and checks what reaches the
 * scene, the edit box and the application. The fixture plays the last two itself and writes each
 * call as a word into `m_log`, so one string shows both what arrived and in which order.
 */
#include "desktop/EventLoop.h"

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/EngineTest.h"
#include "engine/Input.h"

namespace desktop {
namespace {

/// Plays the application and an edit box, and logs what reaches them.
class EventLoopTest : public engine::DrawingTest, public engine::Application, public engine::TextInputClient {
protected:
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { m_log += "background "; }
    void willEnterForeground() override { m_log += "foreground "; }

    void onTextInput(std::string_view text) override { m_log += std::string(text) + ' '; }
    // Left out of the log, so that a composition shows only through its effect on the keys that
    // follow.
    void onTextComposition(std::string_view) override {}
    void onKey(engine::Key) override { m_log += "key "; }
    void onTextInputEnded() override {}

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindow(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    static void PushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }

    std::string m_log;
};

TEST_F(EventLoopTest, TheLeftButtonIsTheFinger) {
    engine::view().setDesignResolution({400, 200}, engine::ResolutionPolicy::kFixedHeight);
    std::vector<engine::Vec2> touches;
    scene()->addTouchListener()->onBegan = [&](const engine::Touch& touch) {
        touches.push_back(touch.location);
        return true;
    };
    // The right button is pushed first and must leave no touch.
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 10, .y = 20}});
    }
    EventLoop().HandleEvents();
    // The design is twice the window's scale, so x 10 becomes 20. SDL counts y from the top and
    // the scene from the bottom: 200 - 2 * 20 = 160.
    EXPECT_EQ(touches, std::vector{engine::Vec2(20, 160)});
}

TEST_F(EventLoopTest, KeysGoToTheInputMethodThenTheEditThenBack) {
    EventLoop loop({.onBackKey = [this] { m_log += "back "; }});
    engine::input().beginTextInput(scene(), this);
    SDL_SetClipboardText("地主");
    // While this composition is open the backspace belongs to the input method, so it leaves no
    // "key" in the log.
    Push({.edit = {.type = SDL_TEXTEDITING, .text = "dou"}});
    PushKey(SDLK_BACKSPACE);
    Push({.text = {.type = SDL_TEXTINPUT, .text = "斗"}});
    // Pasting arrives as text input, with the clipboard's content, and not as a key.
    PushKey(SDLK_v, KMOD_LCTRL);
    PushKey(SDLK_ESCAPE);
    loop.HandleEvents();
    // The same Escape key went to the edit box as "key" while it was open; with input ended it
    // becomes "back".
    engine::input().endTextInput();
    PushKey(SDLK_ESCAPE);
    loop.HandleEvents();
    EXPECT_EQ(m_log, "斗 地主 key back ");
}

TEST_F(EventLoopTest, AMinimisedWindowRunsNoFrames) {
    const auto framesBefore = engine::director().getFrameCount();
    int turns = 0;
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Minimise events keep coming on the first three turns, the restore follows on the third and
    // the quit on the fourth. Repeated minimising must report the background only once, and the
    // one frame counted belongs to the time after the restore.
    EventLoop({.onTurn = [&] {
        if (++turns <= 3) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
        if (turns == 3) PushWindow(SDL_WINDOWEVENT_RESTORED);
        if (turns == 4) Push({.type = SDL_QUIT});
    }}).Run();
    EXPECT_EQ(m_log, "background foreground ");
    EXPECT_EQ(engine::director().getFrameCount(), framesBefore + 1);
}

}  // namespace
}  // namespace desktop
