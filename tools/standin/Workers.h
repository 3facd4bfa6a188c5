// The stand-in's worker threads, which do what is too slow for its one loop: a password's hash, an uploaded picture's
// writing. The loop hands each job over with copies of all that it needs, so that a worker never sees the server, and
// takes the results back on its own thread. The server owns one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace standin {

class Workers {
public:
    using Ticket = std::uint64_t;
    /// Runs on a worker; it must touch nothing that the loop may change.
    using Job = std::function<std::string()>;
    /// A job's result, or nothing when it threw.
    using Result = std::optional<std::string>;

    /// `onDone` is called on a worker each time a job has finished, to wake the loop; it may be empty.
    Workers(unsigned threads, std::function<void()> onDone);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Lets the running jobs finish, drops the others, and joins the threads.
    ~Workers();

    Ticket Post(Job job);
    /// Drops a job that has not started, and the result of one that has.
    void Cancel(Ticket ticket);
    /// What finished since the last call, in the order in which it was posted.
    std::vector<std::pair<Ticket, Result>> TakeDone();
    /// Blocks until every job posted so far has finished or been dropped. For tests, which step the clock by hand and
    /// must not depend on how fast the workers are.
    void AwaitIdle();

private:
    void Run();

    std::function<void()> m_onDone;
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::condition_variable m_idle;
    std::deque<std::pair<Ticket, Job>> m_queue;
    std::map<Ticket, Result> m_done;
    std::vector<Ticket> m_running;
    std::vector<Ticket> m_cancelled;  ///< Running ones whose results are to be dropped.
    Ticket m_lastTicket = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace standin
