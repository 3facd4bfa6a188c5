// landlord-standin: the stand-in server as a process of its own.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "standin/program/Listener.h"

namespace {

/// scripts/run.sh tries another port on this status.
constexpr int kPortTaken = 2;
constexpr int kUnusableDatabase = 3;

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

}  // namespace

int main(int argc, char** argv) {
    standin::Options options{.seed = std::random_device()(), .keepLog = false};
    CLI::App app("A game server for one machine, at which the client plays against robots.", "landlord-standin");
    app.add_option("--port", options.port, "The port on 127.0.0.1")->check(CLI::Range(1, 65535))->capture_default_str();
    app.add_option("--seed", options.seed, "Makes the deals the same on every run");
    app.add_flag("--wild", options.wild, "Every hand has a wild face");
    std::string newVersion;
    app.add_option("--new-version", newVersion, "Announces a newer client to the lobby")
        ->check(CLI::IsMember({"optional", "forced"}));
    std::filesystem::path dataDir = DefaultDataDir();
    app.add_option("--data-dir", dataDir, "Where the accounts are kept (default: $XDG_DATA_HOME/landlord)");
    bool reset = false;
    app.add_flag("--reset", reset, "Forgets every account and starts afresh");
    CLI11_PARSE(app, argc, argv);
    options.httpPort = options.port;
    options.pictureFolder = FindPictureFolder();

    const std::filesystem::path database = dataDir / standin::Store::kFileName;
    // The server reads the accounts as it starts, so whatever stops it reading ends here in the same one line.
    std::optional<standin::Listener> listener;
    try {
        std::filesystem::create_directories(dataDir);
        options.store = standin::Store::Open(database);
        if (reset) options.store->Clear();
        listener.emplace(options);
    } catch (const std::exception& error) {
        std::cerr << "landlord-standin: " << error.what() << '\n';
        return kUnusableDatabase;
    }

    if (!newVersion.empty()) listener->GetLobby().newVersion = standin::NewVersion::Sample(newVersion == "forced");
    if (!listener->InitServer()) {
        std::cerr << "landlord-standin: cannot listen on port " << options.port << '\n';
        return kPortTaken;
    }
    std::cout << "Stand-in server on " << options.host << ':' << options.port << ", seed " << options.seed
              << ", accounts in " << database.string() << ". Text messages with codes show here." << std::endl;
    listener->Serve();
}
