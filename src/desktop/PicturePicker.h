// The desktop's camera and album: the player chooses a file in a dialog, or drops one on the window. Like a phone's
// picker it saves a small square copy, and reports that copy's path. Owned by `Game`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/FileChooser.h"

namespace desktop {

class PicturePicker {
public:
    /// The side of the saved picture, that of the largest avatar.
    static constexpr int kSide = 312;

    PicturePicker(std::filesystem::path folder, bool usesDialog);
    ~PicturePicker();

    /// Waits for a picture from now on.
    void Request();
    bool IsWaiting() const { return m_waiting; }

    /// Answers the request with this file. Ignored when there is no request.
    void Drop(const std::filesystem::path& file);

private:
    void PollDialog();
    void EndRequest();
    /// Empty when the file is no picture or the copy cannot be written.
    std::string SaveSquareCopy(const std::filesystem::path& file);

    std::filesystem::path m_folder;
    bool m_usesDialog;
    bool m_waiting = false;
    int m_savedCount = 0;
    std::unique_ptr<FileChooser> m_dialog;
};

}  // namespace desktop
