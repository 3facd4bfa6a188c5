/*
 * Holds a deadline for each intention instead of running a timer; a wait lapses once the clock
 * reaches its deadline, with no call to end it.
 */
#include "foundation/Intentions.h"

#include <array>

#include "base/Clock.h"

namespace {

// The array is sized by the last enumerator, so a new intention must go before kSmsCode.
constexpr std::size_t kIntentions = static_cast<std::size_t>(Intention::kSmsCode) + 1;

/// When each wait ends by itself; 0 for none.
std::array<std::int64_t, kIntentions> s_deadlines{};

std::int64_t& DeadlineOf(Intention intention) {
    return s_deadlines[static_cast<std::size_t>(intention)];
}

}  // namespace

bool BeginIntention(Intention intention, std::int64_t patienceMs) {
    if (IsAwaited(intention)) return false;
    DeadlineOf(intention) = base::TickMilliseconds() + patienceMs;
    return true;
}

void EndIntention(Intention intention) {
    DeadlineOf(intention) = 0;
}

bool IsAwaited(Intention intention) {
    const std::int64_t deadline = DeadlineOf(intention);
    return deadline != 0 && base::TickMilliseconds() < deadline;
}
