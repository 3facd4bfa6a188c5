/*
 * Maps keys and full paths to shared textures, and queues decodings that run on other threads.
 * Those threads only make images; textures are created and callbacks called in
 * deliverBackgroundLoads, strictly from the front of the queue. Both ways of loading a file end in
 * store, which records the path or the miss.
 */
#include "engine/TextureCache.h"

#include <SDL_thread.h>

#include <utility>

#include "engine/FileUtils.h"
#include "engine/Misses.h"

namespace engine {
namespace {

std::optional<Image> loadOnOwnThread(const std::string& path) {
    auto image = Image::load(path);
    if (image) image->premultiply();
    SDL_TLSCleanup();  // A failed decoding leaves its message in the thread's storage.
    return image;
}

}  // namespace

Texture* TextureCache::addImage(std::string_view file) {
    const std::string path = keyFor(file);
    if (const auto found = m_textures.find(path); found != m_textures.end()) return found->second;
    return store(file, path, Image::load(path));
}

Texture* TextureCache::addImage(Image image, std::string_view key) {
    Texture* texture = Texture::create(std::move(image));
    // An empty image leaves an earlier entry in place. A replaced texture lives on while others
    // hold it.
    if (texture) m_textures.insert_or_assign(std::string(key), texture);
    return texture;
}

void TextureCache::addImageAsync(std::string_view file, Callback callback) {
    Load load{.file = std::string(file), .path = keyFor(file), .callback = std::move(callback)};
    // Without a decoding the future stays invalid, which tells the delivery to look in the cache.
    // Two requests made before the first is delivered both decode.
    if (!m_textures.contains(load.path)) load.image = std::async(std::launch::async, loadOnOwnThread, load.path);
    m_loads.push_back(std::move(load));
}

void TextureCache::cancelCallbacks(std::string_view file) {
    for (Load& load : m_loads) {
        if (load.file == file) load.callback = nullptr;
    }
}

Texture* TextureCache::find(std::string_view fileOrKey) const {
    const auto found = m_textures.find(keyFor(fileOrKey));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view fileOrKey) {
    m_textures.erase(keyFor(fileOrKey));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() {
    // Destroying a future from std::async waits for its thread, so this blocks until running
    // decodings end.
    m_loads.clear();
    m_textures.clear();
}

void TextureCache::waitForBackgroundLoads() {
    for (const Load& load : m_loads) {
        if (load.image.valid()) load.image.wait();
    }
}

void TextureCache::deliverBackgroundLoads() {
    // What the callbacks ask for waits for the next step.
    for (std::size_t due = m_loads.size(); due > 0 && !m_loads.empty(); --due) {
        const auto& decoding = m_loads.front().image;
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        Load load = std::move(m_loads.front());
        m_loads.pop_front();

        const bool isNew = load.image.valid() && !m_textures.contains(load.path);
        // If another load stored the path meanwhile, that texture is used and the decoded image
        // dropped. If a cached one was removed since the request, addImage loads it here, on this
        // thread.
        Texture* texture = isNew ? store(load.file, load.path, load.image.get()) : addImage(load.file);
        if (load.callback) load.callback(texture);
    }
}

std::string TextureCache::keyFor(std::string_view fileOrKey) const {
    // An exact key wins over a file of the same name.
    return m_textures.contains(fileOrKey) ? std::string(fileOrKey)
                                          : FileUtils::getInstance()->fullPathForFilename(fileOrKey);
}

Texture* TextureCache::store(std::string_view file, const std::string& path, std::optional<Image> image) {
    Texture* texture = image ? addImage(std::move(*image), path) : nullptr;
    if (texture) {
        texture->m_file = path;
    } else {
        recordMiss(MissKind::kPicture, file);
    }
    return texture;
}

}  // namespace engine
