/*
 * Runs the command line parser on argument lists and checks the result, which is either the game's
 * options or an exit status. Operator values come from a JSON file in a temporary folder, over
 * which the server option takes precedence. Refused arguments give status 2 and a message in
 * `errors`, while the help goes to `out` with status 0.
 */
#include "desktop/CommandLine.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    std::variant<GameOptions, ExitStatus> Parse(std::vector<const char*> arguments) {
        // The parser is given a program name first, as `main` would be. Clearing `errors` keeps
        // one case's message from satisfying the next.
        arguments.insert(arguments.begin(), "landlord");
        errors.str("");
        return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    const std::string config = folder.path() + "operator.json";
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLine, TheServerOptionWinsOverTheConfigurationAndALaterOptionOverAnEarlier) {
    engine::FileUtils::writeFile(config, R"({"routerHost": "file", "routerPort": 1000, "uploadSalt": "pepper"})");
    // `--server` comes before `--config` here and still wins, so precedence does not follow
    // position. As "last" names no port, the file's 1000 stays.
    const auto options =
        std::get<GameOptions>(Parse({"--server", "first", "--server", "last", "--config", config.c_str(), "--size",
                                     "800x600", "--sandbox", "--data-dir", "here"}));
    EXPECT_EQ(options.values.routerHost, "last");
    EXPECT_EQ(options.values.routerPort, 1000);
    EXPECT_EQ(options.values.uploadSalt, "pepper");
    EXPECT_EQ(options.size, engine::Size(800, 600));
    EXPECT_EQ(options.dataDir, "here");
    EXPECT_TRUE(options.sandbox);
    EXPECT_FALSE(std::get<GameOptions>(Parse({})).sandbox);
}

TEST_F(CommandLine, AMistakeIsNamedWithItsRuleAndEndsTheProgram) {
    engine::FileUtils::writeFile(config, R"({"routerHots": "x"})");
    constexpr const char* kSizeRule = "--size: expected WIDTHxHEIGHT, each from 160 to 8192 pixels, such as 1280x720";
    constexpr const char* kServerRule = "--server: expected HOST or HOST:PORT, the port from 1 to 65535";
    constexpr const char* kLocaleRule = "--locale: expected a locale such as zh_CN or zh_TW";
    constexpr const char* kFolderRule = "--data-dir: expected a folder";
    constexpr const char* kConfigRule = "--config: expected a JSON file of the operator's values";
    // Each hint is either the full rule of the option at fault or the name that the message must
    // repeat. An option standing where a value belongs counts as a missing value, even if a valid
    // option follows it.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--size", "800"}, kSizeRule},
        {{"--size", "800x600x"}, kSizeRule},
        {{"--size", "100x50"}, kSizeRule},
        {{"--size", "1280x8193"}, kSizeRule},
        {{"--server", "host:port"}, kServerRule},
        {{"--server", "host:0"}, kServerRule},
        {{"--config", "/no/such"}, "/no/such"},
        {{"--config", config.c_str()}, "routerHots"},
        {{"--what"}, "--what"},
        // A value left out, at the end or with another option in its place.
        {{"--server", "--sandbox"}, kServerRule},
        {{"--sandbox", "--server"}, kServerRule},
        {{"--server="}, kServerRule},
        {{"--locale", "--fullscreen", "--sandbox"}, kLocaleRule},
        {{"--locale"}, kLocaleRule},
        {{"--size", "--fullscreen"}, kSizeRule},
        {{"--size=--sandbox"}, kSizeRule},
        {{"--data-dir", "--sandbox"}, kFolderRule},
        {{"--data-dir"}, kFolderRule},
        {{"--config", "--server", "host"}, kConfigRule},
        {{"--server", "host", "--config"}, kConfigRule},
    };
    for (const auto& [arguments, hint] : cases) {
        // `std::get` throws if the arguments were accepted, so a wrongly accepted case fails too.
        EXPECT_EQ(std::get<ExitStatus>(Parse(arguments)).code, 2) << hint;
        EXPECT_THAT(errors.str(), HasSubstr(hint));
    }
    // The smallest width and the greatest height are both allowed; 8193 was refused above.
    EXPECT_TRUE(std::holds_alternative<GameOptions>(Parse({"--size", "160x8192"})));
    EXPECT_EQ(std::get<ExitStatus>(Parse({"--help"})).code, 0);
    EXPECT_THAT(out.str(), HasSubstr("--fullscreen"));
}

}  // namespace
}  // namespace desktop
