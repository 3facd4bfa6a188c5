/*
 * Post queues a job under a rising ticket; a worker takes it from the front, runs it with the lock
 * released and stores its result until TakeDone collects it. One mutex guards the queue and the
 * lists of running, cancelled and finished tickets. Cancel relies on this to tell which stage a
 * ticket has reached.
 */
#include "standin/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

namespace standin {

Workers::Workers(unsigned threads, std::function<void()> onDone) : m_onDone(std::move(onDone)) {
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) m_threads.emplace_back([this] { Run(); });
}

Workers::~Workers() {
    {
        // Setting the flag under the lock keeps a worker that is just about to wait from missing
        // the wake-up, which would hang the join.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_posted.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

Workers::Ticket Workers::Post(Job job) {
    Ticket ticket = 0;
    {
        const std::scoped_lock lock(m_mutex);
        ticket = ++m_lastTicket;
        m_queue.emplace_back(ticket, std::move(job));
    }
    m_posted.notify_one();
    return ticket;
}

void Workers::Cancel(Ticket ticket) {
    const std::scoped_lock lock(m_mutex);
    if (std::erase_if(m_queue, [ticket](const auto& queued) { return queued.first == ticket; }) > 0) {
        // Dropping the last queued job can leave the pool idle with no worker about to say so.
        if (m_queue.empty() && m_running.empty()) m_idle.notify_all();
        return;
    }
    if (std::ranges::count(m_running, ticket) > 0) {
        m_cancelled.push_back(ticket);
    } else {
        m_done.erase(ticket);
    }
}

std::vector<std::pair<Workers::Ticket, Workers::Result>> Workers::TakeDone() {
    const std::scoped_lock lock(m_mutex);
    // The map is sorted by ticket, which gives the order of posting.
    std::vector<std::pair<Ticket, Result>> done(std::make_move_iterator(m_done.begin()),
                                                std::make_move_iterator(m_done.end()));
    m_done.clear();
    return done;
}

void Workers::AwaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && m_running.empty(); });
}

void Workers::Run() {
    // The loop comes first: a worker takes what the loop leaves of a busy machine.
    constexpr int kNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock lock(m_mutex);
    while (true) {
        m_posted.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        auto [ticket, job] = std::move(m_queue.front());
        m_queue.pop_front();
        // Done under the same lock as the removal from the queue, so that AwaitIdle cannot take a
        // job between the two for finished.
        m_running.push_back(ticket);
        lock.unlock();

        Result result;
        try {
            result = job();
        } catch (const std::exception&) {
            result.reset();
        }
        // What it held, an uploaded picture say, goes before the loop's lock is taken.
        job = nullptr;

        lock.lock();
        std::erase(m_running, ticket);
        if (std::erase(m_cancelled, ticket) == 0) m_done.emplace(ticket, std::move(result));
        if (m_queue.empty() && m_running.empty()) m_idle.notify_all();
        if (m_onDone) {
            // Called unlocked, so that the callback may use this object without a deadlock.
            lock.unlock();
            m_onDone();
            lock.lock();
        }
    }
}

}  // namespace standin
