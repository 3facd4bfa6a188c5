/*
 * Asking and counting are separate steps: the SecondsLeft methods change nothing, while NoteTry
 * and Note record a try even during a wait, so a caller asks first and notes afterwards. The
 * caller passes in the time, which must come from one clock throughout.
 */
#include "standin/Throttle.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::int64_t Ms(std::chrono::seconds duration) {
    return std::chrono::milliseconds(duration).count();
}

}  // namespace

std::int64_t Throttle::SecondsLeft(const std::string& key, std::int64_t nowMs) const {
    const auto found = m_tries.find(key);
    if (found == m_tries.end() || found->second.untilMs <= nowMs) return 0;
    // Adding 999 rounds up: 1 ms left gives 1, 1001 ms gives 2.
    return (found->second.untilMs - nowMs + 999) / 1000;
}

void Throttle::NoteTry(const std::string& key, std::int64_t nowMs) {
    Tries& tries = m_tries[key];
    if (nowMs - tries.lastMs >= Ms(kMemory)) tries = {};
    ++tries.count;
    tries.lastMs = nowMs;
    if (tries.count < kFreeTries) return;
    // The fifth try waits 30 s, the seventh 120 s, the tenth and later 900 s. The cap of 16 keeps
    // the shift from overflowing however high the count goes.
    const int doublings = std::min(tries.count - kFreeTries, 16);
    tries.untilMs = nowMs + std::min(Ms(kFirstWait) << doublings, Ms(kLongestWait));
}

void Throttle::Prune(std::int64_t nowMs) {
    std::erase_if(m_tries, [nowMs](const auto& entry) { return nowMs - entry.second.lastMs >= Ms(kMemory); });
}

Allowance::Allowance(std::size_t most, std::chrono::seconds window) : m_most(most), m_windowMs(Ms(window)) {}

std::int64_t Allowance::SecondsLeft(std::int64_t nowMs) const {
    if (m_times.size() < m_most || m_times.empty()) return 0;
    const std::int64_t freeAtMs = m_times.front() + m_windowMs;
    return freeAtMs <= nowMs ? 0 : (freeAtMs - nowMs + 999) / 1000;
}

void Allowance::Note(std::int64_t nowMs) {
    while (!m_times.empty() && (m_times.size() >= m_most || m_times.front() + m_windowMs <= nowMs)) {
        m_times.pop_front();
    }
    if (m_most > 0) m_times.push_back(nowMs);
}

}  // namespace standin
