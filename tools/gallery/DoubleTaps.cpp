// The double-tap sweep: on the last frame of each entry, every visible button is tapped twice within one frame. No
// request may then go out twice, and no touch may reach a node beneath the topmost popup, nor a button of a popup
// that the first tap opened. A button whose first tap opens a popup is then tapped twice 1 to 6 frames apart, as a
// finger does, at its middle and at each point of it where a button of that popup will stand: once for each popup
// and each of its buttons in a process, so that a list of packs that all open the chooser costs little. A button whose
// taps make its popup go, at once or when an answer comes, is tapped again at its middle on each of the six frames
// that follow, from the frame on which the popup goes: none of those taps may reach anything, neither the popup's own
// buttons nor what it uncovers. What the taps open is closed again; a button whose taps close or switch the screen
// leaves the rest of its entry to a fresh process, which plays the entry again.
#include "gallery/DoubleTaps.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <set>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "foundation/PopuLayer.h"
#include "gallery/Forked.h"
#include "gallery/Gallery.h"
#include "support/TouchWatch.h"

namespace gallery {
namespace {

using engine::Node;

/// In real time; only an entry that hangs gets there.
/// What follows a double tap before it is judged: long enough for a popup to open or close, and for a purchase to
/// be reported.
constexpr Seconds kAftermath = 1s;
/// The same after the taps some frames apart, which only look for a touch on what the first tap opened.
constexpr Seconds kShortAftermath = 0.1s;
/// How far apart a finger's two taps come, in frames: 33 to 200 ms.
constexpr int kMostFramesApart = 6;

/// The buttons that a player could try, in drawing order.
std::vector<engine::Ref<Node>> VisibleButtons() {
    std::vector<engine::Ref<Node>> buttons;
    const engine::Rect screen(engine::Vec2(), engine::visibleSize());
    engine::director().getRunningScene()->forEachVisible([&](Node& node) {
        auto* button = dynamic_cast<engine::Button*>(&node);
        if (button && button->isTouchEnabled() && screen.contains(Scenario::CenterOf(button))) {
            buttons.emplace_back(button);
        }
    });
    return buttons;
}

/// Whether one of the popup's own buttons lies at the button's middle: a tap there is that one's, tried on its own.
bool IsCoveredWithin(const Node* popup, const Node* button) {
    if (!popup || IsUnder(button, popup)) return false;
    const engine::Vec2 point = Scenario::CenterOf(button);
    return std::ranges::any_of(VisibleButtons(), [&](const engine::Ref<Node>& other) {
        return IsUnder(other.get(), popup) && other->getWorldBoundingBox().contains(point);
    });
}

/// The popup that lies over everything else and keeps touches from what lies beneath; null over a bare screen.
const Node* TopmostPopup() {
    const Node* topmost = nullptr;
    for (const Node* child : engine::director().getRunningScene()->getChildren()) {
        if (!child->isShown() || !dynamic_cast<const CPopuLayer*>(child) || IsTouchShield(child)) continue;
        const auto& listeners = child->getTouchListeners();
        if (std::ranges::any_of(listeners,
                                [](const auto& listener) { return listener->enabled && listener->swallows; }))
            topmost = child;  // The children are in drawing order.
    }
    return topmost;
}

/// Watches every node beneath the popup but the shields, which take touches only to keep them from everything.
void WatchBeneath(TouchWatch& watch, const Node* popup) {
    if (!popup) return;
    const void* dimming = popup->getUserData();
    engine::director().getRunningScene()->forEachVisible([&](Node& node) {
        if (!IsUnder(&node, popup) && &node != dimming && !IsTouchShield(&node)) watch.Watch(node);
    });
}

/// The screens and the popups, at any depth, that are shown. What a tap opens is closed again; a tap that closes or
/// switches them leaves the next buttons to a fresh process, so that an entry costs few launches.
std::vector<const Node*> Outline() {
    std::vector<const Node*> shown;
    Node* scene = engine::director().getRunningScene();
    scene->forEachVisible([&](Node& node) {
        if (IsTouchShield(&node)) return;
        if (node.getParent() == scene || dynamic_cast<const CPopuLayer*>(&node)) shown.push_back(&node);
    });
    return shown;
}

/// The popups that have opened since the outline was taken.
std::vector<Node*> OpenedSince(const std::vector<const Node*>& outline) {
    std::vector<Node*> opened;
    for (const Node* shown : Outline()) {
        if (dynamic_cast<const CPopuLayer*>(shown) && std::ranges::find(outline, shown) == outline.end())
            opened.push_back(const_cast<Node*>(shown));
    }
    return opened;
}

/// The buttons of the popup that a player could try.
std::vector<Node*> ButtonsOf(Node* popup) {
    std::vector<Node*> buttons;
    popup->forEachVisible([&](Node& node) {
        auto* button = dynamic_cast<engine::Button*>(&node);
        if (button && button->isTouchEnabled()) buttons.push_back(button);
    });
    return buttons;
}

/// Closes the popups that the taps opened, and tells whether the screen is then as it was.
bool Restore(Scenario& game, const std::vector<const Node*>& outline) {
    std::vector<engine::Ref<Node>> opened;
    for (const Node* shown : Outline()) {
        const bool isPopup = dynamic_cast<const CPopuLayer*>(shown) != nullptr;
        if (isPopup && std::ranges::find(outline, shown) == outline.end())
            opened.emplace_back(const_cast<Node*>(shown));
    }
    for (const engine::Ref<Node>& node : opened) node->removeFromParent();
    game.Step();
    // What has gone holds the touches for a moment, which would keep the next taps from anything.
    game.WaitUntil([] { return !AreTouchesHeld(); }, "the touches to be let go");
    return Outline() == outline;
}

std::size_t RequestCount(Scenario& game) {
    return game.Requests().size();
}

/// Two taps on a button.
struct Tapping {
    engine::Vec2 point;
    int framesApart = 0;
};

struct Outcome {
    std::vector<std::string> faults;
    bool changed = false;  ///< The screen is not as it was.
    bool opened = false;   ///< The taps opened a popup.
    bool went = false;     ///< The taps made the popup that holds the button go.
    /// Where, within the button, buttons of the popups that the taps opened stand, by those buttons' paths; first
    /// the button's middle, by the path of the popup.
    std::vector<std::pair<std::string, engine::Vec2>> landings;
};

/// Once the popup that holds the button goes, at once or when an answer comes, taps the point again on each frame up
/// to `kMostFramesApart` after the first tap: as the second tap of a double tap, each must reach nothing, neither the
/// popup's own buttons nor what it uncovers. Tells whether the popup went.
bool TapAfterGoing(Scenario& game, Node& button, engine::Vec2 point, const std::string& name,
                   std::vector<std::string>& faults) {
    const engine::Ref<Node> holder(PopupHolding(&button));
    if (!holder) return false;
    const std::string holderName = PathOf(holder.get());
    bool went = false;
    for (int frame = 1; frame <= kMostFramesApart; ++frame) {
        game.Step();
        if (holder->isRunning() && !IsClosing(holder.get())) continue;
        went = true;
        TouchWatch anything;
        anything.WatchEverything();
        engine::input().tap(point);
        for (const std::string& reached : anything.Reached()) {
            faults.push_back(name + ": a tap " + std::to_string(frame) + " frames after the first reached " + reached +
                             ", though " + holderName + " had gone");
        }
        if (!anything.Reached().empty()) break;
    }
    return went;
}

/// Taps the button twice and tells what went wrong, if anything.
Outcome DoubleTap(Scenario& game, Node* button, const Tapping& tapping) {
    Outcome outcome;
    std::string name = PathOf(button);
    if (tapping.framesApart > 0) {
        name += " (" + std::to_string(tapping.framesApart) + " frames apart at " +
                std::to_string(static_cast<int>(tapping.point.x)) + ", " +
                std::to_string(static_cast<int>(tapping.point.y)) + ")";
    }
    const std::size_t sentBefore = RequestCount(game);
    const auto outline = Outline();
    {
        const Node* popup = TopmostPopup();
        const std::string popupName = PathOf(popup);
        TouchWatch beneath;
        WatchBeneath(beneath, popup);
        engine::input().tap(tapping.point);
        if (tapping.framesApart > 0) game.Step(tapping.framesApart);
        TouchWatch onOpened(/*takenOnly=*/true);
        for (Node* opened : OpenedSince(outline)) {
            for (Node* own : ButtonsOf(opened)) onOpened.Watch(*own);
        }
        engine::input().tap(tapping.point);
        for (const std::string& reached : beneath.Reached()) {
            outcome.faults.push_back(name + ": a touch reached " + reached + " beneath " + popupName);
        }
        for (const std::string& reached : onOpened.Reached()) {
            outcome.faults.push_back(name + ": the second tap reached " + reached + ", which the first one opened");
        }
    }
    if (tapping.framesApart == 0) outcome.went = TapAfterGoing(game, *button, tapping.point, name, outcome.faults);
    game.Wait(tapping.framesApart > 0 ? kShortAftermath : kAftermath);

    const std::vector<Request> sent = game.Requests();
    std::map<Request, int> counts;
    for (auto request = sent.begin() + static_cast<std::ptrdiff_t>(sentBefore); request != sent.end(); ++request)
        ++counts[*request];
    for (const auto& [request, count] : counts) {
        if (count > 1) {
            outcome.faults.push_back(name + ": request " + std::to_string(static_cast<int>(request)) + " went out " +
                                     std::to_string(count) + " times");
        }
    }
    const engine::Rect pressed = button->getWorldBoundingBox();
    for (Node* opened : OpenedSince(outline)) {
        if (!outcome.opened) outcome.landings.emplace_back(PathOf(opened), tapping.point);
        outcome.opened = true;
        for (const Node* own : ButtonsOf(opened)) {
            const engine::Rect place = own->getWorldBoundingBox();
            if (place.intersects(pressed))
                outcome.landings.emplace_back(PathOf(own), place.intersection(pressed).center());
        }
    }
    outcome.changed = !Restore(game, outline);
    return outcome;
}

/// Where a process goes on with an entry.
struct Job {
    std::string entry;
    std::size_t first = 0;  ///< The button, in drawing order.
    /// Whether a button beneath the topmost popup has closed it. All such taps go to the popup, which then has
    /// shown what it does with them: the others are left out, each of which would cost a launch.
    bool closedFromBeneath = false;
};

/// What a process reports back as it ends.
struct Report {
    std::size_t next = 0;  ///< The button at which a fresh process goes on with the entry; 0 for none.
    std::size_t closedFromBeneath = 0;
    std::size_t buttons = 0;  ///< The buttons it tapped.
    std::size_t went = 0;     ///< Of those, the ones whose taps made their popup go.
};

/// Plays the entry and taps its buttons from the job's first; tells in `report` what it did, and the job that is to
/// go on, if any.
int TapButtonsFrom(const Job& job, const Device& device, Report& report) {
    Scenario game;
    if (!PlayEntry(game, job.entry, device, "buttons were")) return EXIT_SUCCESS;

    bool clean = true;
    // The popups, and the buttons of them, on which taps some frames apart have landed. The packs of the store each
    // open the one chooser, and each of its ways to pay needs to be landed on only once.
    std::set<std::string> landed;
    const std::vector<engine::Ref<Node>> buttons = VisibleButtons();
    for (std::size_t index = job.first; index < buttons.size(); ++index) {
        Node* button = buttons[index].get();
        const Node* popup = TopmostPopup();
        const bool beneath = popup && !IsUnder(button, popup);
        if (!button->isRunning() || !button->isShown() || (beneath && job.closedFromBeneath) ||
            IsCoveredWithin(popup, button)) {
            continue;
        }
        bool changed = false;
        ++report.buttons;
        try {
            Outcome first = DoubleTap(game, button, {Scenario::CenterOf(button)});
            if (first.went) ++report.went;
            std::vector<Tapping> further;
            if (first.opened && !first.changed) {
                for (const auto& [target, point] : first.landings) {
                    if (!landed.insert(target).second) continue;
                    for (int framesApart = 1; framesApart <= kMostFramesApart; ++framesApart) {
                        further.push_back({point, framesApart});
                    }
                }
            }
            changed = first.changed;
            std::vector<std::string> faults = std::move(first.faults);
            for (auto tapping = further.begin(); tapping != further.end() && !changed; ++tapping) {
                Outcome outcome = DoubleTap(game, button, *tapping);
                faults.insert(faults.end(), outcome.faults.begin(), outcome.faults.end());
                changed = outcome.changed;
            }
            for (const std::string& fault : faults) {
                std::cerr << job.entry << ": " << fault << '\n';
                clean = false;
            }
        } catch (const std::exception& error) {
            std::cerr << job.entry << ": " << PathOf(button) << ": " << error.what() << '\n';
            clean = false;
            changed = true;
        }
        if (changed && index + 1 < buttons.size()) {
            report.next = index + 1;
            report.closedFromBeneath = job.closedFromBeneath || beneath ? 1 : 0;
            break;
        }
    }
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// As `TapButtonsFrom`, writing its report to the pipe `report`.
int SweepFrom(const Job& job, const Device& device, int report) {
    Report said;
    const int status = TapButtonsFrom(job, device, said);
    return ::write(report, &said, sizeof said) == sizeof said ? status : EXIT_FAILURE;
}

}  // namespace

bool SweepDoubleTaps(const std::vector<std::string>& names, const Device& device, unsigned jobs) {
    std::deque<Job> waiting;
    for (const std::string& name : names) waiting.push_back({name});
    std::set<std::string> failed;
    std::size_t buttons = 0;
    std::size_t went = 0;
    const std::size_t launches = RunForked(
        waiting, jobs, [&device](const Job& job, int report) { return SweepFrom(job, device, report); },
        [&](const Job& job, int status, int report) {
            Report said;
            if (::read(report, &said, sizeof said) == sizeof said) {
                buttons += said.buttons;
                went += said.went;
                if (said.next != 0) waiting.push_front({job.entry, said.next, said.closedFromBeneath != 0});
            }
            if (status != 0) {
                failed.insert(job.entry);
                SayFailed(job.entry, status);
            }
        });
    std::cout << names.size() - failed.size() << " of " << names.size()
              << " entries took every double tap once: " << buttons << " buttons, " << went
              << " of which made their popup go, in " << launches << " launches\n";
    return failed.empty();
}

}  // namespace gallery
