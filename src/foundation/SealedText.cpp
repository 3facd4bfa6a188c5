/*
 * Encrypts short texts into a marked, printable form and opens them again. Both directions use the
 * same box, with nonce and tag in front of the cipher text, and borrow a keyed cipher through
 * `WithCipher`. A missing key, a cipher error or a box that does not verify ends as an empty
 * optional.
 */
#include "foundation/SealedText.h"

#include <mbedtls/chachapoly.h>

#include "engine/platform/KeyStore.h"
#include "foundation/Base64.h"

namespace {

constexpr std::string_view kMarker = "sealed-v1:";
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kPrefixSize = kNonceSize + kTagSize;

/// Runs `use` on a cipher under the installation's key; true when there is a key and `use` returns 0.
template <typename Use>
bool WithCipher(Use use) {
    const auto key = engine::KeyStore::getInstance()->getKey();
    if (!key) return false;
    mbedtls_chachapoly_context cipher;
    mbedtls_chachapoly_init(&cipher);
    const bool succeeded = mbedtls_chachapoly_setkey(&cipher, key->data()) == 0 && use(cipher) == 0;
    // Reached whether or not the key was accepted; it also wipes the key material held in the
    // context.
    mbedtls_chachapoly_free(&cipher);
    return succeeded;
}

}  // namespace

std::optional<std::string> SealText(std::string_view secret) {
    engine::Bytes box(kPrefixSize + secret.size());
    // Each seal needs a fresh nonce, since repeating one under the same key would expose how two
    // texts relate.
    if (!engine::fillWithSecureRandom(std::span(box).first(kNonceSize))) return std::nullopt;
    const bool sealed = WithCipher([&](mbedtls_chachapoly_context& cipher) {
        return mbedtls_chachapoly_encrypt_and_tag(&cipher, secret.size(), box.data(), nullptr, 0,
                                                  engine::asBytes(secret).data(), box.data() + kPrefixSize,
                                                  box.data() + kNonceSize);
    });
    if (!sealed) return std::nullopt;
    return std::string(kMarker) + EncodeBase64(box);
}

bool IsSealedText(std::string_view text) {
    return text.starts_with(kMarker);
}

std::optional<std::string> UnsealText(std::string_view sealed) {
    const auto box = IsSealedText(sealed) ? DecodeBase64(sealed.substr(kMarker.size())) : std::nullopt;
    // At least one byte of cipher text is required: a box of 28 bytes is refused, one of 29 is
    // tried.
    if (!box || box->size() <= kPrefixSize) return std::nullopt;
    engine::Bytes secret(box->size() - kPrefixSize);
    const bool opened = WithCipher([&](mbedtls_chachapoly_context& cipher) {
        // A tag that does not match gives a nonzero result, so the buffer is dropped unread.
        return mbedtls_chachapoly_auth_decrypt(&cipher, secret.size(), box->data(), nullptr, 0,
                                               box->data() + kNonceSize, box->data() + kPrefixSize, secret.data());
    });
    if (!opened) return std::nullopt;
    return std::string(engine::asText(secret));
}
