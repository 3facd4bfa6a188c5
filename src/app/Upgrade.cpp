/*
 * Shows the launch line, runs the update check and starts the game when the check is done. A
 * package's files move through three directories: the updater unpacks into incoming/, a complete
 * package is moved to next/, and from there into Resources/, which the game reads. The last move
 * happens only while the game has not started; otherwise the package waits for `initDownloadDir`
 * at a later launch. The updater reports back through `onProgress`, `onSuccess` and `onError`, and
 * may still do so after the layer has left the screen.
 */
#include "app/Upgrade.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/OperatorValues.h"
#include "engine/FileUtils.h"
#include "engine/FrameCache.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "foundation/GameEngine.h"
#include "foundation/NodeBuilders.h"
#include "foundation/Resources.h"

namespace {

// The layout files are not loaded yet, so these two nodes are built in.
constexpr char kBackgroundNode[] = R"({
    "ctype": "SpriteObjectData", "Name": "LoadingBG", "Tag": 268, "Alpha": 151,
    "FileData": {"Type": "Normal", "Path": "UI/UISmall/Image/loadingbg.jpg", "Plist": ""},
    "Position": {"X": 640, "Y": 360}, "Size": {"X": 1280, "Y": 720},
    "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "Scale": {"ScaleX": 1, "ScaleY": 1},
    "BlendFunc": {"Src": 770, "Dst": 771}, "UserData": "autoScaleX;autoScaleY;autoLayout;"})";
constexpr char kBarNode[] = R"({
    "ctype": "SpriteObjectData", "Name": "processbg", "Tag": 73,
    "FileData": {"Type": "PlistSubImage", "Plist": "LoadingProcess.plist"},
    "Position": {"X": 0, "Y": 213}, "Size": {"X": 205, "Y": 62},
    "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "Scale": {"ScaleX": 1, "ScaleY": 1},
    "BlendFunc": {"Src": 1, "Dst": 771}})";

// The sheets are loaded and later found in the texture cache under these same names.
constexpr char kBackgroundSheet[] = "LoadingBG.pvr.ccz";
constexpr char kBarSheet[] = "LoadingProcess.pvr.ccz";
constexpr std::uint8_t kBackgroundOpacity = 173;
constexpr int kBackgroundZOrder = -1;
constexpr int kBarZOrder = 2;
constexpr float kLabelSize = 22;
constexpr engine::Vec2 kLabelFromBar{0, -28};
constexpr std::chrono::seconds kConnectionTimeout{12};

std::string DownloadDir() {
    return engine::FileUtils::getInstance()->getWritablePath() + "download/";
}

// The updater unpacks here; a whole package then waits as the next one until a launch puts it in place.
std::string IncomingDir() {
    return DownloadDir() + "incoming/";
}

std::string NextPackageDir() {
    return DownloadDir() + "next/";
}

/// Moves every file of `from` over its namesake in `to`, and drops `from`.
void MoveFilesOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Errors are collected here instead of thrown. A `from` that does not exist gives an empty
    // walk, so a launch with no waiting package changes nothing.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // The paths are gathered first, because renaming files during the walk would change the
    // directories being walked.
    for (const std::filesystem::path& file : files) {
        // Keeps the path below `from`: next/UI/a.plist lands on Resources/UI/a.plist. Files of
        // `to` without a namesake stay, so a package may hold just the changed ones.
        const std::filesystem::path target = to / std::filesystem::relative(file, from, error);
        std::filesystem::create_directories(target.parent_path(), error);
        // A rename works within one file system; the directories passed in all lie under
        // `DownloadDir`.
        std::filesystem::rename(file, target, error);
    }
    std::filesystem::remove_all(from, error);
}

// Frame and fill share one description and differ in the picture's path. With a null parent the
// sprite is left for the caller to place.
engine::Sprite* AddBarSprite(const char* frame, engine::Node* parent) {
    Json::Value node = engine::json::parse(kBarNode);
    node["FileData"]["Path"] = frame;
    return AddSpriteByJson(node, parent);
}

}  // namespace

std::string GetDownloadResourceDir() {
    return DownloadDir() + "Resources/";
}

Upgrade::Upgrade() {
    const std::string& server = GetOperatorValues().updateUrl;
    SetUrl(server + "vantax-update-temp-package_android.zip", server + "version");
}

Upgrade::~Upgrade() = default;

bool Upgrade::init() {
    if (!Layer::init()) return false;
    initDownloadDir();

    // The first frame shows this line alone, before the string table is filled. The pictures wait for an update to
    // check, since the game goes on at once without one, and decoding them would only slow that frame down.
    const bool simplified = g_pGameEngine && g_pGameEngine->GetLaguageCode() == kLanguageSimplified;
    m_label = engine::Label::create(simplified ? "正在检查更新" : "正在檢查更新", kLabelSize);
    m_label->setBold();
    m_label->setPosition(BarPlace() + kLabelFromBar);
    addChild(m_label);
    return true;
}

engine::Vec2 Upgrade::BarPlace() {
    // On a visible area of 1280 by 720 this is (640, 180), which puts the label at (640, 152).
    return engine::visibleSize().at({0.5F, 0.25F});
}

void Upgrade::AddPictures() {
    // Called again for each progress report, so `m_bar` marks that the pictures are there.
    if (m_bar) return;
    LoadTexture("LoadingBG.plist", kBackgroundSheet);
    LoadTexture("LoadingProcess.plist", kBarSheet);
    // The picture bears the game's name, in the reader's script.
    Json::Value background = engine::json::parse(kBackgroundNode);
    if (!IsSimplifiedChinese()) background["FileData"]["Path"] = "UI/UISmall/Image/loadingbg_f.jpg";
    m_background = AddSpriteByJson(background, this);
    if (m_background) {
        m_background->setOpacity(kBackgroundOpacity);
        // Behind the label, which `init` added earlier.
        m_background->setLocalZOrder(kBackgroundZOrder);
    }
    m_barFrame = AddBarSprite("bar_1_0.png", this);
    m_barFrame->setPosition(BarPlace());

    // Gets no parent, because the progress timer draws it.
    m_barFill = AddBarSprite("bar_1_1.png", nullptr);
    m_bar = engine::ProgressTimer::create(m_barFill);
    m_bar->setType(engine::ProgressTimer::Type::kBar);
    // Only the width changes with the percentage, starting from the left end.
    m_bar->setBarChangeRate({1, 0});
    m_bar->setMidpoint({0, 1});
    m_bar->setPosition(BarPlace());
    addChild(m_bar, kBarZOrder);
    ShowProgress(false);
}

void Upgrade::cleanup() {
    // The updater belongs to this layer and has it as its delegate, so neither may go while a
    // check is running.
    if (m_updater && m_updater->isUpdating()) KeepUntilTheCheckEnds();
    for (engine::Sprite* sprite : {m_background.get(), m_barFrame.get(), m_barFill.get()}) {
        if (!sprite) continue;
        sprite->removeFromParent();
        engine::textureCache().remove(sprite->getTexture());
    }
    for (const char* sheet : {kBackgroundSheet, kBarSheet}) {
        if (engine::Texture* picture = engine::textureCache().find(sheet)) {
            // The frames are looked up by their picture, so they go before the picture leaves the
            // cache.
            engine::frameCache().removeFramesOf(picture);
            engine::textureCache().remove(picture);
        }
    }
    Layer::cleanup();
}

// Goes on without a check. Should a check end later, `onSuccess` sees that the game has started.
void Upgrade::upgrade() {
    g_pGameEngine->StartScene();
}

void Upgrade::SetUrl(const std::string& packageUrl, const std::string& versionUrl) {
    m_packageUrl = packageUrl;
    m_versionUrl = versionUrl;
}

engine::ZipUpdater* Upgrade::getAssetManager() {
    // Built on first use with the addresses held then; a later `SetUrl` does not reach an updater
    // that exists.
    if (!m_updater) {
        AddPictures();  // The layer stays up for the check and the download.
        m_updater = std::make_unique<engine::ZipUpdater>(m_packageUrl, m_versionUrl, IncomingDir());
        m_updater->setDelegate(this);
        m_updater->setConnectionTimeout(kConnectionTimeout);
    }
    return m_updater.get();
}

void Upgrade::initDownloadDir() {
    m_storagePath = DownloadDir();
    engine::FileUtils::createDirectory(m_storagePath);
    // Only before the start, since running screens were built from the files in Resources/.
    if (!g_pGameEngine || !g_pGameEngine->HasStarted()) MoveFilesOver(NextPackageDir(), GetDownloadResourceDir());
}

void Upgrade::KeepUntilTheCheckEnds() {
    // The layer holds itself until `CheckEnded` lets go.
    m_keptForTheCheck = this;
}

void Upgrade::CheckEnded() {
    // Not at once: the updater that calls is the layer's own.
    if (m_keptForTheCheck) engine::scheduler().post([kept = std::exchange(m_keptForTheCheck, {})] {});
}

void Upgrade::reset(engine::Node*) {
    // Takes the unpacked, waiting and installed files together; `initDownloadDir` then makes the
    // empty directory again.
    engine::FileUtils::removeDirectory(m_storagePath);
    getAssetManager()->deleteVersion();
    initDownloadDir();
}

void Upgrade::ShowProgress(bool shown) {
    if (!m_bar) return;
    m_barFrame->setVisible(shown);
    m_bar->setVisible(shown);
}

void Upgrade::onProgress(int percent) {
    // A negative value carries no percentage, and the display stays as it was.
    if (percent < 0) return;
    AddPictures();
    ShowProgress(true);
    m_label->setVisible(true);
    m_label->setString("更新 " + std::to_string(percent) + "%");
    m_bar->setPercentage(static_cast<float>(percent));
}

void Upgrade::onSuccess() {
    // The hold is released by a posted task, so the layer can still be used below.
    CheckEnded();
    m_label->setString("download success");
    m_label->setVisible(false);
    // Goes through next/ even when it is installed at once, so both cases share one path and a
    // started game leaves the package there.
    MoveFilesOver(IncomingDir() + "Resources", NextPackageDir());
    // The screens that the player is using stay, on the files that they were built from.
    if (g_pGameEngine->HasStarted()) return;
    MoveFilesOver(NextPackageDir(), GetDownloadResourceDir());
    engine::FileUtils::getInstance()->addSearchPath(GetDownloadResourceDir(), true);
    // Last, because starting the game removes this layer.
    g_pGameEngine->StartScene();
}

void Upgrade::onError(int code) {
    // Without a new version `onSuccess` follows and ends the check itself.
    if (code != engine::ZipUpdater::kNoNewVersion) CheckEnded();
    if (code == engine::ZipUpdater::kNoNewVersion) {
        m_label->setString("no new version");
        // Having nothing to download counts as success: a package still waiting is installed and
        // the game starts.
        onSuccess();
    } else if (code == engine::ZipUpdater::kNetwork) {
        m_label->setString("network error");
    } else if (code == engine::ZipUpdater::kCreateFile) {
        m_label->setString("create file error");
    }
}
