// landlord-standin: the stand-in server as a process of its own.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "standin/program/Listener.h"

namespace {

/// scripts/run.sh tries another port on this status.
constexpr int kPortTaken = 2;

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
    CLI11_PARSE(app, argc, argv);
    options.httpPort = options.port;
    options.pictureFolder = FindPictureFolder();

    standin::Listener listener(options);
    if (!listener.InitServer()) {
        std::cerr << "landlord-standin: cannot listen on port " << options.port << '\n';
        return kPortTaken;
    }
    std::cout << "Stand-in server on " << options.host << ':' << options.port << ", seed " << options.seed
              << ". The SMS code is " << standin::kSmsCode << '.' << std::endl;
    listener.Serve();
}
