#include "foundation/Base64.h"

#include <mbedtls/base64.h>

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // The library wants room for a closing NUL.
    engine::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    std::size_t length = 0;
    mbedtls_base64_encode(text.data(), text.size(), &length, bytes.data(), bytes.size());
    return std::string(engine::asText(text).substr(0, length));
}

std::optional<engine::Bytes> DecodeBase64(std::string_view text) {
    engine::Bytes bytes(text.size());
    std::size_t length = 0;
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &length, engine::asBytes(text).data(), text.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}
