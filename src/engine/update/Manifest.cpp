#include "engine/update/Manifest.h"

#include <mbedtls/md.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Json.h"

namespace engine {
namespace {

constexpr std::size_t kDigestDigits = 64;

std::string hexOf(std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

/// Without trailing zeros, so that "1.2" and "1.2.0" are the same.
std::vector<unsigned long> numbersOf(const std::string& version) {
    std::vector<unsigned long> numbers;
    std::istringstream steps(version);
    for (std::string step; std::getline(steps, step, '.');) numbers.push_back(std::strtoul(step.c_str(), nullptr, 10));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
    const Json::Value root = json::parse(text);
    const Json::Value& listed = json::member(root, "assets");
    Manifest manifest{json::text(root, "version"), FileUtils::asFolder(json::text(root, "packageUrl")),
                      json::text(root, "remoteManifestUrl")};
    if (manifest.version.empty() || !(listed.isObject() || listed.isNull())) return std::nullopt;

    for (const std::string& path : listed.getMemberNames()) {
        Asset asset{json::text(listed[path], "sha256"), json::flag(listed[path], "compressed")};
        if (!FileUtils::staysInsideFolder(path) || asset.sha256.size() != kDigestDigits) return std::nullopt;
        for (char& digit : asset.sha256) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        manifest.assets.emplace(path, std::move(asset));
    }
    return manifest;
}

bool Manifest::isNewerThan(const Manifest& other) const {
    return std::ranges::lexicographical_compare(numbersOf(other.version), numbersOf(version));
}

std::string Manifest::digestOf(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, kDigestDigits / 2> digest{};
    mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), bytes.data(), bytes.size(), digest.data());
    std::string text;
    for (const std::uint8_t byte : digest) text += hexOf(byte);
    return text;
}

std::string Manifest::urlOf(const std::string& path) const {
    constexpr std::string_view kPlainSigns = "/-._~";
    std::string url = packageUrl;
    for (const std::uint8_t byte : asBytes(path)) {
        const auto character = static_cast<char>(byte);
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || kPlainSigns.find(character) != std::string_view::npos;
        url += plain ? std::string(1, character) : '%' + hexOf(byte);
    }
    return url;
}

}  // namespace engine
