// The game, as a desktop program.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/platform/NativeEvents.h"
#include "desktop/CommandLine.h"
#include "desktop/Device.h"
#include "desktop/EventLoop.h"
#include "desktop/Game.h"
#include "net/Server.h"

namespace {

// The event callbacks hold references to this local game, so the loop must finish inside this
// call. An exception from the loop destroys the game on its way to `main`.
void Play(const desktop::GameOptions& options) {
    desktop::Game game(options);
    desktop::SetWindowIcon("res_land/icon.png");
    desktop::EventLoop({.onBackKey = [] { native::OnBackKey(native::kBackKeyCode); },
                        .onFileDropped = [&game](const std::string& file) { game.Pictures().Drop(file); },
                        .onTurn = net::ShutDownIfSignalled})
        .Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = desktop::ParseCommandLine(argc, argv, std::cout, std::cerr);
        // Parsing gives either an exit status, which ends the program here before a game is made,
        // or the options to play with.
        if (const auto* status = std::get_if<desktop::ExitStatus>(&parsed)) return status->code;
        Play(std::get<desktop::GameOptions>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        std::cerr << "landlord: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
