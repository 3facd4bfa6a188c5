// A virtual X display of its own for a test or benchmark that needs a real window, started if the machine has Xvfb,
// and stopped when it goes out of scope.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

class Xvfb {
public:
    static constexpr int kStartTimeoutMs = 20'000;

    /// Where the Xvfb program is, if anywhere on the path.
    static std::optional<std::string> find() {
        const char* path = std::getenv("PATH");
        std::string_view rest = path ? path : "/usr/bin";
        while (!rest.empty()) {
            const std::size_t end = rest.find(':');
            const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, end)) / "Xvfb";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return std::nullopt;
    }

    /// Starts a server of one screen that size on a free display number; `display` is empty if it did not start.
    explicit Xvfb(const std::string& screen = "1280x720x24") {
        const std::optional<std::string> program = find();
        int pipe[2];
        if (!program || ::pipe2(pipe, O_CLOEXEC) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(pipe[1], 3);  // Not closed on exec, unlike the pipe's own end.
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execl(program->c_str(), "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        // The server writes its display number once it is ready for clients.
        std::string number;
        pollfd ready{.fd = pipe[0], .events = POLLIN, .revents = 0};
        char digit = 0;
        while (m_pid > 0 && ::poll(&ready, 1, kStartTimeoutMs) == 1 && ::read(pipe[0], &digit, 1) == 1 &&
               digit != '\n') {
            number += digit;
        }
        ::close(pipe[0]);
        if (!number.empty()) m_display = ":" + number;
    }

    ~Xvfb() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }

    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return m_display; }

    /// Lets SDL open its windows on this display from now on, in this process.
    void useForWindows() const {
        ::setenv("DISPLAY", m_display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace support
