// The double back-key sweep: on the last frame of each entry whose topmost declared popup is open, the back key is
// pressed twice, a few frames apart, as a quick finger does. The topmost popup closes (or declines, as declared), the
// others stay open, and the screen hears nothing; between the presses, a tap on each of the closing popup's buttons
// reaches nothing, neither that button nor what the popup uncovers. Each entry is tried one frame apart; the first
// entry of each popup is tried two and five frames apart too, each in a process of its own, since the presses close
// what they are tried on.
#include "gallery/BackKeys.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>

#include "app/VantaMain.h"
#include "app/platform/NativeEvents.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "gallery/Forked.h"
#include "gallery/Gallery.h"
#include "support/TouchWatch.h"

namespace gallery {
namespace {

using engine::Node;

/// Long enough for a popup to close, and for a screen that heard the key to start leaving.
constexpr Seconds kAftermath = 1s;
constexpr int kFirstSpacing = 1;
constexpr std::array kFurtherSpacings{2, 5};
/// The longest name that a process reports back.
constexpr std::size_t kNameSize = 120;

/// The declared popups that are shown and take the back key, at any depth.
std::set<const Node*> OpenPopups() {
    std::set<const Node*> open;
    engine::director().getRunningScene()->forEachVisible([&](Node& node) {
        const auto* popup = dynamic_cast<const CPopuLayer*>(&node);
        const Stacking* how = popup ? FindStacking(popup->getName()) : nullptr;
        if (how && how->back != OnBack::kPasses) open.insert(popup);
    });
    return open;
}

std::string NameOf(const Node* node) {
    return node->getName().empty() ? std::string("?") : node->getName();
}

/// Presses the back key twice and tells what went wrong, if anything.
std::vector<std::string> PressTwice(Scenario& game, int framesApart, CPopuLayer& top) {
    CLandVantaMain& controller = *CLandVantaMain::instance();
    const SceneType scene = controller.GetSceneType();
    const NextScene next = controller.m_nextSceneType;
    const std::set<const Node*> before = OpenPopups();
    const Stacking& how = *FindStacking(top.getName());
    const bool closes = how.back == OnBack::kClose && !top.MustBeAnswered();
    const engine::Ref<Node> keep(&top);

    // Where its buttons stand, as a finger finds them.
    std::vector<std::pair<std::string, engine::Vec2>> buttons;
    top.forEachVisible([&](Node& node) {
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        if (button && button->isTouchEnabled()) buttons.emplace_back(PathOf(button), Scenario::CenterOf(button));
    });

    std::vector<std::string> faults;
    const std::string name = NameOf(&top) + ", " + std::to_string(framesApart) + " frames apart: ";
    native::OnBackKey(native::kBackKeyCode);
    game.Step(framesApart);
    if (closes) {
        for (const auto& [button, point] : buttons) {
            TouchWatch anything;
            anything.WatchEverything();
            engine::input().tap(point);
            for (const std::string& reached : anything.Reached()) {
                faults.push_back(name + "a tap on " + button + " after the key reached " + reached);
            }
        }
    }
    game.PressBack();
    game.Wait(kAftermath);

    if (controller.GetSceneType() != scene || controller.m_nextSceneType != next) {
        faults.push_back(name + "the screen heard the key");
    }
    const std::set<const Node*> after = OpenPopups();
    if (closes == after.contains(&top)) faults.push_back(name + (closes ? "it stayed open" : "it closed"));
    for (const Node* popup : before) {
        if (popup != &top && !after.contains(popup)) faults.push_back(name + NameOf(popup) + " beneath it closed too");
    }
    for (const Node* popup : after) {
        const Stacking* opened = FindStacking(popup->getName());
        if (!before.contains(popup) && !opened->opensByItself) faults.push_back(name + NameOf(popup) + " opened");
    }
    return faults;
}

struct Job {
    std::string entry;
    int framesApart = kFirstSpacing;
};

/// Plays the entry and presses the key twice; writes to `report` the name of the popup that it was tried on.
int TryEntry(const Job& job, const Device& device, int report) {
    Scenario game;
    if (!PlayEntry(game, job.entry, device, "popup was")) return EXIT_SUCCESS;
    CPopuLayer* top = TopOfLadder();
    if (!top) return EXIT_SUCCESS;

    std::array<char, kNameSize> name{};
    top->getName().copy(name.data(), name.size() - 1);
    if (::write(report, name.data(), name.size()) != static_cast<ssize_t>(name.size())) return EXIT_FAILURE;

    bool clean = true;
    try {
        for (const std::string& fault : PressTwice(game, job.framesApart, *top)) {
            std::cerr << job.entry << ": " << fault << '\n';
            clean = false;
        }
    } catch (const std::exception& error) {
        std::cerr << job.entry << ": " << error.what() << '\n';
        clean = false;
    }
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

bool SweepBackKeys(const std::vector<std::string>& names, const Device& device, unsigned jobs) {
    std::deque<Job> waiting;
    for (const std::string& name : names) waiting.push_back({name});
    std::set<std::string> failed;
    std::set<std::string> popupsTried;
    const std::size_t launches = RunForked(
        waiting, jobs, [&device](const Job& job, int report) { return TryEntry(job, device, report); },
        [&](const Job& job, int status, int report) {
            std::array<char, kNameSize> name{};
            const bool tried = ::read(report, name.data(), name.size()) == static_cast<ssize_t>(name.size());
            if (tried && job.framesApart == kFirstSpacing && popupsTried.insert(name.data()).second) {
                for (const int framesApart : kFurtherSpacings) waiting.push_front({job.entry, framesApart});
            }
            if (status != 0) {
                failed.insert(job.entry);
                SayFailed(job.entry + " (" + std::to_string(job.framesApart) + " frames apart)", status);
            }
        });
    std::cout << names.size() - failed.size() << " of " << names.size() << " entries took two quick back keys as one, "
              << popupsTried.size() << " popups in " << launches << " launches\n";
    return failed.empty();
}

}  // namespace gallery
