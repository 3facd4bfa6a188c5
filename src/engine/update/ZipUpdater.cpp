#include "engine/update/ZipUpdater.h"

#include <utility>

#include "engine/update/Download.h"
#include "engine/update/Unzip.h"

namespace engine {
namespace {

constexpr std::size_t kLongestVersion = 256;

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

ZipUpdater::ZipUpdater(std::string packageUrl, std::string versionUrl, std::string storagePath)
    : m_packageUrl(std::move(packageUrl)),
      m_versionUrl(std::move(versionUrl)),
      m_storagePath(FileUtils::asFolder(std::move(storagePath))) {}

ZipUpdater::~ZipUpdater() {
    HttpClient::getInstance()->cancel(m_request);
}

std::string ZipUpdater::versionFile() const {
    return m_storagePath + ".version";
}

std::string ZipUpdater::getVersion() const {
    return FileUtils::getInstance()->getStringFromFile(versionFile());
}

void ZipUpdater::deleteVersion() {
    FileUtils::removeFile(versionFile());
}

void ZipUpdater::update() {
    if (m_request != 0) return;
    m_request = HttpClient::getInstance()->send(
        {.url = m_versionUrl, .connectTimeout = m_connectionTimeout, .maxResponseSize = kLongestVersion},
        [this](const HttpResponse& response) { onVersion(response); });
}

void ZipUpdater::onVersion(const HttpResponse& response) {
    const std::string version = trimmed(asText(response.body));
    if (!response.succeeded || version.empty()) return fail(kNetwork);
    if (version == getVersion()) return fail(kNoNewVersion);

    HttpRequest request = largeDownload(m_packageUrl);
    request.connectTimeout = m_connectionTimeout;
    request.onProgress = [this](int percent) {
        if (m_delegate) m_delegate->onProgress(percent);
    };
    m_request = HttpClient::getInstance()->send(
        std::move(request), [this, version](const HttpResponse& package) { onPackage(package, version); });
}

void ZipUpdater::onPackage(const HttpResponse& response, const std::string& version) {
    if (!response.succeeded) return fail(kNetwork);
    const UnzipResult result = unzip(response.body, m_storagePath);
    if (result == UnzipResult::kBadArchive) return fail(kUncompress);
    // The version is written last, so that an update that broke off is made again.
    if (result == UnzipResult::kCannotWrite || !FileUtils::writeFile(versionFile(), version)) return fail(kCreateFile);
    m_request = 0;
    if (m_delegate) m_delegate->onSuccess();
}

void ZipUpdater::fail(ErrorCode code) {
    m_request = 0;
    if (m_delegate) m_delegate->onError(code);
}

}  // namespace engine
