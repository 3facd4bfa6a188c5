/*
 * Runs a dialog program as a child process and collects the path that it prints through a pipe.
 * Opening tries one program and then the other; the owner then polls until an answer comes. The
 * object holds both the process and the pipe's reading end, and its destructor closes, kills and
 * reaps in turn, so no zombie stays behind.
 */
#include "desktop/FileChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

namespace desktop {
namespace {

/// Starts the program with its standard output on a pipe.
std::unique_ptr<FileChooser> Start(std::vector<const char*> command) {
    int ends[2];
    // Non-blocking, so that a poll never holds up a frame.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    command.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The game's sockets must not stay open in the dialog.
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error =
        ::posix_spawnp(&process, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);

    if (error == 0) return std::make_unique<FileChooser>(process, ends[0]);
    ::close(ends[0]);
    return nullptr;
}

}  // namespace

std::unique_ptr<FileChooser> FileChooser::Open() {
    // A program that cannot be started gives null, and the next one is tried.
    if (auto dialog = Start({"zenity", "--file-selection", "--file-filter=*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG"})) {
        return dialog;
    }
    return Start({"kdialog", "--getopenfilename", ".", "image/jpeg image/png"});
}

FileChooser::~FileChooser() {
    ::close(m_output);
    ::kill(m_process, SIGKILL);
    ::waitpid(m_process, nullptr, 0);
}

std::optional<std::string> FileChooser::Poll() {
    char buffer[512];
    ssize_t count = 0;
    while ((count = ::read(m_output, buffer, sizeof buffer)) > 0)
        m_answer.append(buffer, static_cast<std::size_t>(count));
    // No data yet means that the dialog is still open. End of file, a count of zero, comes once
    // the child's end of the pipe is closed, and only then is the answer whole.
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
    return m_answer.ends_with('\n') ? m_answer.substr(0, m_answer.size() - 1) : m_answer;
}

}  // namespace desktop
