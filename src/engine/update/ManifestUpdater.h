// Brings a set of resources up to date file by file: it compares the local manifest with the server's, downloads what
// has changed and checks each file against its digest. Owned by whoever updates; destroying it cancels the update.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/http/HttpClient.h"
#include "engine/update/Manifest.h"

namespace engine {

class ManifestUpdater {
public:
    enum class EventCode {
        // Each update ends in one of these.
        kNoLocalManifest,
        kManifestDownloadFailed,
        kManifestParseFailed,
        kAlreadyUpToDate,
        kUpdateFinished,
        kUpdateFailed,
        // These come on the way.
        kNewVersionFound,
        kProgress,
        kAssetUpdated,
        kAssetFailed,
        kDecompressFailed,
    };

    struct Event {
        EventCode code;
        /// The path, in the events about one asset.
        std::string asset;
        /// The share of the changed assets that has arrived.
        int percent = 0;
    };

    using Listener = std::function<void(const Event& event)>;

    /// `manifestFile` is the shipped manifest, found through the search paths. Files go into `storagePath`.
    ManifestUpdater(const std::string& manifestFile, const std::string& storagePath);
    ~ManifestUpdater();
    ManifestUpdater(const ManifestUpdater&) = delete;
    ManifestUpdater& operator=(const ManifestUpdater&) = delete;

    /// The listener runs on the engine's thread, and may destroy the updater.
    void setListener(Listener listener) { m_listener = std::move(listener); }

    bool isLocalManifestLoaded() const { return m_local.has_value(); }
    /// The shipped manifest, or that of a finished update when it is newer.
    const std::optional<Manifest>& getLocalManifest() const { return m_local; }

    /// Does nothing while an update is running.
    void update();
    /// After `kUpdateFailed`, tries again the assets that did not arrive.
    void downloadFailedAssets();

private:
    bool isRunning() const { return m_manifestRequest != 0 || !m_downloads.empty(); }
    void onManifest(const HttpResponse& response);
    void downloadMissing();
    void onAsset(const std::string& path, const HttpResponse& response);
    EventCode store(const std::string& path, const HttpResponse& response) const;
    void finish();
    void removeAssets(const Manifest& old, const Manifest& kept) const;
    /// False when the listener has destroyed the updater.
    bool emit(EventCode code, const std::string& asset = {});

    std::string m_storagePath;
    std::string m_storedManifestPath;
    std::optional<Manifest> m_local;
    std::optional<Manifest> m_remote;
    std::string m_remoteText;
    std::set<std::string> m_missing;
    std::size_t m_changedCount = 0;
    HttpClient::RequestId m_manifestRequest = 0;
    std::map<std::string, HttpClient::RequestId> m_downloads;
    Listener m_listener;
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>();
};

}  // namespace engine
