// The list of the files in one version of a set of resources. A plain value, read from JSON of this form:
//
//   {"version": "1.2",
//    "packageUrl": "https://host/files/",
//    "remoteManifestUrl": "https://host/project.manifest",
//    "assets": {"hall/bg.png": {"sha256": "..."}, "hall/cards.zip": {"sha256": "...", "compressed": true}}}
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct Manifest {
    struct Asset {
        /// In lower-case hexadecimal.
        std::string sha256;
        /// A zip, to be unpacked into the folder where it would lie.
        bool compressed = false;

        bool operator==(const Asset&) const = default;
    };

    /// Nothing when the text is no manifest, when an asset has no digest, or when its path would leave the folder.
    static std::optional<Manifest> parse(std::string_view json);

    /// In the form of `Asset::sha256`.
    static std::string digestOf(std::span<const std::uint8_t> bytes);

    std::string urlOf(const std::string& path) const;

    /// Compares the versions as numbers separated by dots.
    bool isNewerThan(const Manifest& other) const;

    std::string version;
    /// An asset's address is this followed by its path.
    std::string packageUrl;
    std::string remoteManifestUrl;
    /// By path, relative to the storage folder.
    std::map<std::string, Asset> assets;
};

}  // namespace engine
