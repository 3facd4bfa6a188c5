#include "net/Process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "net/Log.h"
#include "net/Server.h"
#include "net/ServerState.h"

namespace net {
namespace {

/// Descriptors that the process needs besides those of its clients.
constexpr int kReservedFiles = 32;
/// The most descriptors that clients taken from the open-file limit may use: beyond it the event loop's tables would
/// cost more than any player would gain.
constexpr rlim_t kMostClaimedFiles = 65536;
constexpr int kAssumedFileLimit = 1024;
constexpr int kFileLimitStep = 16;

/// Atomic, because the handler may run on any thread.
std::atomic<int> s_pendingSignal = 0;
/// Whether the note is left for the program to act on.
std::atomic<bool> s_keepSignals = false;

void NoteShutdownSignal(int signal) {
    s_pendingSignal = signal;
}

const char* DescribeSignal(int signal) {
    switch (signal) {
        case SIGINT:
            return "Stopping on SIGINT.";
        case SIGTERM:
            return "Stopping on SIGTERM.";
        default:
            return "Stopping on a signal.";
    }
}

/// The highest limit up to `wanted` that the system grants, or `current`. `error` is its last reason to refuse.
unsigned long long RaiseFileLimit(unsigned long long wanted, unsigned long long current, int& error) {
    for (auto attempt = wanted; attempt > current && attempt >= kFileLimitStep; attempt -= kFileLimitStep) {
        const rlimit limit{.rlim_cur = attempt, .rlim_max = attempt};
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return attempt;
        error = errno;
    }
    return current;
}

[[noreturn]] void ExitForTooFewFiles(unsigned long long current, unsigned long long wanted) {
    bnetLog(kLogWarning, "The open-file limit of %llu is too low to start. Raise it to at least %llu.", current,
            wanted);
    std::exit(EXIT_FAILURE);
}

/// Raises the soft limit as far as the hard one allows, and leaves room under it for the process's own files.
void TakeClientsFromFileLimit(const rlimit& limit) {
    const rlim_t wanted = std::min(limit.rlim_max, kMostClaimedFiles);
    rlim_t files = std::min(limit.rlim_cur, kMostClaimedFiles);
    if (files < wanted) {
        const rlimit raised{.rlim_cur = wanted, .rlim_max = limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = wanted;
    }
    if (files <= static_cast<rlim_t>(kReservedFiles)) ExitForTooFewFiles(files, kReservedFiles + 1);
    server.maxClients = static_cast<int>(files) - kReservedFiles;
    bnetLog(kLogVerbose, "Serving up to %d clients within the open-file limit of %llu.", server.maxClients,
            static_cast<unsigned long long>(files));
}

}  // namespace

void setupSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = NoteShutdownSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void ShutDownIfSignalled() {
    if (s_keepSignals || s_pendingSignal.load(std::memory_order_relaxed) == 0) return;
    const int signal = s_pendingSignal.exchange(0);
    if (_rbrigth.onShutDown) _rbrigth.onShutDown(_rbrigth.owner);
    bnetLog(kLogDebug, "%s", DescribeSignal(signal));
    std::exit(signal == SIGINT ? EXIT_FAILURE : EXIT_SUCCESS);
}

void KeepShutdownSignals() {
    s_keepSignals = true;
    setupSignalHandlers();
}

int ShutdownSignal() {
    return s_pendingSignal;
}

void adjustOpenFilesLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        bnetLog(kLogWarning,
                "Unable to obtain the current NOFILE limit (%s), assuming 1024 and setting the max clients "
                "configuration accordingly.",
                std::strerror(errno));
        server.maxClients = kAssumedFileLimit - kReservedFiles;
        return;
    }
    if (server.maxClients == ServerConfig::kClientsFromFileLimit) return TakeClientsFromFileLimit(limit);
    const unsigned long long current = limit.rlim_cur;
    const unsigned long long wanted = static_cast<unsigned long long>(server.maxClients) + kReservedFiles;
    if (current >= wanted) return;

    int error = 0;
    const unsigned long long granted = RaiseFileLimit(wanted, current, error);
    if (granted == wanted) {
        bnetLog(kLogNotice, "Increased maximum number of open files to %llu (it was originally set to %llu).", wanted,
                current);
        return;
    }

    const int requested = server.maxClients;
    server.maxClients = static_cast<int>(granted) - kReservedFiles;
    if (server.maxClients <= 0) ExitForTooFewFiles(current, wanted);
    bnetLog(kLogWarning, "You requested maxclients of %d requiring at least %llu max file descriptors.", requested,
            wanted);
    bnetLog(kLogWarning, "Raising the open-file limit to %llu failed: %s.", wanted, std::strerror(error));
    bnetLog(kLogWarning,
            "Current maximum open files is %llu. maxclients has been reduced to %d to compensate for low ulimit. If "
            "you need higher maxclients increase 'ulimit -n'.",
            granted, server.maxClients);
}

void daemonize() {
    const pid_t child = fork();
    if (child != 0) std::exit(child > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    setsid();

    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere < 0) return;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    if (nowhere > STDERR_FILENO) close(nowhere);
}

bool IsDeamonize() {
    return server.daemonize;
}

}  // namespace net
