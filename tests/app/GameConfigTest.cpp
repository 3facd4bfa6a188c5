#include "app/GameConfig.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "foundation/UserDefault.h"
#include "support/TempFolder.h"

namespace {

using engine::FileUtils;

constexpr char kKeptSettings[] = "<tquserDefaultRoot><AccountName>kept</AccountName></tquserDefaultRoot>";

std::string Path() {
    return TQUserDefault::getXMLFilePath();
}

TQUserDefault& Store() {
    return *TQUserDefault::getInstance();
}

class GameConfig : public testing::Test {
protected:
    GameConfig() {
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { m_log.emplace_back(line); });
    }
    ~GameConfig() override {
        engine::setLogSink({});
        TQUserDefault::destroyInstance();
    }

    TempFolder m_folder;
    std::vector<std::string> m_log;
};

TEST_F(GameConfig, AFirstRunWritesTheFirstValues) {
    LoadGameConfig();
    TQUserDefault::destroyInstance();
    EXPECT_EQ(Store().getIntegerForKey(setting::kMusicVolume), 1);
    EXPECT_EQ(Store().getIntegerForKey(setting::kIsFirstLogin), 1);
    EXPECT_THAT(m_log, testing::IsEmpty());
}

/// Whether start-up with something unreadable in the file's place keeps it and runs on the first values, saying so
/// once.
bool KeepsTheFileAndRunsOnTheFirstValues(const std::vector<std::string>& log) {
    LoadGameConfig();
    bool kept = TQUserDefault::isXMLFileExist() && Store().getIntegerForKey(setting::kMusicVolume) == 1 &&
                Store().getIntegerForKey(setting::kIsFirstLogin) == 1;
    Store().setStringForKey(setting::kAccountName, "new");
    kept = kept && Store().getStringForKey(setting::kAccountName) == "new";
    kept = kept && log.size() == 1 && log.front().find("cannot read the settings file") != std::string::npos;
    TQUserDefault::destroyInstance();
    return kept;
}

TEST_F(GameConfig, AFolderInTheFilesPlaceIsKeptAndTheGameRunsOnTheFirstValuesInMemory) {
    FileUtils::writeFile(Path() + "/inside", kKeptSettings);
    EXPECT_TRUE(KeepsTheFileAndRunsOnTheFirstValues(m_log));
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(Path() + "/inside"), kKeptSettings);
}

TEST_F(GameConfig, AFileThatItsUserMayNotReadIsKept) {
    // Root reads any file whatever its mode, so the test plays a user who may not.
    const auto startAsNobody = [&] {
        if (getuid() == 0 &&
            (::chown(m_folder.path().c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            std::_Exit(2);
        }
        FileUtils::writeFile(Path(), kKeptSettings);
        ::chmod(Path().c_str(), 0);
        const bool runs = KeepsTheFileAndRunsOnTheFirstValues(m_log);
        ::chmod(Path().c_str(), S_IRUSR | S_IWUSR);
        const bool kept = FileUtils::getInstance()->getStringFromFile(Path()) == kKeptSettings;
        std::_Exit(runs && kept ? 0 : 1);
    };
    EXPECT_EXIT(startAsNobody(), testing::ExitedWithCode(0), "");
}

}  // namespace
