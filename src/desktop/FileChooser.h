// The desktop's own dialog for choosing a picture, run as a child process so that the game goes on meanwhile. Owned by
// whoever waits for the choice; destroying it closes the dialog.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace desktop {

class FileChooser {
public:
    /// Null when no dialog program is installed.
    static std::unique_ptr<FileChooser> Open();

    FileChooser(pid_t process, int output) : m_process(process), m_output(output) {}
    ~FileChooser();
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;

    /// Nothing while the dialog is open; then the chosen file, or an empty text when it was cancelled.
    std::optional<std::string> Poll();

private:
    pid_t m_process;
    int m_output;
    std::string m_answer;
};

}  // namespace desktop
