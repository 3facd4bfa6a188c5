// A sprite that shows a default picture until the picture at a URL has arrived. Pictures are cached in the writable
// folder. Its parent owns it, and so does its download while that runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/Sprite.h"

namespace engine {
struct HttpResponse;
}

class OnlineImageSprite : public engine::Sprite {
public:
    using CallBack = std::function<void(engine::Sprite* sprite)>;

    /// A cached picture shows at once. With `deleteAfterLoad` its file does not stay in the cache. Null when there is
    /// neither a cached nor a default picture.
    static OnlineImageSprite* create(const std::string& defaultPicture, const std::string& url,
                                     bool deleteAfterLoad = false);
    using engine::Sprite::init;
    bool init(const std::string& defaultPicture, const std::string& url, bool deleteAfterLoad);

    static void InitOnlineImageDir();
    /// Empties the cache folder.
    static void DeleteCache();
    /// Forgets the URL's picture, on disk and in memory, so that the next sprite fetches it again.
    static void DeleteImage(const std::string& url);

    /// The URL's cache file, named after its last part. URLs come from servers and other players, so this is empty
    /// when that part is no plain file name, and such a URL is never fetched, read or deleted.
    static std::string getImagePath(const std::string& url);
    /// Gives the cache file, or an empty text when it was not written in full.
    static std::string saveImage(const std::string& url, std::span<const std::uint8_t> body);

    /// Whether the URL's cache file exists. Also makes that file the image name.
    bool isExist(const std::string& url);
    /// The cache file, or the default picture when the URL cannot be fetched.
    const std::string& getImageName() const { return m_imageName; }

    /// A size that the sprite keeps when the picture arrives.
    bool SetSrcContentSize(engine::Size size);
    /// Called after a download has been stored and applied; never for a cached picture or a failed download.
    void SetCallBack(CallBack callBack) { m_callBack = std::move(callBack); }

    /// The first searches from the start again after each replacement, the second goes on behind it.
    static std::string& replace_all(std::string& text, const std::string& from, const std::string& to);
    static std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);

private:
    static constexpr char m_onlineImageDir[] = "OnlineImage/";

    static std::string CacheFolder();

    engine::Texture* LoadCachedFile(const std::string& path) const;
    void downloadImage(const std::string& url);
    void onDownloadCompleted(const engine::HttpResponse& response);

    CallBack m_callBack;
    std::string m_imageName;
    bool m_deleteAfterLoad = false;
    std::optional<engine::Size> m_fixedSize;
};

/// Is told whether a cache file was removed. One that stays does no harm, so nothing follows.
inline void DeleteFlie(bool /*removed*/) {}
