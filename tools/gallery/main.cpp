// landlord-gallery: a picture of every screen, popup and table phase, filled with sample data.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <regex>
#include <thread>

#include "desktop/CommandLine.h"
#include "desktop/EventLoop.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "gallery/BackKeys.h"
#include "gallery/Crowding.h"
#include "gallery/DoubleTaps.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

/// In real time; only an entry that hangs gets there.
constexpr unsigned kEntryTimeoutSeconds = 240;

struct Options {
    std::filesystem::path outFolder;
    std::string only;
    std::string show;
    bool list = false;
    bool doubleTaps = false;
    bool backKeys = false;
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into 1,
    // and a 16 into 4.
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
    Device device;
};

// The pattern may match anywhere in a name, so "menu" takes each name that contains it, and an
// empty pattern takes them all. A malformed one throws std::regex_error, which main reports.
std::vector<std::string> SelectEntries(const std::string& pattern) {
    const std::regex wanted(pattern);
    std::vector<std::string> names;
    for (const auto& entry : Entries()) {
        if (std::regex_search(entry.first, wanted)) names.push_back(entry.first);
    }
    return names;
}

/// Plays the entry, hands the scenario to `finish`, and tells what went wrong, if anything.
bool Play(const std::string& name, const Device& device, const std::function<void(Scenario&)>& finish) {
    Scenario game;
    // The device is set before the entry runs, as the entry may launch the client with its first
    // step.
    game.GetDevice() = device;
    bool succeeded = true;
    try {
        Entries().at(name)(game);
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        succeeded = false;
    }
    // The screen on which an entry gave up is worth seeing too.
    if (game.IsLaunched()) finish(game);

    // The checks run even after an entry has thrown, and none of them ends the function, so one
    // run reports all that they find.
    for (const engine::Miss& miss : game.UnexpectedMisses()) {
        std::cerr << name << ": missing " << miss << '\n';
        succeeded = false;
    }
    for (const std::string& part : PartsLostToTheShape()) {
        std::cerr << name << ": lost to the screen's shape: " << part << '\n';
        succeeded = false;
    }
    for (const std::string& fault : TextsOutOfPlace(game)) {
        std::cerr << name << ": " << fault << '\n';
        succeeded = false;
    }
    for (const std::string& text : game.TextsOutOfScript()) {
        std::cerr << name << ": not in the reader's script: " << text << '\n';
        succeeded = false;
    }
    return succeeded;
}

/// The client's state is process-wide, so each entry gets a process to itself.
pid_t StartEntry(const std::string& name, const Options& options) {
    // Text still in the buffer would be copied into the child by the fork and printed a second
    // time when the child exits.
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;

    ::alarm(kEntryTimeoutSeconds);
    // Play calls this outside its try block. An exception from it unwinds to main, which still
    // ends the child with a failure status.
    const auto save = [&](Scenario& game) { game.Screenshot(options.outFolder / (name + ".png")); };
    // The child must end here. If it returned, it would carry on with the parent's loop in
    // WritePictures and start entries itself.
    std::exit(Play(name, options.device, save) ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Waits for one of the running entries, reports on it, and tells whether it succeeded.
bool FinishEntry(std::map<pid_t, std::string>& running) {
    int status = 0;
    // Takes whichever child ends first, so the order of the reports can differ from the order of
    // the names. Every child of this process must be in the map.
    const pid_t child = ::wait(&status);
    if (child < 0) throw std::system_error(errno, std::generic_category(), "wait");

    // The status is 0 only for a normal exit with code 0. An entry stopped by its alarm counts as
    // failed, with the signal's name after it.
    std::cout << (status == 0 ? "ok      " : "FAILED  ") << running[child];
    if (WIFSIGNALED(status)) std::cout << " (" << ::strsignal(WTERMSIG(status)) << ')';
    std::cout << std::endl;
    running.erase(child);
    return status == 0;
}

bool WritePictures(const std::vector<std::string>& names, const Options& options) {
    std::map<pid_t, std::string> running;
    std::size_t succeeded = 0;
    // Starts entries while there is a free place, and otherwise waits for one to end. With 4 jobs
    // and 6 names, four start, and the fifth starts once one of them is done. The loop goes on
    // after the last start until the map is empty, so that no child is left unreported. At least
    // one job is needed, or it would wait with no child to wait for.
    for (auto next = names.begin(); next != names.end() || !running.empty();) {
        if (next != names.end() && running.size() < options.jobs) {
            running[StartEntry(*next, options)] = *next;
            ++next;
        } else if (FinishEntry(running)) {
            ++succeeded;
        }
    }
    std::cout << succeeded << " of " << names.size() << " entries succeeded; see " << options.outFolder.string()
              << '\n';
    return succeeded == names.size();
}

/// Lets a person take over, with the scenario's clock following the real one.
void RunInWindow(Scenario& game) {
    constexpr auto kFrame = std::chrono::microseconds(1s) / Scenario::kFramesPerSecond;
    desktop::EventLoop events({.onBackKey = [&game] { game.PressBack(); }});
    while (!engine::director().isQuitRequested()) {
        // Taken before the frame's work, so the sleep covers only what is left of the frame. After
        // a slow frame sleep_until returns at once, and the lost time is not made up.
        const auto nextFrame = std::chrono::steady_clock::now() + kFrame;
        events.HandleEvents();
        game.Step();
        engine::director().draw();
        engine::view().present();
        std::this_thread::sleep_until(nextFrame);
    }
}

// Plays in this process, with no fork and no alarm, so a person can stay as long as they like. The
// variables must be set before Play creates the scenario; the last argument keeps any value the
// user has already given them.
bool Show(const std::string& name, const Device& device) {
    // Named but empty, the drivers are the machine's own and not the scenario's invisible ones.
    ::setenv("SDL_VIDEODRIVER", "", false);
    ::setenv("SDL_AUDIODRIVER", "", false);
    return Play(name, device, RunInWindow);
}

// Showing comes first and needs an exact name, so the pattern is ignored there. The other actions
// share the selected names, and selecting none is an error rather than an empty success.
bool Run(const Options& options) {
    if (!options.show.empty()) {
        if (!Entries().contains(options.show)) throw std::invalid_argument("no entry is named " + options.show);
        return Show(options.show, options.device);
    }
    const std::vector<std::string> names = SelectEntries(options.only);
    if (names.empty()) throw std::invalid_argument("no entry matches " + options.only);
    if (options.doubleTaps) return SweepDoubleTaps(names, options.device, options.jobs);
    if (options.backKeys) return SweepBackKeys(names, options.device, options.jobs);
    // Describe lets exactly one action through, so whatever is not a listing by now is a request
    // for pictures.
    if (!options.list) return WritePictures(names, options);
    for (const std::string& name : names) std::cout << name << '\n';
    return true;
}

void Describe(CLI::App& app, Options& options) {
    // Exactly one option of this group must be given. Run relies on this and does not check for
    // two actions at once.
    auto* action = app.add_option_group("What to do")->require_option(1);
    action->add_option("--out", options.outFolder, "Write a PNG of each entry into this folder")->type_name("DIR");
    action->add_option("--show", options.show, "Open one entry in a window, to play on from there")->type_name("NAME");
    action->add_flag("--list", options.list, "Print the entries' names");
    action->add_flag("--double-taps", options.doubleTaps,
                     "Tap every button of each entry twice, up to six frames apart, and check that it acts once");
    action->add_flag("--back-keys", options.backKeys,
                     "Press the back key twice, a few frames apart, on each entry's topmost popup, and check that "
                     "one popup closes and the screen stays");

    app.add_option("--only", options.only, "Take the entries whose name matches this regular expression")
        ->type_name("PATTERN");
    // Rules out zero, with which WritePictures could never start an entry.
    app.add_option("--jobs", options.jobs, "How many entries run at once")->check(CLI::PositiveNumber);
    app.add_option("--locale", options.device.locale, "The device's locale")->capture_default_str();
    // Refers to the caller's options, as the bindings above do, so these must outlive the parsing.
    // main keeps them beside the app.
    const auto setSize = [&options](const std::string& text) { options.device.size = desktop::ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The screen's size (default: 1280x720)")->type_name("WxH");
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    CLI::App app("Shows every screen of the game, filled with sample data.", "landlord-gallery");
    gallery::Options options;
    gallery::Describe(app, options);
    // Returns from main by itself when the arguments are wrong or only help was asked for, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        // Succeeds only if every selected entry did, so that a script can rely on the exit status.
        return gallery::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "landlord-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
