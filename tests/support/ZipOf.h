// Makes a zip archive for a test to serve. Header only, so that the tests of any layer can use it.
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace support {

/// Each entry is a name and its content, stored without compression.
inline std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    const TempFolder folder;
    const std::string path = folder.path() + "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

}  // namespace support
