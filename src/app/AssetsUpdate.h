// An invisible node that brings one named set of resources up to date, and then puts the downloaded files in front of
// the shipped ones. The login scene starts the one in `g_pAssetsUpdate`, when there is one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/update/ManifestUpdater.h"

class CAssetsUpdate : public engine::Node {
public:
    /// The shipped manifest is `name`/version/project.manifest.
    static CAssetsUpdate* create(const std::string& name);
    using Node::init;
    virtual bool init(const std::string& name);

    /// Called when the resources are current; never after a failure.
    void setDelegate(std::function<void()> delegate) { m_delegate = std::move(delegate); }

    void StartUpdate();
    void _initPath();
    void _initAssetMgr();
    void startDownloadCallback();

    /// An update that fails goes on with the resources there are.
    void onLoadEnd() {}
    void onLoadEndSuccess();

private:
    void OnUpdaterEvent(const engine::ManifestUpdater::Event& event);

    std::unique_ptr<engine::ManifestUpdater> m_updater;
    std::string m_manifestPath;
    std::string m_storageRoot;
    std::string m_storagePath;
    std::string m_setName;
    std::function<void()> m_delegate;
};

/// The update that the login scene starts as it loads; null in this build, which ships its resources whole.
extern CAssetsUpdate* g_pAssetsUpdate;
