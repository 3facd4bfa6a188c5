#include "engine/update/Unzip.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

Archive openArchive(std::span<const std::uint8_t> bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<std::vector<Entry>> safeEntries(zip_t* archive, std::uint64_t sizeLeft) {
    std::vector<Entry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, index, 0, &status) != 0) return std::nullopt;
        if (!FileUtils::staysInsideFolder(status.name) || status.size > sizeLeft) return std::nullopt;
        sizeLeft -= status.size;
        entries.push_back({index, status.name, status.size});
    }
    return entries;
}

std::optional<Bytes> readEntry(zip_t* archive, const Entry& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    Bytes bytes(entry.size);
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) {
        return std::nullopt;
    }
    // Reading on to the end verifies the checksum, and shows up an entry that is longer than it says.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

UnzipResult unzip(std::span<const std::uint8_t> archiveBytes, const std::string& folder, std::uint64_t maxSize) {
    const Archive archive = openArchive(archiveBytes);
    const auto entries = archive ? safeEntries(archive.get(), maxSize) : std::nullopt;
    if (!entries) {
        logWarning("refused a zip that is damaged, too large or reaches outside its folder");
        return UnzipResult::kBadArchive;
    }
    for (const Entry& entry : *entries) {
        if (entry.name.ends_with('/')) {
            if (!FileUtils::createDirectory(folder + entry.name)) return UnzipResult::kCannotWrite;
            continue;
        }
        const auto bytes = readEntry(archive.get(), entry);
        if (!bytes) return UnzipResult::kBadArchive;
        if (!FileUtils::writeFile(folder + entry.name, *bytes)) return UnzipResult::kCannotWrite;
    }
    return UnzipResult::kDone;
}

}  // namespace engine
