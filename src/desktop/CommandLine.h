// Turns the program's arguments into the options of a game.
#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "desktop/Game.h"

namespace desktop {

/// The program ends at once with this status.
struct ExitStatus {
    int code = 0;
};

/// Reads "WxH". Throws `CLI::ValidationError` at anything else.
engine::Size ParseSize(const std::string& text);

/// Prints the help to `out`, or a mistake in the arguments or the configuration file to `errors`, and then gives a
/// status.
std::variant<GameOptions, ExitStatus> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                       std::ostream& errors);

}  // namespace desktop
