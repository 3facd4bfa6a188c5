// A picture file for the desktop's album.
#pragma once

#include <filesystem>
#include <string>

#include "engine/FileUtils.h"

namespace support {

/// Writes it into the folder and gives its path. The client must be running, since it is one of the game's pictures.
inline std::string WriteSamplePhoto(const std::filesystem::path& folder) {
    const std::filesystem::path photo = folder / "holiday.jpg";
    std::filesystem::copy_file(engine::FileUtils::getInstance()->fullPathForFilename("Image/login_town.jpg"), photo,
                               std::filesystem::copy_options::overwrite_existing);
    return photo;
}

}  // namespace support
