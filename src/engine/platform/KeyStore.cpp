#include "engine/platform/KeyStore.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<KeyStore>& theStore() {
    static auto* store = new std::unique_ptr<KeyStore>;
    return *store;
}

}  // namespace

bool fillWithSecureRandom(std::span<std::uint8_t> bytes) {
    return ::getrandom(bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

KeyStore* KeyStore::getInstance() {
    if (!theStore()) theStore() = std::make_unique<FileKeyStore>();
    return theStore().get();
}

void KeyStore::setInstance(std::unique_ptr<KeyStore> store) {
    theStore() = std::move(store);
}

std::optional<KeyStore::Key> FileKeyStore::getKey() {
    const auto* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + kFileName;
    Key key{};
    if (files->isFileExist(path)) {
        // A key that cannot be read just now may still be good: replacing it would lose every secret.
        const auto stored = files->readFile(path);
        if (!stored) return std::nullopt;
        if (stored->size() == key.size()) {
            ::chmod(path.c_str(), S_IRUSR | S_IWUSR);  // A restored backup may have opened it to others.
            std::ranges::copy(*stored, key.begin());
            return key;
        }
        logWarning("the installation's key is damaged; making a new one");
    }
    if (!fillWithSecureRandom(key) || !FileUtils::writeFile(path, key, FileAccess::kOwnerOnly)) return std::nullopt;
    return key;
}

}  // namespace engine
