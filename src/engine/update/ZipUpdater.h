// Brings a folder up to date from a server that offers a version file and one zip package. Owned by whoever updates;
// destroying it cancels the update.
#pragma once

#include <chrono>
#include <string>

#include "engine/http/HttpClient.h"

namespace engine {

class ZipUpdater {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kNoNewVersion = 2, kUncompress = 3 };

    /// Called on the engine's thread. Each update ends in one `onSuccess` or `onError`, which may destroy the updater.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onProgress(int percent) = 0;
        virtual void onSuccess() = 0;
        /// `code` is an `ErrorCode`.
        virtual void onError(int code) = 0;
    };

    ZipUpdater(std::string packageUrl, std::string versionUrl, std::string storagePath);
    ~ZipUpdater();
    ZipUpdater(const ZipUpdater&) = delete;
    ZipUpdater& operator=(const ZipUpdater&) = delete;

    /// Not owned.
    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    void setConnectionTimeout(std::chrono::seconds timeout) { m_connectionTimeout = timeout; }
    std::chrono::seconds getConnectionTimeout() const { return m_connectionTimeout; }

    /// Fetches the version file and, when it differs from the stored version, fetches the package and unpacks it into
    /// the storage folder. Does nothing while an update is running.
    void update();
    bool isUpdating() const { return m_request != 0; }

    /// The version last unpacked; empty when there is none.
    std::string getVersion() const;
    void deleteVersion();

private:
    std::string versionFile() const;
    void onVersion(const HttpResponse& response);
    void onPackage(const HttpResponse& response, const std::string& version);
    void fail(ErrorCode code);

    std::string m_packageUrl;
    std::string m_versionUrl;
    std::string m_storagePath;
    std::chrono::seconds m_connectionTimeout{15};
    Delegate* m_delegate = nullptr;
    /// 0 while no update is running.
    HttpClient::RequestId m_request = 0;
};

}  // namespace engine
