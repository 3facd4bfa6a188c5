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
    return (found->second.untilMs - nowMs + 999) / 1000;
}

void Throttle::NoteTry(const std::string& key, std::int64_t nowMs) {
    Tries& tries = m_tries[key];
    if (nowMs - tries.lastMs >= Ms(kMemory)) tries = {};
    ++tries.count;
    tries.lastMs = nowMs;
    if (tries.count < kFreeTries) return;
    const int doublings = std::min(tries.count - kFreeTries, 16);
    tries.untilMs = nowMs + std::min(Ms(kFirstWait) << doublings, Ms(kLongestWait));
}

void Throttle::Prune(std::int64_t nowMs) {
    std::erase_if(m_tries, [nowMs](const auto& entry) { return nowMs - entry.second.lastMs >= Ms(kMemory); });
}

}  // namespace standin
