/*
 * Turns a password into a text of four fields joined by '$' (scheme, rounds, salt, key) and checks
 * a typed password against such a text. A check parses the text, derives a key from the typed
 * password with the stored salt and rounds, and compares it with the stored key. Text that does
 * not parse matches nothing, while a failing random source or hash throws.
 */
#include "standin/Password.h"

// This header of the library leaves out the C linkage that the others declare.
extern "C" {
#include <mbedtls/constant_time.h>
}
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <sys/random.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace standin {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;

using Bytes = std::vector<unsigned char>;

std::string Hex(const Bytes& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    // Two digits make a byte, so an odd length cannot be right.
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
        // from_chars stops quietly at the first character that is no hex digit: "1g" gives 1
        // without an error, and only the end pointer shows it.
        if (error != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
    }
    return bytes;
}

Bytes Derive(std::string_view password, const Bytes& salt, int rounds) {
    mbedtls_md_context_t context;
    mbedtls_md_init(&context);
    Bytes key(kKeyBytes);
    // The 1 asks for HMAC. A failed setup counts as -1 and skips the derivation.
    const int status = mbedtls_md_setup(&context, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), 1) != 0
                           ? -1
                           : mbedtls_pkcs5_pbkdf2_hmac(
                                 &context, reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                                 salt.data(), salt.size(), static_cast<unsigned>(rounds), key.size(), key.data());
    // Freed before the status is judged, so that the throw leaks nothing.
    mbedtls_md_free(&context);
    if (status != 0) throw std::runtime_error("the password hash failed");
    return key;
}

/// Cuts the text at the next '$'.
std::string_view Next(std::string_view& text) {
    const std::size_t end = text.find('$');
    const std::string_view part = text.substr(0, end);
    // The last field has no '$' behind it: it takes the whole rest and leaves the text empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return part;
}

}  // namespace

std::string HashPassword(std::string_view password, int rounds) {
    Bytes salt(kSaltBytes);
    if (getrandom(salt.data(), salt.size(), 0) != static_cast<ssize_t>(salt.size())) {
        throw std::runtime_error("no random bytes for a salt");
    }
    return std::string(kScheme) + "$" + std::to_string(rounds) + "$" + Hex(salt) + "$" +
           Hex(Derive(password, salt, rounds));
}

namespace {

struct Parsed {
    int rounds = 0;
    Bytes salt;
    Bytes key;
};

std::optional<Parsed> Parse(std::string_view hash) {
    if (Next(hash) != kScheme) return std::nullopt;
    const std::string_view roundsText = Next(hash);
    int rounds = 0;
    const auto [end, error] = std::from_chars(roundsText.data(), roundsText.data() + roundsText.size(), rounds);
    if (error != std::errc() || end != roundsText.data() + roundsText.size()) return std::nullopt;
    // Checked before anyone derives a key, since the rounds set the cost of that: 10'000 to
    // 1'000'000 pass.
    if (rounds < kFewestRounds || rounds > kMostRounds) return std::nullopt;
    std::optional<Bytes> salt = FromHex(Next(hash));
    std::optional<Bytes> key = FromHex(Next(hash));
    if (!salt || !key || key->size() != kKeyBytes || !hash.empty()) return std::nullopt;
    return Parsed{rounds, std::move(*salt), std::move(*key)};
}

}  // namespace

std::string DecoyHash() {
    // One draw of 48 bytes: the first 16 become the salt, the other 32 stand where a derived key
    // would.
    Bytes salt(kSaltBytes + kKeyBytes);
    if (getrandom(salt.data(), salt.size(), 0) != static_cast<ssize_t>(salt.size())) {
        throw std::runtime_error("no random bytes for a salt");
    }
    const Bytes key(salt.begin() + kSaltBytes, salt.end());
    salt.resize(kSaltBytes);
    return std::string(kScheme) + "$" + std::to_string(kPasswordRounds) + "$" + Hex(salt) + "$" + Hex(key);
}

bool PasswordMatches(std::string_view hash, std::string_view password) {
    const std::optional<Parsed> parsed = Parse(hash);
    if (!parsed) return false;
    const Bytes typed = Derive(password, parsed->salt, parsed->rounds);
    // Parse let through only keys of kKeyBytes, so both sides have the length compared here.
    return mbedtls_ct_memcmp(typed.data(), parsed->key.data(), kKeyBytes) == 0;
}

bool IsSoundHash(std::string_view hash) {
    return Parse(hash).has_value();
}

}  // namespace standin
