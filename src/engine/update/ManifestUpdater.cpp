#include "engine/update/ManifestUpdater.h"

#include <algorithm>
#include <utility>

#include "engine/update/Download.h"
#include "engine/update/Unzip.h"

namespace engine {
namespace {

std::optional<Manifest> loadManifest(const std::string& file) {
    return Manifest::parse(FileUtils::getInstance()->getStringFromFile(file));
}

/// Several sets of resources share one storage folder, and their manifests differ only in their folders.
std::string flattened(std::string path) {
    std::ranges::replace(path, '/', '_');
    return path;
}

}  // namespace

ManifestUpdater::ManifestUpdater(const std::string& manifestFile, const std::string& storagePath)
    : m_storagePath(FileUtils::asFolder(storagePath)),
      m_storedManifestPath(m_storagePath + flattened(manifestFile)),
      m_local(loadManifest(manifestFile)) {
    auto stored = loadManifest(m_storedManifestPath);
    if (!m_local || !stored) return;
    if (stored->isNewerThan(*m_local)) {
        m_local = std::move(stored);
    } else {
        // The program itself has been updated since, and older downloads would hide its files.
        removeAssets(*stored, {});
        FileUtils::removeFile(m_storedManifestPath);
    }
}

ManifestUpdater::~ManifestUpdater() {
    HttpClient::getInstance()->cancel(m_manifestRequest);
    for (const auto& [path, request] : m_downloads) HttpClient::getInstance()->cancel(request);
}

void ManifestUpdater::update() {
    if (isRunning()) return;
    if (!m_local) {
        emit(EventCode::kNoLocalManifest);
        return;
    }
    m_manifestRequest = HttpClient::getInstance()->send({.url = m_local->remoteManifestUrl},
                                                        [this](const HttpResponse& response) { onManifest(response); });
}

void ManifestUpdater::onManifest(const HttpResponse& response) {
    m_manifestRequest = 0;
    m_remoteText = asText(response.body);
    m_remote = response.succeeded ? Manifest::parse(m_remoteText) : std::nullopt;
    m_missing.clear();
    if (!m_remote) {
        emit(response.succeeded ? EventCode::kManifestParseFailed : EventCode::kManifestDownloadFailed);
        return;
    }
    if (!m_remote->isNewerThan(*m_local)) {
        emit(EventCode::kAlreadyUpToDate);
        return;
    }

    for (const auto& [path, asset] : m_remote->assets) {
        const auto known = m_local->assets.find(path);
        if (known == m_local->assets.end() || known->second != asset) m_missing.insert(path);
    }
    m_changedCount = m_missing.size();
    if (emit(EventCode::kNewVersionFound)) downloadMissing();
}

void ManifestUpdater::downloadFailedAssets() {
    if (!isRunning() && m_remote && m_remote->isNewerThan(*m_local)) downloadMissing();
}

void ManifestUpdater::downloadMissing() {
    if (m_missing.empty()) return finish();
    for (const std::string& path : m_missing) {
        m_downloads[path] =
            HttpClient::getInstance()->send(largeDownload(m_remote->urlOf(path)),
                                            [this, path](const HttpResponse& response) { onAsset(path, response); });
    }
}

void ManifestUpdater::onAsset(const std::string& path, const HttpResponse& response) {
    const EventCode outcome = store(path, response);
    if (outcome == EventCode::kAssetUpdated) m_missing.erase(path);
    if (!emit(outcome, path) || !emit(EventCode::kProgress)) return;
    m_downloads.erase(path);
    if (m_downloads.empty()) finish();
}

ManifestUpdater::EventCode ManifestUpdater::store(const std::string& path, const HttpResponse& response) const {
    const Manifest::Asset& asset = m_remote->assets.at(path);
    if (!response.succeeded || Manifest::digestOf(response.body) != asset.sha256) return EventCode::kAssetFailed;

    const std::string target = m_storagePath + path;
    if (asset.compressed) {
        const UnzipResult result = unzip(response.body, FileUtils::folderOf(target));
        return result == UnzipResult::kDone ? EventCode::kAssetUpdated : EventCode::kDecompressFailed;
    }
    return FileUtils::writeFile(target, response.body) ? EventCode::kAssetUpdated : EventCode::kAssetFailed;
}

// The manifest is written last, so that an update that broke off is made again.
void ManifestUpdater::finish() {
    const bool finished = m_missing.empty() && FileUtils::writeFile(m_storedManifestPath, m_remoteText);
    if (finished) {
        removeAssets(*m_local, *m_remote);
        m_local = m_remote;
    }
    emit(finished ? EventCode::kUpdateFinished : EventCode::kUpdateFailed);
}

void ManifestUpdater::removeAssets(const Manifest& old, const Manifest& kept) const {
    for (const auto& [path, asset] : old.assets) {
        if (!kept.assets.contains(path)) FileUtils::removeFile(m_storagePath + path);
    }
}

bool ManifestUpdater::emit(EventCode code, const std::string& asset) {
    const std::weak_ptr<bool> lifetime = m_lifetime;
    const std::size_t arrived = m_changedCount - m_missing.size();
    const int percent = m_changedCount == 0 ? 0 : static_cast<int>(arrived * 100 / m_changedCount);
    if (const Listener listener = m_listener) listener({code, asset, percent});
    return !lifetime.expired();
}

}  // namespace engine
