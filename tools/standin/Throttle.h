// Counts the tries of something that a guesser would repeat (a wrong password, a code asked for, a new account), by
// phone or by connection, and says how long the next must wait. The server owns one for each kind of try, and an
// `Allowance` for each kind of which all connections together may have only so many a minute.
//
// Of tries that follow one another within an hour, the `kFreeTries`th makes the next wait `kFirstWait`, and each after
// it twice as long as the one before, up to `kLongestWait`. An hour without a try forgets them all.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace standin {

class Throttle {
public:
    static constexpr int kFreeTries = 5;
    static constexpr std::chrono::seconds kFirstWait{30};
    static constexpr std::chrono::seconds kLongestWait{15 * 60};
    static constexpr std::chrono::seconds kMemory{60 * 60};

    /// Whole seconds until the key may try again, rounded up; 0 when it may now.
    std::int64_t SecondsLeft(const std::string& key, std::int64_t nowMs) const;
    void NoteTry(const std::string& key, std::int64_t nowMs);
    /// As after a correct password, or for a connection that has gone: the key tries afresh.
    void Forget(const std::string& key) { m_tries.erase(key); }
    /// Drops what has been forgotten anyway, so that the many keys of a guesser do not pile up.
    void Prune(std::int64_t nowMs);

private:
    struct Tries {
        int count = 0;
        std::int64_t lastMs = 0;
        std::int64_t untilMs = 0;  ///< The next try waits until then.
    };

    std::map<std::string, Tries> m_tries;
};

/// At most so many of a thing within any stretch of `window`, from all comers: it keeps the times of the last ones.
class Allowance {
public:
    Allowance(std::size_t most, std::chrono::seconds window);

    /// Whole seconds until one more may be had, rounded up; 0 when it may now.
    std::int64_t SecondsLeft(std::int64_t nowMs) const;
    void Note(std::int64_t nowMs);

private:
    std::size_t m_most;
    std::int64_t m_windowMs;
    std::deque<std::int64_t> m_times;  ///< The latest, oldest first; never more than `m_most`.
};

}  // namespace standin
