/*
 * Checks the two ways of updating stored files: ZipUpdater, which fetches a whole package when the
 * version changes, and ManifestUpdater, which compares digests and fetches single files. Both take
 * their data from a loopback server and write to a storage folder inside a temporary one. The
 * fixtures publish content, run an update to its end and then look at the reported outcome and at
 * the files on disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/update/ManifestUpdater.h"
#include "engine/update/Unzip.h"
#include "engine/update/ZipUpdater.h"
#include "support/TempFolder.h"
#include "support/ZipOf.h"
#include "support/http/LoopbackHttpServer.h"

namespace engine {
namespace {

using support::FinishHttpRequests;
using support::ZipOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Contents = std::vector<std::pair<std::string, std::string>>;

class Updating : public testing::Test {
protected:
    // Runs after the derived fixture's updater is gone and before m_server is, so no request
    // outlives its server.
    ~Updating() override { HttpClient::getInstance()->shutdown(); }

    // A missing file reads as an empty string, so this can't tell it from an empty one.
    std::string stored(const std::string& name) const {
        return FileUtils::getInstance()->getStringFromFile(m_storage + name);
    }

    /// Inside the storage folder and beside it.
    std::vector<std::string> everyFile() const {
        std::vector<std::string> names;
        // Walks the parent of the storage folder, so a file that escaped from storage is seen as
        // well. The order of the entries is unspecified; folders are left out.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
            if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(m_folder.path()));
        }
        return names;
    }

    TempFolder m_folder;
    std::string m_storage = m_folder.path() + "store/";
    support::LoopbackHttpServer m_server;
};

class ZipUpdate : public Updating, public ZipUpdater::Delegate {
protected:
    // Kept in the same list as the error codes, so it must differ from all of them.
    static constexpr int kSucceeded = -1;

    // Runs one update to its end and gives its outcome. The second call comes while the first is
    // still running and must not add an outcome of its own.
    int update() {
        m_outcomes.clear();
        m_updater.setDelegate(this);
        m_updater.update();
        m_updater.update();
        EXPECT_TRUE(FinishHttpRequests());
        EXPECT_EQ(m_outcomes.size(), 1U);
        return m_outcomes.at(0);
    }

    void onProgress(int percent) override { m_percent = percent; }
    void onSuccess() override { m_outcomes.push_back(kSucceeded); }
    void onError(int code) override { m_outcomes.push_back(code); }

    ZipUpdater m_updater{m_server.url("/package.zip"), m_server.url("/version"), m_storage};
    std::vector<int> m_outcomes;
    int m_percent = 0;
};

TEST_F(ZipUpdate, UnpacksEachVersionOnce) {
    // The line ending is not part of the version: "1.1" is what gets recorded.
    m_server.serve("/version", "1.1\r\n");
    m_server.serve("/package.zip", ZipOf({{"Resources/a/b.txt", "new"}, {"Resources/empty", ""}}));
    EXPECT_EQ(update(), kSucceeded);
    EXPECT_EQ(stored("Resources/a/b.txt"), "new");
    EXPECT_EQ(m_updater.getVersion(), "1.1");
    EXPECT_EQ(m_percent, 100);

    // The served version equals the recorded one, so the package is not fetched again. Once the
    // record is deleted, the same version counts as new.
    EXPECT_EQ(update(), ZipUpdater::kNoNewVersion);
    EXPECT_EQ(m_server.requestCount("/package.zip"), 1);
    m_updater.deleteVersion();
    EXPECT_EQ(update(), kSucceeded);
}

TEST_F(ZipUpdate, AFailureRecordsNoVersion) {
    // Neither address is served at first, then only the version; both cases are network errors.
    EXPECT_EQ(update(), ZipUpdater::kNetwork);
    m_server.serve("/version", "2");
    EXPECT_EQ(update(), ZipUpdater::kNetwork);

    std::string flipped = ZipOf({{"a", "payload"}});
    // Changes one byte of the content and leaves the archive's structure whole, so only the
    // checksum gives it away. Finding the text relies on ZipOf storing it uncompressed.
    flipped[flipped.find("payload")] = 'P';
    for (const std::string& damaged : {std::string(), std::string("not a zip"), flipped}) {
        m_server.serve("/package.zip", damaged);
        EXPECT_EQ(update(), ZipUpdater::kUncompress);
    }

    FileUtils::writeFile(m_storage + "a", "a file where a folder is wanted");
    m_server.serve("/package.zip", ZipOf({{"a/b", "x"}}));
    EXPECT_EQ(update(), ZipUpdater::kCreateFile);
    EXPECT_EQ(m_updater.getVersion(), "");
}

TEST_F(ZipUpdate, AHostileZipWritesNothing) {
    m_server.serve("/version", "2");
    for (const std::string& name : {std::string("../escaped"), std::string("a/../../escaped"),
                                    std::string("..\\escaped"), m_folder.path() + "escaped"}) {
        // The harmless entry comes first. If names were checked only as each entry is unpacked, it
        // would already be on disk when the second is refused.
        m_server.serve("/package.zip", ZipOf({{"innocent", "x"}, {name, "x"}}));
        EXPECT_EQ(update(), ZipUpdater::kUncompress) << name;
    }
    // The entries unpack to 3 + 3 = 6 bytes, one over the limit of 5. The first would fit alone,
    // yet it must not be written either.
    EXPECT_EQ(unzip(asBytes(ZipOf({{"a", "123"}, {"b", "456"}})), m_storage, 5), UnzipResult::kBadArchive);
    EXPECT_THAT(everyFile(), IsEmpty());
}

using enum ManifestUpdater::EventCode;

class ManifestUpdate : public Updating {
protected:
    ManifestUpdate() { ship("1.9", {{"hall/same.txt", "same"}, {"hall/old.txt", "old"}}); }

    // Builds the JSON by hand, with the true digest of each content; a name ending in .zip is
    // marked as compressed. Names go in unescaped, so they must not hold quotes or backslashes.
    std::string manifestOf(const std::string& version, const Contents& assets) const {
        std::string list;
        for (const auto& [path, content] : assets) {
            list += (list.empty() ? "\"" : ",\"") + path + R"(": {"sha256": ")" + Manifest::digestOf(asBytes(content)) +
                    R"(", "compressed": )" + (path.ends_with(".zip") ? "true}" : "false}");
        }
        return R"({"version": ")" + version + R"(", "packageUrl": ")" + m_server.url("/files") +
               R"(", "remoteManifestUrl": ")" + m_server.url("/manifest") + R"(", "assets": {)" + list + "}}";
    }

    // Writes the manifest alone, not the files that it lists.
    void ship(const std::string& version, const Contents& assets) {
        FileUtils::writeFile(m_shipped, manifestOf(version, assets));
    }

    // Serves the manifest and matching files. A test that wants a mismatch replaces a file after
    // this call.
    void publish(const std::string& version, const Contents& assets) {
        m_server.serve("/manifest", manifestOf(version, assets));
        for (const auto& [path, content] : assets) m_server.serve("/files/" + path, content);
    }

    /// Starts the program anew and updates. Gives the last event.
    ManifestUpdater::EventCode update() {
        m_updater = std::make_unique<ManifestUpdater>(m_shipped, m_storage);
        m_updater->setListener([this](const ManifestUpdater::Event& event) { m_last = event; });
        m_updater->update();
        EXPECT_TRUE(FinishHttpRequests());
        return m_last.code;
    }

    std::string m_shipped = m_folder.path() + "project.manifest";
    std::unique_ptr<ManifestUpdater> m_updater;
    // No test expects kProgress as its last event, so a first update that reports nothing can't
    // pass.
    ManifestUpdater::Event m_last{kProgress};
};

TEST(Manifest, HasKnownDigestsAndEscapedAddresses) {
    EXPECT_EQ(Manifest::digestOf(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The slash after the host is not doubled and the one inside the name stays. An unescaped
    // question mark would start a query, and 厅 becomes its three UTF-8 bytes.
    EXPECT_EQ(Manifest{.packageUrl = "http://host/"}.urlOf("a b/厅?.png"), "http://host/a%20b/%e5%8e%85%3f.png");
}

TEST_F(ManifestUpdate, FetchesOnlyWhatChangedAndRemembersIt) {
    // Version parts compare as numbers: 10 is above 9, though as text "1.10" sorts before "1.9".
    // The archive's content lands beside it, in hall/z.
    publish("1.10", {{"hall/same.txt", "same"}, {"hall/old.txt", "new"}, {"hall/more.zip", ZipOf({{"z/z.txt", "z"}})}});
    EXPECT_EQ(update(), kUpdateFinished);
    EXPECT_EQ(m_last.percent, 100);
    EXPECT_EQ(stored("hall/old.txt"), "new");
    EXPECT_EQ(stored("hall/z/z.txt"), "z");
    EXPECT_EQ(m_server.requestCount("/files/hall/same.txt"), 0);
    EXPECT_EQ(update(), kAlreadyUpToDate);
}

TEST_F(ManifestUpdate, AFileWithAWrongDigestIsNotKeptAndIsTriedAgain) {
    publish("2", {{"a", "right"}, {"b", "fine"}});
    // The manifest still holds the digest of "right", so this content is refused while b is kept.
    // No manifest is stored yet, as the update is incomplete.
    m_server.serve("/files/a", "forged");
    EXPECT_EQ(update(), kUpdateFailed);
    EXPECT_THAT(everyFile(), UnorderedElementsAre("project.manifest", "store/b"));

    m_server.serve("/files/a", "right");
    // Fetches only what failed: b was requested once before and stays at one request.
    m_updater->downloadFailedAssets();
    EXPECT_TRUE(FinishHttpRequests());
    EXPECT_EQ(m_last.code, kUpdateFinished);
    EXPECT_EQ(stored("a"), "right");
    EXPECT_EQ(m_server.requestCount("/files/b"), 1);
}

TEST_F(ManifestUpdate, RefusesBadManifests) {
    EXPECT_EQ(update(), kManifestDownloadFailed);
    // Not an object, nested 5000 deep, a path that leads out of storage, and an asset without a
    // digest.
    for (const std::string& bad : {std::string("[1]"), std::string(5000, '['), manifestOf("2", {{"../escaped", "x"}}),
                                   std::string(R"({"version": "2", "assets": {"no digest": {}}})")}) {
        m_server.serve("/manifest", bad);
        EXPECT_EQ(update(), kManifestParseFailed);
    }
    publish("1.8", {{"older", "x"}});
    EXPECT_EQ(update(), kAlreadyUpToDate);
    EXPECT_THAT(everyFile(), ElementsAre("project.manifest"));

    FileUtils::removeFile(m_shipped);
    EXPECT_EQ(update(), kNoLocalManifest);
}

TEST_F(ManifestUpdate, StaleDownloadsDoNotHideNewerFiles) {
    publish("2", {{"dropped", "x"}, {"kept", "x"}});
    update();
    publish("3", {{"kept", "x"}});
    update();
    EXPECT_EQ(stored("dropped"), "");
    EXPECT_EQ(stored("kept"), "x");

    // Stands for a newer program that ships version 4 while storage holds 3. The stored files
    // would hide the shipped ones, so storage is emptied, its manifest included.
    ship("4", {{"kept", "newer"}});
    EXPECT_EQ(update(), kAlreadyUpToDate);
    EXPECT_THAT(everyFile(), ElementsAre("project.manifest"));
}

TEST_F(ManifestUpdate, TheListenerMayDestroyTheUpdater) {
    publish("2", {{"a", "x"}, {"b", "x"}});
    m_updater = std::make_unique<ManifestUpdater>(m_shipped, m_storage);
    // Resetting the updater may also destroy this very listener while it runs, so nothing captured
    // may be used after the reset.
    m_updater->setListener([this](const ManifestUpdater::Event& event) {
        if (event.code == kAssetUpdated) m_updater.reset();
    });
    m_updater->update();
    EXPECT_TRUE(FinishHttpRequests());
    // Either file may arrive first, so the check is only that one reads "x" and the other is
    // missing.
    EXPECT_NE(stored("a"), stored("b")) << "the second download was cancelled";
}

}  // namespace
}  // namespace engine
