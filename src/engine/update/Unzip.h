// Unpacks a zip that came from outside.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class UnzipResult { kDone, kBadArchive, kCannotWrite };

/// Writes the entries as plain files under `folder`, which ends in '/'. An archive with an absolute or ".." entry, or
/// one that would unpack to more than `maxSize`, is refused before anything is written.
UnzipResult unzip(std::span<const std::uint8_t> archive, const std::string& folder, std::uint64_t maxSize = 512 << 20);

}  // namespace engine
