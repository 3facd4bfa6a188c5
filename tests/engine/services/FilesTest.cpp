/*
 * Checks file lookup, writing and clean-up, property lists, the stored key and the record of
 * misses. The fixture points the process-wide FileUtils at a temporary folder, so tests write real
 * files there and read them back through the same lookup. Search paths and the decoding hook are
 * global too, and have to be reset between tests.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "engine/PropertyList.h"
#include "engine/platform/KeyStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Files : public testing::Test {
protected:
    Files() {
        m_files.setResourceRoot(m_folder.path());
        m_files.setWritablePath(m_folder.path() + "data");
    }
    ~Files() override {
        // The constructor sets the root and the writable path anew but not these two, so they
        // would carry over into the next test.
        m_files.setSearchPaths({});
        imageCallBackPak = {};
    }

    void write(const std::string& name, std::string_view text) {
        ASSERT_TRUE(FileUtils::writeFile(m_folder.path() + name, text));
    }

    TempFolder m_folder;
    FileUtils& m_files = *FileUtils::getInstance();
};

TEST_F(Files, SearchesThePathsInOrderAndTheRootLast) {
    for (const char* name : {"a.txt", "shipped/a.txt", "data/a.txt"}) write(name, name);
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "a.txt");
    m_files.addSearchPath("absent");
    m_files.addSearchPath("shipped");
    m_files.addSearchPath(m_files.getWritablePath());
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "shipped/a.txt");
    // The path is already listed, so `true` moves it to the front instead of adding it again: the
    // count stays at absent, shipped and data.
    m_files.addSearchPath(m_files.getWritablePath(), true);
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "data/a.txt");
    EXPECT_EQ(m_files.getSearchPaths().size(), 3U);

    // The explicit length of 7 keeps the zero byte in the name; cut off there, it would read
    // a.txt, which exists.
    for (const std::string& name : {std::string("b.txt"), std::string("shipped"), std::string("a.txt\0x", 7)}) {
        EXPECT_FALSE(m_files.readFile(name)) << name;
    }
}

TEST_F(Files, AFailedWriteLeavesNothingBehind) {
    write("folder/taken/inner.txt", "x");
    write("folder/b.txt", "x");
    write("folder/a.txt", "");
    // A folder that isn't empty can't be replaced by a file, so the write fails late. The listing
    // would show a temporary file left in the folder.
    EXPECT_FALSE(FileUtils::writeFile(m_folder.path() + "folder/taken", "a folder is in the way"));
    EXPECT_THAT(m_files.listFiles("folder"), ElementsAre("a.txt", "b.txt"));
    EXPECT_THAT(m_files.listFiles("absent"), IsEmpty());
}

TEST_F(Files, AStartRemovesOnlyWhatWritesOfEndedProcessesLeftBehind) {
    // Gives the id of a process that has surely ended. Until waitpid collects it, the child would
    // still count as existing.
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string live = std::to_string(getpid());
    const std::vector<std::string> leftovers = {"data/.tmp-" + dead + "-1", "data/OnlineImage/.tmp-" + dead + "-27"};
    // Each name misses the pattern in one way: a running process, no process id, no number, text
    // in front, text behind.
    const std::vector<std::string> others = {"data/.tmp-" + live + "-1", "data/.tmp-notes", "data/.tmp-" + dead + "-",
                                             "data/x.tmp-" + dead + "-1", "data/.tmp-" + dead + "-1x"};
    for (const auto& names : {leftovers, others}) {
        for (const std::string& name : names) write(name, "x");
    }
    // Setting the path triggers the clean-up, even when it is the same path as before.
    m_files.setWritablePath(m_folder.path() + "data");
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(m_folder.path() + name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(m_folder.path() + name)) << name;
}

TEST_F(Files, PropertyListsPassThroughTheDecoder) {
    write("list.plist",
          "PACKED<plist><dict><key>n</key><real> 1.5</real><key>on</key><true/>"
          "<key>rows</key><array><string>甲</string><integer>-7</integer></array></dict></plist>");
    imageCallBackPak = [](Bytes& bytes) { bytes.erase(bytes.begin(), bytes.begin() + 6); };
    const auto list = PropertyList::load("list.plist");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["n"].asFloat(), 1.5F);
    EXPECT_TRUE((*list)["on"].asBool());
    EXPECT_EQ((*list)["rows"].items().at(0).asString(), "甲");
    EXPECT_EQ((*list)["rows"].items().at(1).asInt(), -7);
    EXPECT_EQ((*list)["absent"]["deeper"].asInt(4), 4);

    std::string deep = "<plist>";
    // Parsing must stop at some depth, or 100,000 nested arrays could exhaust the stack.
    for (int level = 0; level < 100'000; ++level) deep += "<array>";
    for (const std::string& damaged : {std::string(), std::string("<plist/>"), std::string("<plist><dict>"), deep}) {
        EXPECT_FALSE(PropertyList::parse(damaged));
    }
}

TEST_F(Files, TheInstallationKeyIsPrivateRandomAndKept) {
    const auto key = FileKeyStore().getKey();
    const std::string path = m_files.getWritablePath() + FileKeyStore::kFileName;
    ASSERT_TRUE(key);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A second store object shares no memory with the first, so an equal key must come from the
    // file.
    EXPECT_EQ(FileKeyStore().getKey(), key);

    FileUtils::writeFile(path, "cut short");
    const auto replacement = FileKeyStore().getKey();
    ASSERT_TRUE(replacement);
    EXPECT_NE(replacement, key);

    // The path leads through a regular file, so nothing can be stored beneath it.
    m_files.setWritablePath(path + "/not a folder");
    EXPECT_FALSE(FileKeyStore().getKey()) << "a key that was not stored must not be used";
}

TEST(Misses, AreNotedOnceUntilTaken) {
    // Drops what earlier tests may have noted, as the record is global.
    takeMisses();
    recordMiss(MissKind::kFrame, "a");
    recordMiss(MissKind::kSound, "a");
    recordMiss(MissKind::kFrame, "a");
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kFrame, "a"}, Miss{MissKind::kSound, "a"}));
    EXPECT_THAT(takeMisses(), IsEmpty());
}

}  // namespace
}  // namespace engine
