// Textures by file name or key, each loaded once. The director owns it.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

class TextureCache {
public:
    using Callback = std::function<void(Texture*)>;

    /// Null, and a miss, when the file is missing or damaged.
    Texture* addImage(std::string_view file);
    /// Stores the image under a key, in place of what was there.
    Texture* addImage(Image image, std::string_view key);
    /// Decodes on another thread. Callbacks run in later steps, in the order asked, with null for a failure.
    void addImageAsync(std::string_view file, Callback callback);
    /// The background loads of that file go on, but call nobody.
    void cancelCallbacks(std::string_view file);

    /// Null when it is not cached.
    Texture* find(std::string_view fileOrKey) const;
    void remove(std::string_view fileOrKey);
    void remove(const Texture* texture);
    /// Drops the textures that no sprite or frame uses.
    void removeUnused();
    void clear();

    /// Blocks until every background load is decoded, so that the next step delivers them all.
    void waitForBackgroundLoads();
    /// Called by the director on each step.
    void deliverBackgroundLoads();

private:
    struct Load {
        std::string file;
        std::string path;
        Callback callback;
        std::future<std::optional<Image>> image;
    };

    std::string keyFor(std::string_view fileOrKey) const;
    Texture* store(std::string_view file, const std::string& path, std::optional<Image> image);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::deque<Load> m_loads;
};

TextureCache& textureCache();

}  // namespace engine
