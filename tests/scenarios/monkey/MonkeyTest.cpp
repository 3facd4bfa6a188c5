// A player who taps, drags, presses back and types anything, anywhere, on whatever screen is up: every widget that
// is shown is a target, so a new screen is covered as soon as a button leads to it, and some taps come in pairs. After
// each burst the back key and the visible close and return buttons must lead back to the lobby within a bound.
//
// A short run makes 3,000 events. For the long one, or another seed:
//
//     LANDLORD_MONKEY_EVENTS=100000 LANDLORD_MONKEY_SEED=7 build/release/monkey_scenarios
//
// A failure names the seed and the burst, and the last events before it.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"
#include "foundation/PopuLayer.h"
#include "support/ScenarioTest.h"

namespace support {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kShortRun = 3'000;
constexpr int kBurst = 60;
/// Long enough for a hand that the robots finish for the player: the table cannot be left while it runs.
constexpr Seconds kWayBack = 600s;
constexpr std::size_t kEventsRemembered = 12;

/// Typed texts: empty, long, odd characters, both scripts, markup and numbers out of range.
constexpr std::array<std::string_view, 9> kTexts = {"",
                                                    "小明",
                                                    "一二三四五六七八九十一二三四五六七八九十",
                                                    "13800138000",
                                                    "<b>&amp;</b>'\"%s%n",
                                                    "99999999999999999999",
                                                    "😀👍",
                                                    "   ",
                                                    "繁體字測試"};
/// The words that close and return buttons are named with.
constexpr std::array<std::string_view, 7> kWaysOut = {"Close", "Return", "Back", "Exit", "Cancle", "Cancel", "Quit"};
/// Buttons with such a word in their name that lead nowhere. Cancelling auto-play would leave each of the player's
/// turns to run out its whole clock, and a long hand would then outlast the way back.
constexpr std::array<std::string_view, 1> kNotWaysOut = {"CancleAIBtn"};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool IsTappable(const engine::Widget& widget) {
    return widget.isEnabled() && widget.isTouchEnabled() && !widget.getWorldBoundingBox().isEmpty();
}

class Monkey : public ScenarioTest {
protected:
    Monkey() : m_random(static_cast<std::mt19937::result_type>(Seed())) {}

    static int Seed() { return FromEnvironment("LANDLORD_MONKEY_SEED", 1); }
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    Vec2 AnyPoint() {
        const engine::Size screen = engine::visibleSize();
        return {static_cast<float>(Below(static_cast<int>(screen.width))),
                static_cast<float>(Below(static_cast<int>(screen.height)))};
    }

    std::vector<engine::Widget*> Widgets() const {
        std::vector<engine::Widget*> found;
        if (Node* scene = engine::director().getRunningScene()) {
            scene->forEachVisible([&](Node& node) {
                if (auto* widget = dynamic_cast<engine::Widget*>(&node); widget && IsTappable(*widget)) {
                    found.push_back(widget);
                }
            });
        }
        return found;
    }

    void Note(std::string event) {
        m_events.push_back(std::move(event));
        if (m_events.size() > kEventsRemembered) m_events.pop_front();
    }

    std::string Where() const {
        std::string where = "seed " + std::to_string(Seed()) + ", burst " + std::to_string(m_burst) + "; last events:";
        for (const std::string& event : m_events) where += "\n  " + event;
        return where;
    }

    /// One random event, and the frames after it.
    void Act() {
        const int choice = Below(100);
        if (choice < 55) {
            const auto widgets = Widgets();
            if (widgets.empty()) return Step();
            engine::Widget* widget = widgets[static_cast<std::size_t>(Below(static_cast<int>(widgets.size())))];
            const std::string name = widget->getName().empty() ? std::string("a widget") : widget->getName();
            // One widget tap in four is a double tap: within one frame, or one frame apart.
            if (const int framesApart = Below(8); framesApart < 2) {
                Note("double tap " + name + ", " + std::to_string(framesApart) + " frames apart");
                DoubleTap(CenterOf(widget), framesApart);
            } else {
                Note("tap " + name);
                Tap(widget);
            }
        } else if (choice < 70) {
            const Vec2 point = AnyPoint();
            Note("tap at " + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)));
            Tap(point);
        } else if (choice < 80) {
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            Note("drag from " + std::to_string(int(from.x)) + ", " + std::to_string(int(from.y)));
            Drag(from, to, Seconds(0.05 * (1 + Below(10))));
        } else if (choice < 85) {
            Note("back");
            PressBack();
        } else if (choice < 92) {
            TypeSomewhere();
        } else {
            const int frames = 1 + Below(3 * kFramesPerSecond);
            Note("wait " + std::to_string(frames) + " frames");
            Step(frames);
        }
    }

    /// Into an edit box that is shown, or into nothing, which must do no harm either.
    void TypeSomewhere() {
        std::vector<engine::EditBox*> boxes;
        if (Node* scene = engine::director().getRunningScene()) {
            scene->forEachVisible([&](Node& node) {
                if (auto* box = dynamic_cast<engine::EditBox*>(&node)) boxes.push_back(box);
            });
        }
        const std::string_view text = kTexts[static_cast<std::size_t>(Below(kTexts.size()))];
        Note("type \"" + std::string(text) + "\"");
        if (!boxes.empty()) Tap(boxes[static_cast<std::size_t>(Below(static_cast<int>(boxes.size())))]);
        TypeText(text);
        if (Below(2) == 0) engine::input().pressKey(engine::Key::kEnter);
        Step();
    }

    bool IsPopupOpen() const {
        bool open = false;
        if (Node* scene = engine::director().getRunningScene()) {
            scene->forEachVisible([&](Node& node) { open = open || dynamic_cast<CPopuLayer*>(&node) != nullptr; });
        }
        return open;
    }

    bool IsHome() const {
        return Controller().GetSceneType() == SceneType::kSumHall && !IsPopupOpen() &&
               Controller().GetHallLoginStatus() == HallStatus::kLoggedIn;
    }

    /// The topmost shown button whose name says that it closes or returns.
    engine::Widget* WayOut() const {
        const auto widgets = Widgets();
        const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [](const engine::Widget* widget) {
            const std::string& name = widget->getName();
            return std::ranges::none_of(kNotWaysOut, [&](std::string_view other) { return name == other; }) &&
                   std::ranges::any_of(kWaysOut,
                                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
        });
        return found == widgets.rend() ? nullptr : *found;
    }

    /// Closes, returns and logs in as a person would, and fails unless the lobby is reached in time.
    void GoHome() {
        const int limit = static_cast<int>(kWayBack.count()) * kFramesPerSecond;
        for (int frames = 0; frames < limit && !IsHome();) {
            if (engine::director().isQuitRequested()) return Restart();
            const int way = Below(4);
            if (engine::Widget* out = way < 2 ? WayOut() : nullptr) {
                Tap(out);
            } else if (way == 2) {
                // Many boards close at a tap beside them.
                Tap(Vec2(2, engine::visibleSize().height / 2));
            } else if (Controller().GetSceneType() == SceneType::kLogin) {
                // From the login scene the way back is logging in, over the board of a first login if need be.
                if (auto* login = Find<engine::Widget>("ClientLoginBtn")) Tap(login);
                if (auto* sure = Find<engine::Widget>("SureBtn")) Tap(sure);
            } else {
                PressBack();
            }
            Step(kFramesPerSecond);
            frames += kFramesPerSecond + 1;
        }
        if (!IsHome())
            FAIL() << "the lobby was not reached again in " << Where() << "\n\nOn the screen:\n" << DescribeScreen();
    }

    /// A picture that a wild path finds missing is no crash and no trap, so it is told, with the events that led to
    /// it, and not failed on: the scenarios of each screen hold the client to its pictures.
    void TellMisses() {
        for (const engine::Miss& miss : UnexpectedMisses()) {
            std::cerr << "A picture was missed: " << miss.name << " in " << Where() << '\n';
            AllowMiss(miss.name);
        }
    }

    template <typename T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(Scenario::Find(path));
    }

    std::mt19937 m_random;
    std::deque<std::string> m_events;
    int m_burst = 0;
};

TEST_F(Monkey, NoEventCrashesAndTheLobbyIsAlwaysWithinReach) {
    const int events = FromEnvironment("LANDLORD_MONKEY_EVENTS", kShortRun);
    Server().GetLobby().newAccount.coins = 20'000;
    LogIn();
    for (int done = 0; done < events; ++m_burst) {
        for (int event = 0; event < kBurst && done < events; ++event, ++done) {
            if (engine::director().isQuitRequested()) Restart();
            Act();
            TellMisses();
        }
        GoHome();
        TellMisses();
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
}  // namespace support
