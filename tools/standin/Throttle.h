// Counts the tries of something that a guesser would repeat (a wrong password, a wrong code, a registration), by
// phone or by connection, and says how long the next must wait. The server owns one for each kind of try.
//
// Of tries that follow one another within an hour, the `kFreeTries`th makes the next wait `kFirstWait`, and each after
// it twice as long as the one before, up to `kLongestWait`. An hour without a try forgets them all.
#pragma once

#include <chrono>
#include <cstdint>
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

}  // namespace standin
