#include "desktop/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(Device, ALocaleNameGivesLanguageAndCountry) {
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
    EXPECT_EQ(DefaultDataDir(), "/home/player/.local/share/landlord");
}

TEST(Device, EachInstallHasALastingPrivateIdOrDoesNotStart) {
    const TempFolder folder;
    const std::string id = InstallId(folder.path() + "one");
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(InstallId(folder.path() + "one"), id);
    EXPECT_NE(InstallId(folder.path() + "two"), id);
    EXPECT_EQ(fs::status(folder.path() + "one/install.id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    engine::FileUtils::writeFile(folder.path() + "file", "not a folder");
    EXPECT_THROW(InstallId(folder.path() + "file"), std::runtime_error);
}

}  // namespace
}  // namespace desktop
