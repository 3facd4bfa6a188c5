/*
 * Shows a picture from a URL by trying the texture in memory first, then the file in the cache
 * folder, then a download, with the default picture on screen meanwhile. One path worked out from
 * the URL serves as texture key, file and image name, so saving, finding and deleting agree. A
 * finished download is written to that path and loaded from there, just as an older cached file
 * is. `init` clears the fixed size and the callback, so both have to be set after `create`.
 */
#include "foundation/OnlineImageSprite.h"

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "engine/http/HttpClient.h"
#include "foundation/Resources.h"

using engine::FileUtils;

namespace {

constexpr std::size_t kShortestUrl = 6;

// An empty name would give the bare cache folder, "." that folder again and ".." its parent. A
// zero byte would cut the name short in any function that takes C strings.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos;
}

}  // namespace

OnlineImageSprite* OnlineImageSprite::create(const std::string& defaultPicture, const std::string& url,
                                             bool deleteAfterLoad) {
    return engine::create<OnlineImageSprite>(defaultPicture, url, deleteAfterLoad);
}

bool OnlineImageSprite::init(const std::string& defaultPicture, const std::string& url, bool deleteAfterLoad) {
    m_fixedSize.reset();
    m_callBack = nullptr;
    m_deleteAfterLoad = deleteAfterLoad;

    const std::string path = getImagePath(url);
    m_imageName = path;
    if (!path.empty()) {
        engine::Texture* cached = engine::textureCache().find(path);
        // A file that exists but gives no texture leaves this null, and the picture is then
        // downloaded again below.
        if (!cached && isExist(url)) cached = LoadCachedFile(path);
        if (cached) return setTexture(cached);
    }

    if (!path.empty() && url.size() >= kShortestUrl) {
        downloadImage(url);
    } else {
        m_imageName = defaultPicture;
    }
    return setTexture(defaultPicture);
}

void OnlineImageSprite::InitOnlineImageDir() {
    FileUtils::createDirectory(CacheFolder());
}

void OnlineImageSprite::DeleteCache() {
    FileUtils::removeDirectory(CacheFolder());
    InitOnlineImageDir();
}

void OnlineImageSprite::DeleteImage(const std::string& url) {
    const std::string path = getImagePath(url);
    if (path.empty()) return;
    // `init` asks the texture cache before the disk, so with the file alone removed the old
    // picture would come back.
    engine::textureCache().remove(path);
    FileUtils::removeFile(path);
}

std::string OnlineImageSprite::getImagePath(const std::string& url) {
    const std::string name = GetFileName(url);
    return IsPlainFileName(name) ? CacheFolder() + name : "";
}

std::string OnlineImageSprite::saveImage(const std::string& url, std::span<const std::uint8_t> body) {
    const std::string path = getImagePath(url);
    return !path.empty() && FileUtils::writeFile(path, body) ? path : "";
}

bool OnlineImageSprite::isExist(const std::string& url) {
    const std::string path = getImagePath(url);
    if (path.empty()) return false;
    m_imageName = path;
    return FileUtils::getInstance()->isFileExist(path);
}

bool OnlineImageSprite::SetSrcContentSize(engine::Size size) {
    // Remembered as well as applied, because a new texture may bring its own size;
    // `onDownloadCompleted` sets this one again.
    m_fixedSize = size;
    setContentSize(size);
    return true;
}

// With "aa" to "a", "aaaa" shrinks step by step to "a" here, while `replace_all_distinct` stops at
// "aa". An empty `from` is found in any `to`, so it goes to that function too, which leaves the
// text alone.
std::string& OnlineImageSprite::replace_all(std::string& text, const std::string& from, const std::string& to) {
    // Searching again would never end.
    if (to.find(from) != std::string::npos) return replace_all_distinct(text, from, to);
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, from.size(), to);
    return text;
}

std::string& OnlineImageSprite::replace_all_distinct(std::string& text, const std::string& from,
                                                     const std::string& to) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string OnlineImageSprite::CacheFolder() {
    return FileUtils::getInstance()->getWritablePath() + m_onlineImageDir;
}

engine::Texture* OnlineImageSprite::LoadCachedFile(const std::string& path) const {
    engine::Texture* texture = engine::textureCache().addImage(path);
    // Runs whether or not a texture came out of the file, so an unreadable one goes too.
    if (m_deleteAfterLoad) DeleteFlie(FileUtils::removeFile(path));
    return texture;
}

void OnlineImageSprite::downloadImage(const std::string& url) {
    // The tag brings the URL back with the response, which `saveImage` needs to find the path. The
    // captured reference keeps the sprite alive even if its parent drops it first.
    engine::HttpClient::getInstance()->send(
        {.url = url, .tag = url},
        [self = engine::Ref(this)](const engine::HttpResponse& response) { self->onDownloadCompleted(response); });
}

void OnlineImageSprite::onDownloadCompleted(const engine::HttpResponse& response) {
    // After a failure the default picture stays and the callback is not called.
    if (!response.succeeded) return;
    const std::string path = saveImage(response.tag, response.body);
    if (path.empty()) return;

    if (engine::Texture* texture = LoadCachedFile(path)) {
        setTexture(texture);
        if (m_fixedSize) setContentSize(*m_fixedSize);
    }
    // A copy, since the callback may replace itself.
    if (const CallBack callBack = m_callBack) callBack(this);
}
