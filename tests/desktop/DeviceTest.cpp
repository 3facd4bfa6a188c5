/*
 * Checks what the desktop build learns from its surroundings: the locale's parts, the data folder
 * and the id of the install. The id is kept in a file inside the folder passed in, and a failure
 * to create or read it is thrown as an error instead of being answered with a new id.
 */
#include "desktop/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(Device, ALocaleNameGivesLanguageAndCountry) {
    // The encoding after a dot, the modifier after an at sign and a script between language and
    // country are all left out. A name without a country gives an empty one.
    const std::pair<const char*, Locale> cases[] = {{"zh_CN.UTF-8", {"zh", "CN"}},
                                                    {"zh-Hant-TW", {"zh", "TW"}},
                                                    {"de_DE@euro", {"de", "DE"}},
                                                    {"C.UTF-8", {"C", ""}},
                                                    {"", {}}};
    for (const auto& [name, locale] : cases) EXPECT_EQ(Locale::Parse(name), locale) << name;
}

TEST(Device, TheDataFolderIgnoresARelativeDataHome) {
    ::setenv("HOME", "/home/player", true);
    ::setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(DefaultDataDir(), "/data/landlord");
    ::setenv("XDG_DATA_HOME", "data", true);
    // With a relative `XDG_DATA_HOME` the folder is derived from `HOME` instead.
    EXPECT_EQ(DefaultDataDir(), "/home/player/.local/share/landlord");
}

TEST(Device, EachInstallHasALastingPrivateIdOrDoesNotStart) {
    const TempFolder folder;
    const std::string id = InstallId(folder.path() + "one");
    EXPECT_EQ(id.size(), 32U);
    // The second call must find the id that the first one stored; another folder gets another id.
    EXPECT_EQ(InstallId(folder.path() + "one"), id);
    EXPECT_NE(InstallId(folder.path() + "two"), id);
    EXPECT_EQ(fs::status(folder.path() + "one/install.id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A plain file where the folder should be makes storing the id impossible.
    engine::FileUtils::writeFile(folder.path() + "file", "not a folder");
    EXPECT_THROW(InstallId(folder.path() + "file"), std::runtime_error);
}

TEST(Device, AnIdThatCannotBeReadIsKeptAndTheGameDoesNotStart) {
    const TempFolder folder;
    const std::string file = folder.path() + "install.id";
    // Root reads any file whatever its mode, so the test plays a user who may not.
    const auto startAsNobody = [&] {
        // Root's rights are needed for the change of owner and group, so the user is changed last.
        if (getuid() == 0 &&
            (::chown(folder.path().c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            std::_Exit(2);
        }
        // Written by the new user, who as its owner may then take away and give back the right to
        // read.
        engine::FileUtils::writeFile(file, "the old id");
        ::chmod(file.c_str(), 0);
        bool refused = false;
        try {
            InstallId(folder.path());
        } catch (const std::runtime_error&) {
            refused = true;
        }
        ::chmod(file.c_str(), S_IRUSR);
        // Both must hold: the call threw, and the old content is still there.
        std::_Exit(refused && engine::FileUtils::getInstance()->getStringFromFile(file) == "the old id" ? 0 : 1);
    };
    EXPECT_EXIT(startAsNobody(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace desktop
