// landlord-standin: the stand-in server as a process of its own.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Server.h"
#include "standin/program/Listener.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kUnusableDatabase = 3;
/// scripts/play.sh tries another port on this status.
constexpr int kPortTaken = 4;

/// The game's own data folder, where the stand-in keeps its database beside the game's settings.
std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "landlord";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "landlord";
}

/// The pictures that the stand-in serves lie beside it in a build, and in ../share/landlord once installed.
std::filesystem::path FindPictureFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& folder : {programDir, programDir.parent_path() / "share" / "landlord"}) {
        if (fs::is_directory(folder / "res_land" / "StandIn", error)) return folder / "res_land" / "StandIn";
    }
    return standin::DefaultPictureFolder();
}

/// A mistake in the options, in words that name the option and its rule.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename Number>
Number WholeNumber(const std::string& option, const std::string& text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [rest, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || rest != end || value < lowest || value > highest) {
        throw UsageError(option + " takes a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest));
    }
    return value;
}

struct CommandLine {
    std::string newVersion;
    std::filesystem::path dataDir = DefaultDataDir();
    bool reset = false;
};

/// The parser finds the mistakes; what the player reads is said here.
UsageError Explain(const std::vector<std::string>& arguments, const std::vector<std::string>& takingValues) {
    for (const std::string& option : takingValues) {
        if (!arguments.empty() && arguments.back() == option) return UsageError(option + " needs a value");
    }
    return UsageError("cannot read the options as they are given");
}

/// Fills `options`; throws `UsageError`, or gives false once the help has been asked for and shown.
bool ParseCommandLine(int argc, char** argv, standin::Options& options, CommandLine& line) {
    CLI::App app("A game server for one machine, at which the client plays against robots.", "landlord-standin");
    app.set_help_flag("-h,--help", "Shows these options");
    app.allow_extras();
    std::string port;
    std::string seed;
    app.add_option("--port", port, "The port on 127.0.0.1, from 1 to 65535 (default: 20201)")->type_name("PORT");
    app.add_option("--seed", seed, "Makes the deals the same on every run, from 0 to 4294967295")->type_name("N");
    app.add_flag("--wild", options.wild, "Every hand has a wild face");
    app.add_option("--new-version", line.newVersion, "Announces a newer client to the lobby; forced leaves no way past")
        ->type_name("optional|forced");
    app.add_option("--data-dir", line.dataDir, "Where the accounts are kept (default: $XDG_DATA_HOME/landlord)")
        ->type_name("DIR");
    app.add_flag("--reset", line.reset, "Forgets every account and starts afresh");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return false;
    } catch (const CLI::ParseError&) {
        throw Explain(std::vector<std::string>(argv + 1, argv + argc),
                      {"--port", "--seed", "--new-version", "--data-dir"});
    }
    if (const auto surplus = app.remaining(); !surplus.empty()) throw UsageError("unknown option " + surplus.front());
    if (app.count("--port")) options.port = WholeNumber<std::uint16_t>("--port", port, 1, 65535);
    if (app.count("--seed")) options.seed = WholeNumber<std::uint32_t>("--seed", seed, 0, UINT32_MAX);
    if (app.count("--new-version") && line.newVersion != "optional" && line.newVersion != "forced") {
        throw UsageError("--new-version takes optional or forced");
    }
    return true;
}

/// Counts the play time of whoever is still connected, lets go of the connections and of the workers, whose hash
/// in the making is dropped with its request, and leaves the store whole in its one file. A signal that comes
/// meanwhile only leaves its note. Gives the status: 0 for SIGTERM, 1 for SIGINT, as the network library ends.
int Stop(std::optional<standin::Listener>& listener, std::shared_ptr<standin::Store>& store) {
    listener->Stop();
    listener.reset();
    try {
        store->Close();
    } catch (const standin::StoreError& error) {
        std::cerr << "landlord-standin: " << error.what() << '\n';
        return kUnusableDatabase;
    }
    return net::ShutdownSignal() == SIGINT ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // A picture's body, of up to 10 MB, goes back to the system as soon as it is kept, and is not held in the heap for
    // the next, as the allocator would once it had seen a few that large.
    constexpr int kAllocatedApart = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kAllocatedApart);
    standin::Options options{.seed = std::random_device()(), .keepLog = false};
    CommandLine line;
    try {
        if (!ParseCommandLine(argc, argv, options, line)) return EXIT_SUCCESS;
    } catch (const UsageError& mistake) {
        std::cerr << "landlord-standin: " << mistake.what() << "\nTry landlord-standin --help for its options.\n";
        return kUsageError;
    }
    const std::string& newVersion = line.newVersion;
    const std::filesystem::path& dataDir = line.dataDir;
    const bool reset = line.reset;
    options.httpPort = options.port;
    options.pictureFolder = FindPictureFolder();

    const std::filesystem::path database = dataDir / standin::Store::kFileName;
    // A stop asked for at any time, during the start too, ends the same way: once the start is done, whatever it
    // was doing, with every change kept in the one file.
    net::KeepShutdownSignals();
    // The server reads the accounts as it starts, so whatever stops it reading ends here in the same one line.
    std::optional<standin::Listener> listener;
    try {
        std::filesystem::create_directories(dataDir);
        // The port opens only once every account can log in as before: an earlier stand-in's passwords are hashed
        // first, on every core, with a line at each tenth.
        options.store = standin::Store::Open(
            database, [](const std::string& line) { std::cerr << "landlord-standin: " << line << std::endl; });
        if (reset) options.store->Clear();
        listener.emplace(options);
    } catch (const std::exception& error) {
        std::cerr << "landlord-standin: " << error.what() << '\n';
        return kUnusableDatabase;
    }

    if (net::ShutdownSignal() == 0) {
        if (!newVersion.empty()) listener->GetLobby().newVersion = standin::NewVersion::Sample(newVersion == "forced");
        if (!listener->InitServer()) {
            std::cerr << "landlord-standin: cannot listen on port " << options.port << '\n';
            return kPortTaken;
        }
        std::cout << "Stand-in server on " << options.host << ':' << options.port << ", seed " << options.seed
                  << ", accounts in " << database.string() << ". Text messages with codes show here." << std::endl;
        listener->Serve();
    }
    return Stop(listener, options.store);
}
