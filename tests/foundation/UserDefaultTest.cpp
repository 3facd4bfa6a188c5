/*
 * Tests the settings store against a real XML file in a temporary folder. Values set through the
 * store are read back after a restart, after damage to the file and after a kill in mid-write. The
 * fixture creates the file first, because the store doesn't write while a usable one is missing.
 * Tests also change the file directly, and the store's next call goes by the new text. The
 * password is stored encrypted under a key kept in a separate file.
 */
#include "foundation/UserDefault.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "engine/FileUtils.h"
#include "engine/platform/KeyStore.h"
#include "support/TempFolder.h"

using engine::FileUtils;
using testing::HasSubstr;
using testing::Not;

class Settings : public testing::Test {
protected:
    // `m_folder` exists before this body runs. The path must be set before the file is created, or
    // it would land elsewhere.
    Settings() {
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        TQUserDefault::createXMLFile();
    }
    // Drops the shared instance while the folder still exists, so the next test starts with a
    // fresh one.
    ~Settings() override { TQUserDefault::destroyInstance(); }

    static TQUserDefault& Store() { return *TQUserDefault::getInstance(); }
    static std::string File() { return FileUtils::getInstance()->getStringFromFile(TQUserDefault::getXMLFilePath()); }
    static void SetFile(const std::string& text) { FileUtils::writeFile(TQUserDefault::getXMLFilePath(), text); }

    TempFolder m_folder;
};

TEST_F(Settings, WritesKeysInTheOrderOfTheirFirstUse) {
    Store().setIntegerForKey("SceneBG", 1);
    Store().setDoubleForKey("Volume", 0.7);
    Store().setStringForKey("Gone", "x");
    Store().setBoolForKey("Flag", true);
    // Overwriting keeps the key's first place in the file.
    Store().setIntegerForKey("SceneBG", 3);
    Store().deleteValueForKey("Gone");
    // A null key is ignored, for writing as for deleting.
    Store().setIntegerForKey(nullptr, 1);
    Store().deleteValueForKey(nullptr);
    EXPECT_EQ(File(), R"(<?xml version="1.0" encoding="UTF-8"?>
<tquserDefaultRoot>
    <SceneBG>3</SceneBG>
    <Volume>0.700000</Volume>
    <Flag>true</Flag>
</tquserDefaultRoot>
)");
}

TEST_F(Settings, ValuesSurviveARestart) {
    const TQUserDefault::Data data{0, 255, 10, 13};
    Store().setStringForKey("Name", " <玩家> & \"co\"");
    Store().setDataForKey("Data", data);
    Store().setIntegerForKey("One", 1);
    Store().setStringForKey("Empty", "");
    // The next `Store()` makes a new instance, which has only the file to go by.
    TQUserDefault::destroyInstance();

    EXPECT_EQ(Store().getStringForKey("Name"), " <玩家> & \"co\"");
    EXPECT_EQ(Store().getDataForKey("Data"), data);
    EXPECT_EQ(Store().getFloatForKey("One"), 1.0F);
    // The stored "1" doesn't read as true, and since the key exists the default isn't used either.
    EXPECT_FALSE(Store().getBoolForKey("One", true));
    // Text without a number reads as 0, not as the default; an empty string, however, gives way to
    // it.
    EXPECT_EQ(Store().getIntegerForKey("Name", 5), 0);
    EXPECT_EQ(Store().getStringForKey("Empty", "fallback"), "fallback");
    EXPECT_EQ(Store().getIntegerForKey(nullptr, 5), 5);
}

TEST_F(Settings, AMissingOrDamagedFileCountsAsAFirstRun) {
    for (const char* damaged : {"", "<?xml version=\"1.0\"?>", "<tquserDefaultRoot><A>1</A><B"}) {
        SetFile(damaged);
        // Lost on purpose: without a readable file nothing is written, so the damaged text stays
        // as it was.
        Store().setIntegerForKey("A", 2);
        EXPECT_FALSE(TQUserDefault::isXMLFileExist());
        EXPECT_EQ(Store().getIntegerForKey("A", 7), 7);
        EXPECT_EQ(File(), damaged);
    }
    FileUtils::removeFile(TQUserDefault::getXMLFilePath());
    Store().setIntegerForKey("A", 2);
    EXPECT_FALSE(TQUserDefault::isXMLFileExist());
    EXPECT_TRUE(TQUserDefault::createXMLFile() && TQUserDefault::isXMLFileExist());
}

TEST_F(Settings, SurviveAKillDuringAWrite) {
    Store().setIntegerForKey("SceneBG", 3);
    // The kernel kills the writer at the moment that its file outgrows this limit.
    const auto writeUntilKilled = [] {
        const rlimit noCore{};
        // Fifty bytes are fewer than the XML declaration and the opening root tag together, so the
        // write can't finish.
        const rlimit small{.rlim_cur = 50, .rlim_max = 50};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &small);
        // With the signal ignored, the write would merely fail and the process would live on.
        std::signal(SIGXFSZ, SIG_DFL);
        Store().setIntegerForKey("SceneBG", 4);
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    // The cut write went to a temporary file, so the real one still holds the old value.
    EXPECT_EQ(Store().getIntegerForKey("SceneBG"), 3);

    // The cut write's temporary file goes at the next start.
    const auto temporaries = [&] {
        const auto names = FileUtils::getInstance()->listFiles(m_folder.path());
        return std::ranges::count_if(names, [](const std::string& name) { return name.starts_with(".tmp-"); });
    };
    EXPECT_EQ(temporaries(), 1);
    // Setting the path stands for the next start; it clears away leftover temporary files.
    FileUtils::getInstance()->setWritablePath(m_folder.path());
    EXPECT_EQ(temporaries(), 0);
    EXPECT_EQ(Store().getIntegerForKey("SceneBG"), 3);
}

TEST_F(Settings, ThePasswordIsNeverInTheFile) {
    Store().setStringForKey("Passwd", "open sesame");
    const std::string first = File();
    EXPECT_THAT(first, Not(HasSubstr("sesame")));
    EXPECT_EQ(Store().getStringForKey("Passwd"), "open sesame");

    Store().setStringForKey("Passwd", "open sesame");
    EXPECT_NE(File(), first) << "each write takes a fresh nonce";

    // A password in plain text is still read, and that first read replaces it in the file with an
    // encrypted one.
    SetFile("<tquserDefaultRoot><Passwd>old sesame</Passwd></tquserDefaultRoot>");
    EXPECT_EQ(Store().getStringForKey("Passwd"), "old sesame");
    EXPECT_THAT(File(), Not(HasSubstr("sesame")));
    EXPECT_EQ(Store().getStringForKey("Passwd"), "old sesame");
}

TEST_F(Settings, ADamagedPasswordOrALostKeyGivesTheFallback) {
    Store().setStringForKey("Passwd", "open sesame");
    const std::string intact = File();
    std::string damaged = intact;
    // Picks a character inside the stored password, and the swap below is sure to change it.
    char& letter = damaged[damaged.find("</Passwd>") - 8];
    letter = letter == 'A' ? 'B' : 'A';
    SetFile(damaged);
    EXPECT_EQ(Store().getStringForKey("Passwd", "fallback"), "fallback");

    // Restores the good text first, so that only the missing key can cause the fallback.
    SetFile(intact);
    FileUtils::removeFile(FileUtils::getInstance()->getWritablePath() + engine::FileKeyStore::kFileName);
    EXPECT_EQ(Store().getStringForKey("Passwd", "fallback"), "fallback");
}
