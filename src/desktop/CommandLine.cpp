#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace desktop {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 160;

constexpr const char* kServerRule = "expected HOST or HOST:PORT, the port from 1 to 65535";

std::string SizeRule() {
    return "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) + " to " +
           std::to_string(engine::Image::kMaxSide) + " pixels, such as 1280x720";
}

/// What an option expects of its value, said whenever the value is missing or wrong.
struct ValueRule {
    std::string_view option;
    std::string rule;
};

/// The option that is named by an argument, as in "--size" or "--size=800x600".
std::string_view OptionOf(std::string_view argument) {
    return argument.substr(0, argument.find('='));
}

void ApplyConfigFile(const std::string& file, OperatorValues& values) {
    const auto text = engine::FileUtils::getInstance()->readFile(std::filesystem::absolute(file).string());
    if (!text) throw CLI::ValidationError("--config", "cannot read " + file);
    if (const auto problem = values.ApplyJson(engine::asText(*text))) throw CLI::ValidationError(file, *problem);
}

}  // namespace

engine::Size ParseSize(const std::string& text) {
    const auto isSide = [](int side) { return side >= kSmallestSide && side <= engine::Image::kMaxSide; };
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char times = 0;
    stream >> width >> times >> height;
    if (!stream.eof() || times != 'x' || !isSide(width) || !isSide(height)) {
        throw CLI::ValidationError("--size", SizeRule());
    }
    return {width, height};
}

std::variant<GameOptions, ExitStatus> ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                       std::ostream& errors) {
    GameOptions options{.interactive = true};
    std::string server;
    std::string size;
    std::string dataDir;
    std::string config;

    CLI::App program("Dou Dizhu (Fight the Landlord), the card game for three players.", "landlord");
    // The last of a repeated option wins, so that a script's arguments can be overridden by its caller's.
    program.option_defaults()->take_last();
    program.add_option("--server", server, "The game server (default: 127.0.0.1:20201)")->type_name("HOST[:PORT]");
    program
        .add_option("--locale", options.locale,
                    "zh_CN for simplified characters, zh_TW for traditional (default: yours)")
        ->type_name("NAME");
    program.add_option("--size", size, "The window's size, each side from 160 to 8192 (default: 1280x720)")
        ->type_name("WxH");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    program.add_option("--data-dir", dataDir, "Where settings and caches go (default: $XDG_DATA_HOME/landlord)")
        ->type_name("DIR");
    program.add_option("--config", config, "A JSON file of the operator's values")->type_name("FILE");
    program.add_flag("--sandbox", options.sandbox, "Simulate store purchases, social login and sharing");

    // The parser takes whatever follows an option for its value, another option too: "--server --sandbox" would
    // look for a host of that name. So a value may not begin as an option does.
    const std::vector<ValueRule> rules{{"--server", kServerRule},
                                       {"--locale", "expected a locale such as zh_CN or zh_TW"},
                                       {"--size", SizeRule()},
                                       {"--data-dir", "expected a folder"},
                                       {"--config", "expected a JSON file of the operator's values"}};
    for (const ValueRule& entry : rules) {
        program.get_option(std::string(entry.option))->check([&rule = entry.rule](const std::string& value) {
            return value.starts_with('-') ? rule : std::string();
        });
    }
    const auto stop = [&](const CLI::ParseError& error) {
        return ExitStatus{program.exit(error, out, errors) == 0 ? 0 : kUsageError};
    };

    try {
        program.parse(argc, argv);
        if (program.count("--size")) options.size = ParseSize(size);
        if (program.count("--config")) ApplyConfigFile(config, options.values);
        if (program.count("--server") && !options.values.ApplyServer(server)) {
            throw CLI::ValidationError("--server", kServerRule);
        }
    } catch (const CLI::ArgumentMismatch& error) {
        // Since any argument serves as a value, only the last option can be left without one.
        const std::string_view last = OptionOf(argc > 1 ? argv[argc - 1] : "");
        const auto missing = std::ranges::find(rules, last, &ValueRule::option);
        if (missing == rules.end()) return stop(error);
        return stop(CLI::ValidationError(std::string(missing->option), missing->rule));
    } catch (const CLI::ParseError& error) {
        return stop(error);
    }
    options.dataDir = dataDir;
    return options;
}

}  // namespace desktop
