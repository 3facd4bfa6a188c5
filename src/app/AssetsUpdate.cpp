/*
 * Runs one manifest update and turns the updater's events into one of two endings. StartUpdate
 * works in a fixed order: the updater is built from the paths, and the download needs the updater.
 * A failed download is retried on that same updater, and only the successful ending adds search
 * paths and calls the delegate.
 */
#include "app/AssetsUpdate.h"

#include "engine/FileUtils.h"

CAssetsUpdate* g_pAssetsUpdate = nullptr;

namespace {

constexpr int kMaxRetries = 4;

/// Of all updates in the process, since the last one gave up.
int s_failures = 0;

}  // namespace

CAssetsUpdate* CAssetsUpdate::create(const std::string& name) {
    return engine::create<CAssetsUpdate>(name);
}

bool CAssetsUpdate::init(const std::string& name) {
    if (!Node::init()) return false;
    m_setName = name;
    m_delegate = nullptr;
    m_updater.reset();
    return true;
}

void CAssetsUpdate::StartUpdate() {
    _initPath();
    _initAssetMgr();
    startDownloadCallback();
}

void CAssetsUpdate::_initPath() {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    m_manifestPath = m_setName + "/version/project.manifest";
    m_storageRoot = files->getWritablePath() + "update/";
    m_storagePath = m_storageRoot + m_setName;
    if (!files->isDirectoryExist(m_storageRoot)) engine::FileUtils::createDirectory(m_storagePath);
}

void CAssetsUpdate::_initAssetMgr() {
    m_updater = std::make_unique<engine::ManifestUpdater>(m_manifestPath, m_storageRoot);
}

void CAssetsUpdate::startDownloadCallback() {
    // Without a loaded local manifest the run ends here, before a listener is set.
    if (!m_updater || !m_updater->isLocalManifestLoaded()) {
        onLoadEnd();
        return;
    }
    m_updater->setListener([this](const engine::ManifestUpdater::Event& event) { OnUpdaterEvent(event); });
    m_updater->update();
}

void CAssetsUpdate::OnUpdaterEvent(const engine::ManifestUpdater::Event& event) {
    using Code = engine::ManifestUpdater::EventCode;
    switch (event.code) {
        case Code::kNoLocalManifest:
        case Code::kManifestDownloadFailed:
        case Code::kManifestParseFailed:
            onLoadEnd();
            break;
        case Code::kAlreadyUpToDate:
        case Code::kUpdateFinished:
            onLoadEndSuccess();
            break;
        case Code::kUpdateFailed:
            // Failures 1 to 4 in the count each fetch the failed assets again; the fifth sets the
            // count back to 0 and ends the run without the delegate.
            if (++s_failures > kMaxRetries) {
                s_failures = 0;
                onLoadEnd();
            } else {
                m_updater->downloadFailedAssets();
            }
            break;
        default:
            break;
    }
}

void CAssetsUpdate::onLoadEndSuccess() {
    // The paths go in before the delegate runs, so that what it loads can already come from the
    // downloaded files.
    engine::FileUtils::getInstance()->addSearchPath(m_storagePath, true);
    engine::FileUtils::getInstance()->addSearchPath(m_storagePath + "/Assert", true);
    if (m_delegate) m_delegate();
}
