// The client on a data folder that refuses writes, has no room left, or holds damaged pictures: it says what failed,
// keeps running, and the settings that were stored survive. The folder is a small memory file system of its own,
// where this machine lets a test mount one; elsewhere those cases are skipped.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "foundation/UserDefault.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"

namespace {

using namespace support;
using testing::Contains;
using testing::HasSubstr;

class DamagedData : public ScenarioTest {
protected:
    ~DamagedData() override {
        if (m_mounted) ::umount2(DataFolder().c_str(), MNT_DETACH);
    }

    /// Puts a file system of that size, in bytes, under the data folder. False where that is not allowed.
    bool Mount(std::size_t size) {
        const std::string options = "size=" + std::to_string(size) + ",mode=0700";
        m_mounted = ::mount("tmpfs", DataFolder().c_str(), "tmpfs", 0, options.c_str()) == 0;
        return m_mounted;
    }
    void Remount(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount("tmpfs", DataFolder().c_str(), "tmpfs", flags, nullptr), 0);
    }

    /// Launches on the folder as it is, and keeps what the client logs.
    void LaunchAndListen() {
        LogIn();
        engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::kInfo) m_lines.emplace_back(message);
        });
    }

    /// A first launch that stores a setting that differs from its first value.
    void StoreSettings() {
        LogIn();
        TQUserDefault::getInstance()->setIntegerForKey(setting::kMusicVolume, 0);
        Quit();
    }

    /// After a change of a setting, which the client stores at once.
    void ChangeSettings() {
        TQUserDefault::getInstance()->setIntegerForKey(setting::kMusicVolume, 1);
        TQUserDefault::getInstance()->setStringForKey("Probe", std::string(4096, 'x'));
    }

    void ExpectTheStoredSettings() {
        Restart();
        EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kMusicVolume, -1), 0);
        EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0);
    }

    bool m_mounted = false;
    std::vector<std::string> m_lines;
};

TEST_F(DamagedData, AReadOnlyFolderIsToldOfAndTheStoredSettingsStay) {
    if (!Mount(4 << 20)) GTEST_SKIP() << "no file system can be mounted here";
    StoreSettings();
    Remount(true);
    LaunchAndListen();
    ChangeSettings();
    EXPECT_THAT(m_lines, Contains(HasSubstr("cannot write")));
    SitDown();
    Quit();

    Remount(false);
    ExpectTheStoredSettings();
}

TEST_F(DamagedData, AFullFolderIsToldOfAndTheStoredSettingsStay) {
    if (!Mount(4 << 20)) GTEST_SKIP() << "no file system can be mounted here";
    StoreSettings();
    {
        // Fills what is left, a page short of the end.
        std::ofstream filler(DataFolder() / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size())) {
        }
    }
    LaunchAndListen();
    ChangeSettings();
    EXPECT_THAT(m_lines, Contains(HasSubstr("cannot write")));
    SitDown();
    Quit();

    std::filesystem::remove(DataFolder() / "filler");
    ExpectTheStoredSettings();
}

TEST_F(DamagedData, ADamagedPackIsNamedAndItsHallStillComesUp) {
    const auto downloaded = DataFolder() / "download/Resources/res_land/Assert/UI/UISmall/Pack/GameHallPack.pvr.ccz";
    std::filesystem::create_directories(downloaded.parent_path());
    std::ofstream(downloaded) << "CCZ! not a texture";
    LaunchAndListen();
    Tap("LobbyGameHallBtn");
    WaitForScene(SceneType::kGameHall);
    Wait(1s);
    EXPECT_THAT(m_lines, Contains(HasSubstr("GameHallPack")));
    std::vector<std::string> missed;
    for (const engine::Miss& miss : UnexpectedMisses()) missed.push_back(miss.name);
    EXPECT_THAT(missed, Contains(HasSubstr("GameHallPack")));
    AllowMiss("GameHallPack");

    // The way back still works, and the lobby's own pictures are whole.
    PressBack();
    WaitForScene(SceneType::kSumHall);
}

// The settings file cut short, or filled with garbage, while the game was closed: the damaged file stays beside, and
// the phone player who comes back is in their account with their table, or, with nothing to read, at the first start.
TEST_F(DamagedData, ADamagedSettingsFileIsKeptAsideAndWhatCouldBeReadStays) {
    const auto file = DataFolder() / "TQUserDefault.xml";
    const auto takeCopies = [&] {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (!entry.path().filename().string().starts_with("TQUserDefault.damaged-")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            copies.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            std::filesystem::remove(entry.path());
        }
        return copies;
    };
    const auto launchOn = [&](const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        m_lines.clear();
        engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::kInfo) m_lines.emplace_back(message);
        });
        Launch();
    };

    Launch();
    Tap("MobileLoginBtn");
    Type("AccountField", standin::kSamplePhone);
    Type("PasswordField", standin::kSamplePassword);
    Tap("Login");
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
    TQUserDefault::getInstance()->setIntegerForKey(setting::kSceneBackground, 2);
    Quit();
    std::ifstream in(file, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string cut = whole.substr(0, whole.rfind("</tquserDefaultRoot>"));

    launchOn(cut);
    WaitForScene(SceneType::kSumHall);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
    EXPECT_EQ(CLandlordMain::instance()->GetHostPlayer()->m_nickName, "茶亭主人");
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kSceneBackground), 2);
    EXPECT_THAT(m_lines, Contains(HasSubstr("is damaged")));
    EXPECT_THAT(takeCopies(), testing::ElementsAre(cut));
    Quit();

    launchOn(std::string("\x89PNG\r\n\x1a\n\0\0garbage<<&", 20));
    WaitFor("ClientLoginBtn");
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kIsFirstLogin), 1);
    EXPECT_THAT(takeCopies(), testing::SizeIs(1));
    EXPECT_THAT(m_lines, Contains(HasSubstr("is damaged")));
}

}  // namespace
