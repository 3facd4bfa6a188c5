/*
 * Starts the game's settings on a missing, an unreadable and a damaged file, and checks which
 * values stand, what is logged and what is left on disk. Every test has its own writable folder,
 * and a log sink gathers the lines in `m_log`. A new start is played by destroying the settings
 * singleton and calling `LoadGameConfig`, so that values come from the file and not from memory.
 * The damage tests first write a whole file, then put a broken version in its place and work out
 * from byte offsets which entries must survive.
 */
#include "app/GameConfig.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "foundation/UserDefault.h"
#include "support/TempFolder.h"

namespace {

using engine::FileUtils;
using testing::ElementsAre;
using testing::HasSubstr;

// Well-formed settings with one entry, put where the game cannot read them. The tests compare the
// bytes afterwards to show that nothing was overwritten.
constexpr char kKeptSettings[] = "<tquserDefaultRoot><AccountName>kept</AccountName></tquserDefaultRoot>";

std::string Path() {
    return TQUserDefault::getXMLFilePath();
}

// Fetched anew at each use: the tests destroy the instance between starts, so a reference held
// across a start would dangle.
TQUserDefault& Store() {
    return *TQUserDefault::getInstance();
}

class GameConfig : public testing::Test {
protected:
    // The writable folder has to be set before anything touches the settings, or they would not
    // land in this test's folder.
    GameConfig() {
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { m_log.emplace_back(line); });
    }
    ~GameConfig() override {
        // The sink captures `this`, so it is taken away before `m_log` is destroyed. The settings
        // instance goes here too, while the folder still exists.
        engine::setLogSink({});
        TQUserDefault::destroyInstance();
    }

    TempFolder m_folder;
    std::vector<std::string> m_log;
};

TEST_F(GameConfig, AFirstRunWritesTheFirstValues) {
    LoadGameConfig();
    // Without this the reads below could be answered from memory, and would not show that the
    // values reached the file.
    TQUserDefault::destroyInstance();
    EXPECT_EQ(Store().getIntegerForKey(setting::kMusicVolume), 1);
    EXPECT_EQ(Store().getIntegerForKey(setting::kIsFirstLogin), 1);
    EXPECT_THAT(m_log, testing::IsEmpty());
}

/// Whether start-up with something unreadable in the file's place keeps it and runs on the first values, saying so
/// once.
bool KeepsTheFileAndRunsOnTheFirstValues(const std::vector<std::string>& log) {
    // Gives a bool and makes no expectations of its own, because one caller runs it in a child
    // process that can report only an exit code.
    LoadGameConfig();
    bool kept = TQUserDefault::isXMLFileExist() && Store().getIntegerForKey(setting::kMusicVolume) == 1 &&
                Store().getIntegerForKey(setting::kIsFirstLogin) == 1;
    // A write must still take effect for this run, although the file cannot be used.
    Store().setStringForKey(setting::kAccountName, "new");
    kept = kept && Store().getStringForKey(setting::kAccountName) == "new";
    // `log` refers to the fixture's live log, so lines added by the start and by the write above
    // both count. Exactly one line is allowed.
    kept = kept && log.size() == 1 && log.front().find("cannot read the settings file") != std::string::npos;
    // Destroyed before the caller compares the file, so that anything written up to then, even on
    // destruction, would show.
    TQUserDefault::destroyInstance();
    return kept;
}

TEST_F(GameConfig, AFolderInTheFilesPlaceIsKeptAndTheGameRunsOnTheFirstValuesInMemory) {
    // Writing a file beneath the settings path turns that path itself into a folder.
    FileUtils::writeFile(Path() + "/inside", kKeptSettings);
    EXPECT_TRUE(KeepsTheFileAndRunsOnTheFirstValues(m_log));
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(Path() + "/inside"), kKeptSettings);
}

TEST_F(GameConfig, AFileThatItsUserMayNotReadIsKept) {
    // Root reads any file whatever its mode, so the test plays a user who may not.
    const auto startAsNobody = [&] {
        // The order matters: the folder is handed over while the process is still root, and the
        // group is changed before the user, since a process that has given up root may no longer
        // change its group.
        if (getuid() == 0 &&
            (::chown(m_folder.path().c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            // Status 2 tells a failed preparation from status 1, a failed check.
            std::_Exit(2);
        }
        // Written after the change of user, so that this user owns the file and may change its
        // mode below.
        FileUtils::writeFile(Path(), kKeptSettings);
        ::chmod(Path().c_str(), 0);
        const bool runs = KeepsTheFileAndRunsOnTheFirstValues(m_log);
        ::chmod(Path().c_str(), S_IRUSR | S_IWUSR);
        // Readable again by now, so the content can be compared with what was written.
        const bool kept = FileUtils::getInstance()->getStringFromFile(Path()) == kKeptSettings;
        // `_Exit` runs no destructors, so the child does not tidy up the fixture that the parent
        // still uses.
        std::_Exit(runs && kept ? 0 : 1);
    };
    // The lambda runs in a child process, which keeps the change of user away from the tests that
    // follow.
    EXPECT_EXIT(startAsNobody(), testing::ExitedWithCode(0), "");
}

/// A returning phone player's file: every first value, the account and its sealed password, a room background.
const std::map<std::string, std::string> kReturningPlayer = {
    {setting::kIsFirstLogin, "0"},          {setting::kLoginType, "2"},
    {setting::kSceneBackground, "3"},       {setting::kMusicVolume, "0"},
    {setting::kAccountName, "13800138000"}, {setting::kPassword, "s3cret&<>"},
    {setting::kFacebookName, "茶馆 & co"},
};

// Keeps the text of an undamaged file as the reference: a test cuts or overwrites a copy of it,
// starts on the result, and asks `ExpectWhatStands` to compare each key with what its entry's
// place in the reference promises.
class DamagedSettings : public GameConfig {
protected:
    /// The file of `kReturningPlayer`, as the game writes it.
    std::string WriteReturningPlayer() {
        // The first start fills in the first values, and the player's own values then replace or
        // join them. The log is cleared at the end so that only later starts are judged.
        LoadGameConfig();
        for (const auto& [key, value] : kReturningPlayer) Store().setStringForKey(key.c_str(), value);
        TQUserDefault::destroyInstance();
        m_log.clear();
        return FileUtils::getInstance()->getStringFromFile(Path());
    }

    /// Starts on the file as it is now, and gives the dated copies that it left, removing them.
    std::vector<std::string> StartAndTakeCopies() {
        // Any instance left from an earlier check is dropped, so that the start reads the file as
        // it is now.
        TQUserDefault::destroyInstance();
        m_log.clear();
        LoadGameConfig();
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
            if (!entry.path().filename().string().starts_with("TQUserDefault.damaged-")) continue;
            copies.push_back(FileUtils::getInstance()->getStringFromFile(entry.path().string()));
            // Removed so that the next start in the same test yields only its own copy.
            std::filesystem::remove(entry.path());
        }
        return copies;
    }

    /// Every key of the returning player reads as stored when its entry in the whole file is intact, else as its
    /// first value.
    void ExpectWhatStands(const std::string& whole, const std::function<bool(std::size_t, std::size_t)>& intact) {
        const auto entryIntact = [&](const std::string& key) {
            const std::size_t begin = whole.find("<" + key + ">");
            // One past the closing tag: the key's length plus 3 for the two characters before it
            // and the one after. For `<a>1</a>` the closing tag is at 4, so the end is 4 + 1 + 3 =
            // 8, the length of the text.
            const std::size_t end = whole.find("</" + key + ">") + key.size() + 3;
            return intact(begin, end);
        };
        bool anyKept = false;
        for (const auto& [key, value] : kReturningPlayer) anyKept |= entryIntact(key);
        // When at least one listed entry survives, a lost `kIsFirstLogin` must read as empty and
        // not as the 1 of a first run. The other three get their first values either way.
        const std::map<std::string, std::string> firstValues = {{setting::kIsFirstLogin, anyKept ? "" : "1"},
                                                                {setting::kLoginType, "0"},
                                                                {setting::kSceneBackground, "0"},
                                                                {setting::kMusicVolume, "1"}};
        for (const auto& [key, value] : kReturningPlayer) {
            const auto first = firstValues.find(key);
            // Keys without a first value, such as the account name, read as empty once lost.
            const std::string lost = first == firstValues.end() ? "" : first->second;
            EXPECT_EQ(Store().getStringForKey(key.c_str()), entryIntact(key) ? value : lost) << key;
        }
        // This key is not among the player's values, so it must read 1 whether its entry survived
        // or was filled in again.
        EXPECT_EQ(Store().getIntegerForKey(setting::kEffectVolume), 1);
        EXPECT_TRUE(TQUserDefault::isXMLFileExist());
    }
};

TEST_F(DamagedSettings, AFileCutAtAnyLineKeepsEveryWholeEntry) {
    const std::string whole = WriteReturningPlayer();
    for (std::size_t end = whole.find('\n'); end != std::string::npos; end = whole.find('\n', end + 1)) {
        const std::string cut = whole.substr(0, end + 1);
        SCOPED_TRACE(cut);
        FileUtils::writeFile(Path(), cut);
        // A cut after the newline that ends the file removes nothing. It serves as the control: no
        // copy and no log line.
        if (cut == whole) {
            EXPECT_THAT(StartAndTakeCopies(), testing::IsEmpty());
            EXPECT_THAT(m_log, testing::IsEmpty());
        } else {
            EXPECT_THAT(StartAndTakeCopies(), ElementsAre(cut));
            EXPECT_THAT(m_log, ElementsAre(HasSubstr("is damaged")));
        }
        // A cut takes away only what follows it, so an entry stands when its end lies within the
        // part kept.
        const auto before = [&](std::size_t, std::size_t entryEnd) { return entryEnd <= cut.size(); };
        ExpectWhatStands(whole, before);
        // Cut within the line after, it keeps the same.
        const std::size_t next = whole.find('\n', end + 1);
        if (next == std::string::npos) continue;
        // Keeps about half of the next line. With newlines at 100 and 140 it keeps 101 + 20 = 121
        // bytes, which leaves that line without its end.
        FileUtils::writeFile(Path(), whole.substr(0, end + 1 + (next - end) / 2));
        StartAndTakeCopies();
        ExpectWhatStands(whole, before);
    }
}

TEST_F(DamagedSettings, GarbageLosesOnlyTheEntriesThatItCovers) {
    // The fixed seed makes each run draw the same numbers, so that a failing round can be
    // repeated.
    std::mt19937 random(26);
    const std::string whole = WriteReturningPlayer();
    for (int round = 0; round < 24; ++round) {
        std::string garbage(std::uniform_int_distribution<std::size_t>(1, 600)(random), '\0');
        for (char& byte : garbage) byte = static_cast<char>(random());
        SCOPED_TRACE(round);

        // The whole file, or a stretch of it.
        const std::size_t from = round % 2 == 0 ? 0 : random() % whole.size();
        // `from` is below the size, so the divisor is at least 1. The length may be 0, in which
        // case the garbage is inserted and replaces nothing.
        const std::size_t length = round % 2 == 0 ? whole.size() : random() % (whole.size() - from);
        const std::string damaged = whole.substr(0, from) + garbage + whole.substr(from + length);
        FileUtils::writeFile(Path(), damaged);
        // The copy must hold the damaged bytes exactly, zero bytes included.
        EXPECT_THAT(StartAndTakeCopies(), ElementsAre(damaged));
        EXPECT_THAT(m_log, ElementsAre(HasSubstr("is damaged")));
        // An entry stands if it ends before the stretch or begins after it. With `from` 200 and
        // length 50, entries at 120 to 200 and 250 to 300 stand, and one at 190 to 210 is lost.
        ExpectWhatStands(whole,
                         [&](std::size_t begin, std::size_t end) { return end <= from || begin >= from + length; });
    }
}

}  // namespace
