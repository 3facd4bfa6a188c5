#include "net/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/Clock.h"
#include "net/ServerState.h"
#include "net/util/Conversions.h"

namespace net {
namespace {

constexpr int kLevelBits = 0xFF;
constexpr std::size_t kMaxMessageSize = 1024;
constexpr mode_t kLogFileMode = 0644;
constexpr int kMillisPerSecond = 1000;

bool PassesThreshold(int level) {
    return (level & kLevelBits) >= server.verbosity;
}

void WriteLine(std::FILE* stream, int level, const char* message) {
    constexpr const char* kMarks = ".-*#";
    const std::int64_t now = base::WallMilliseconds();
    const std::tm local = base::LocalTime(now / kMillisPerSecond);
    char time[64];
    std::strftime(time, sizeof time, "%d %b %H:%M:%S.", &local);
    std::fprintf(stream, "[%d] %s%03d %c %s\n", getpid(), time, static_cast<int>(now % kMillisPerSecond),
                 kMarks[std::min<int>(level & kLevelBits, kLogWarning)], message);
}

}  // namespace

bool bnetLogs(int level) {
    return PassesThreshold(level);
}

void bnetLog(int level, const char* format, ...) {
    if (!PassesThreshold(level)) return;
    char message[kMaxMessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    bnetLogRaw(level, message);
}

void bnetLogRaw(int level, const char* message) {
    if (!PassesThreshold(level)) return;
    const bool toFile = server.daemonize && !server.logFile.empty();
    std::FILE* stream = toFile ? std::fopen(server.logFile.c_str(), "ae") : stdout;
    if (!stream) return;

    if (level & kLogRaw) {
        std::fputs(message, stream);
    } else {
        WriteLine(stream, level, message);
    }
    std::fflush(stream);
    if (toFile) std::fclose(stream);
}

void bnetLogFromHandler(int level, const char* message) {
    const bool toFile = !server.logFile.empty();
    if (!PassesThreshold(level) || (!toFile && server.daemonize)) return;
    const int fd =
        toFile ? open(server.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kLogFileMode) : STDOUT_FILENO;
    if (fd < 0) return;

    char pid[kInt64TextSize];
    char seconds[kInt64TextSize];
    ll2string(pid, sizeof pid, getpid());
    ll2string(seconds, sizeof seconds, base::WallSeconds());
    const char* const pieces[] = {pid, ":signal-handler (", seconds, ") ", message, "\n"};
    for (const char* piece : pieces) {
        if (write(fd, piece, std::strlen(piece)) < 0) break;
    }
    if (toFile) close(fd);
}

}  // namespace net
