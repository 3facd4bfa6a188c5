/*
 * Slides nodes in and out, changes how sprites are drawn and lists picture files. The slides
 * differ only in offsets and easing, so each fills a `Slide` and leaves the work to `Run`. The
 * picture listing first looks for the folder that holds a known resource, then lists a subfolder
 * next to it and keeps what looks like a picture.
 */
#include "foundation/SpriteHelpers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/Actions.h"
#include "engine/FileUtils.h"
#include "engine/Program.h"
#include "engine/Sprite.h"

using engine::Action;
using engine::FileUtils;
using engine::Node;
using engine::Vec2;
namespace act = engine::act;

namespace {

// Both offsets count from the node's position when the slide begins. An easing left out keeps the
// speed even.
struct Slide {
    Vec2 fromOffset;
    Vec2 toOffset;
    Action* (*easing)(Action*) = [](Action* move) { return move; };
};

void Run(const Slide& slide, Node* node, float delay, float duration, std::function<void()> done) {
    if (!node) return;
    node->stopAllActions();
    // Read after the actions stop, so a slide that interrupts another takes the point reached so
    // far as home. With home (100, 50) and `fromOffset` (-300, 0) the node jumps to (-200, 50) at
    // once, before any delay, and then travels back to (100, 50).
    const Vec2 home = node->getPosition();
    node->setPosition(home + slide.fromOffset);
    node->runAction(act::sequence(delay != 0 ? act::delay(delay) : nullptr,
                                  slide.easing(act::moveTo(duration, home + slide.toOffset)), std::move(done)));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsPicturePath(std::string_view path) {
    constexpr std::array<std::string_view, 4> kSuffixes{".png", ".PNG", ".jpg", ".JPG"};
    // Ruling out "./" rules out "../" as well. A suffix counts anywhere in the path, in these four
    // spellings only.
    return !Contains(path, "./") && std::ranges::any_of(kSuffixes, [&](auto suffix) { return Contains(path, suffix); });
}

/// The search path that holds the resource; empty when none does.
std::string FolderHolding(const std::string& resource) {
    const FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> folders = files->getSearchPaths();
    // Comes last, so a search path wins over the root. Folder and resource are joined without a
    // slash, so each folder has to bring its own.
    folders.push_back(files->getResourceRoot());
    const auto found = std::ranges::find_if(folders, [&](const std::string& folder) {
        return files->isDirectoryExist(folder + resource) || files->isFileExist(folder + resource);
    });
    return found != folders.end() ? *found : "";
}

}  // namespace

void MoveSpriteOut(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done) {
    Run({.fromOffset = {dx, dy}, .easing = act::easeBackOut}, node, delay, duration, std::move(done));
}

void MoveSpriteIn(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done) {
    Run({.toOffset = {dx, dy}, .easing = act::easeBackIn}, node, delay, duration, std::move(done));
}

void MoveSpriteOutLine(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done) {
    Run({.fromOffset = {dx, dy}}, node, delay, duration, std::move(done));
}

void MoveSpriteInLine(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done) {
    Run({.toOffset = {dx, dy}}, node, delay, duration, std::move(done));
}

void SetSpritePicture(engine::Sprite* sprite, const std::string& name) {
    if (name.starts_with('#')) {
        sprite->setSpriteFrame(name.substr(1));
    } else {
        sprite->setTexture(name);
    }
}

void spriteAddGray(engine::Sprite* sprite) {
    if (sprite) sprite->setProgram(engine::Program::load("shader/gray.vsh", "shader/gray.fsh"));
}

void sprRemoveGray(engine::Sprite* sprite) {
    if (sprite) sprite->setProgram(nullptr);
}

engine::Sprite* CloneSprite(const engine::Sprite* sprite) {
    // Colour, rotation and shader are not carried over, so the clone of a greyed sprite is not
    // grey.
    auto* clone = engine::Sprite::create();
    clone->setTexture(sprite->getTexture());
    clone->setPosition(sprite->getPosition());
    clone->setAnchorPoint(sprite->getAnchorPoint());
    clone->setScale(sprite->getScaleX(), sprite->getScaleY());
    return clone;
}

void DeleteVector(std::vector<std::uint8_t>& bytes, std::uint8_t value, int count) {
    for (; count > 0; --count) {
        // Removing 3 twice from 3, 5, 3, 3 leaves 5, 3. With fewer matches than `count` the loop
        // ends early.
        const auto found = std::ranges::find(bytes, value);
        if (found == bytes.end()) return;
        bytes.erase(found);
    }
}

std::vector<std::string> dfsFolder(const std::string& folder, int) {
    // Inside a package "assets/" is the resource root; in an absolute path it is a folder like any other.
    constexpr std::string_view kAssets = "assets/";
    const auto assetsAt = folder.starts_with('/') ? std::string::npos : folder.find(kAssets);
    const std::string opened = assetsAt == std::string::npos ? folder : folder.substr(assetsAt + kAssets.size());

    std::vector<std::string> paths = FileUtils::getInstance()->listFiles(opened);
    // The results keep the caller's folder, not the opened one: "assets/img" is listed as "img",
    // but its files come back as "assets/img/a.png".
    for (std::string& path : paths) path = folder + "/" + path;
    return paths;
}

std::vector<std::string> GetAllFiles(const std::string& subFolder) {
    std::vector<std::string> pictures;
    for (const std::string& path : dfsFolder(FolderHolding("RoomSceneImg") + subFolder)) {
        // "assets/UI/room/a.png" becomes "UI/room/a.png".
        if (IsPicturePath(path)) pictures.push_back(Contains(path, "UI/") ? path.substr(path.find("UI/")) : path);
    }
    return pictures;
}
