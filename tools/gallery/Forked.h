// What the sweeps share: each job is played in a process of its own, since what it tries closes or changes what it is
// tried on, at most so many at once; a job's process may report a few bytes back to the sweep through a pipe.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <system_error>

#include "gallery/Gallery.h"
#include "support/Scenario.h"

namespace gallery {

/// A job's process that hangs is ended by its alarm, and counts as failed.
inline constexpr unsigned kJobTimeoutSeconds = 240;

/// Plays the entry as the pictures' run does. False when there is nothing to try: the entry failed (said on standard
/// error; the pictures' run reports it) or did not launch the game.
inline bool PlayEntry(support::Scenario& game, const std::string& entry, const Device& device, const char* untried) {
    game.GetDevice() = device;
    try {
        Entries().at(entry)(game);
    } catch (const std::exception& error) {
        std::cerr << entry << ": the entry failed, so its " << untried << " not tried: " << error.what() << '\n';
        return false;
    }
    return game.IsLaunched();
}

/// One line for a job whose process failed, with the signal that ended it, if any.
inline void SayFailed(const std::string& what, int status) {
    std::cout << "FAILED  " << what;
    if (WIFSIGNALED(status)) std::cout << " (" << ::strsignal(WTERMSIG(status)) << ')';
    std::cout << std::endl;
}

/// Runs the jobs, `jobs` processes at a time, each as `play(job, report)`, whose result is the process's exit status;
/// `report` is the write end of its pipe. As each ends, `ended(job, status, report)` hears it with the read end, and
/// may put further jobs at the front of `waiting`. Gives the number of processes started.
template <class Job, class Play, class Ended>
std::size_t RunForked(std::deque<Job>& waiting, unsigned jobs, const Play& play, const Ended& ended) {
    struct Running {
        Job job;
        int report = -1;
    };
    std::map<pid_t, Running> running;
    std::size_t launches = 0;
    while (!waiting.empty() || !running.empty()) {
        if (!waiting.empty() && running.size() < jobs) {
            Running started{waiting.front(), -1};
            waiting.pop_front();
            int ends[2];
            if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
            std::cout.flush();
            const pid_t child = ::fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
            if (child == 0) {
                ::close(ends[0]);
                ::alarm(kJobTimeoutSeconds);
                std::exit(play(started.job, ends[1]));
            }
            ::close(ends[1]);
            started.report = ends[0];
            running[child] = started;
            ++launches;
            continue;
        }
        int status = 0;
        const pid_t child = ::wait(&status);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "wait");
        const Running finished = running[child];
        running.erase(child);
        ended(finished.job, status, finished.report);
        ::close(finished.report);
    }
    return launches;
}

}  // namespace gallery
