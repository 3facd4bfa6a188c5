// The launch layer, which can download a newer resource package behind a progress bar. Launch shows it for the first
// frame and goes straight on to the game without starting that; the scene, which owns the layer, then drops it. A check
// that is under way then goes on without the layer, and a package that comes once the game has started waits for the
// next launch, so that the running game never mixes the files of two versions.
#pragma once

#include <memory>
#include <string>

#include "engine/Layer.h"
#include "engine/update/ZipUpdater.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

/// Where a downloaded package leaves its resources.
std::string GetDownloadResourceDir();

class Upgrade : public engine::Layer, public engine::ZipUpdater::Delegate {
public:
    Upgrade();
    ~Upgrade() override;
    bool init() override;
    void cleanup() override;

    /// Starts the game with the resources there are.
    void upgrade();

    /// Takes effect for an updater that has not been made yet.
    void SetUrl(const std::string& packageUrl, const std::string& versionUrl);
    /// Made on first demand, with this layer as its delegate.
    engine::ZipUpdater* getAssetManager();
    /// Also puts in place a package that came too late for the launch before.
    void initDownloadDir();
    /// Throws away what has been downloaded.
    void reset(engine::Node* sender);

    void onProgress(int percent) override;
    void onSuccess() override;
    void onError(int code) override;

private:
    static engine::Vec2 BarPlace();
    /// The background and the progress bar, once an update is to be checked.
    void AddPictures();
    void ShowProgress(bool shown);
    /// Lets the layer outlive the scene while its check runs.
    void KeepUntilTheCheckEnds();
    void CheckEnded();

    std::string m_storagePath;
    std::string m_packageUrl;
    std::string m_versionUrl;
    std::unique_ptr<engine::ZipUpdater> m_updater;

    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::Sprite> m_barFrame;
    engine::Ref<engine::Sprite> m_barFill;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<Upgrade> m_keptForTheCheck;
};
