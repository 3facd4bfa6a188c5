// Keeps the secret key of this installation, under which stored secrets are encrypted. Process-wide.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace engine {

/// Fills the bytes from the system's cryptographic generator.
[[nodiscard]] bool fillWithSecureRandom(std::span<std::uint8_t> bytes);

class KeyStore {
public:
    using Key = std::array<std::uint8_t, 32>;

    virtual ~KeyStore() = default;

    /// The installed store; a `FileKeyStore` unless the platform has put in one of its own.
    static KeyStore* getInstance();
    static void setInstance(std::unique_ptr<KeyStore> store);

    /// Makes the key on first use. Nothing when a key cannot be kept, in which case no secret should be stored.
    virtual std::optional<Key> getKey() = 0;
};

/// A random key in a file of the writable directory that only its owner can read.
class FileKeyStore final : public KeyStore {
public:
    static constexpr const char* kFileName = "install.key";

    std::optional<Key> getKey() override;
};

}  // namespace engine
