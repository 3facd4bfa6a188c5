// One request per intention. A tap that spends, pays or changes the table sends its request once; until the answer,
// a failure or a time-out, a further tap of the same intention sends nothing. The buttons ask here before they send;
// only the table of waits (`protocol/Waits.h`) ends a wait. Process-wide, on the engine's thread.
#pragma once

#include <cstdint>

enum class Intention {
    kBuy,            ///< A purchase in the device's store, until the server credits or refuses it, or the store fails.
    kPay,            ///< The web-pay request, until its page comes.
    kExchange,       ///< Points for a prize.
    kClaim,          ///< A match prize, sent with an address.
    kSignUp,         ///< A match's sign-up, or its withdrawal.
    kTakeSeat,       ///< A seat at a table: the quick start, or a room of a level.
    kReady,          ///< The next hand.
    kAutoPlay,       ///< The robot's play for the player, or the player's own again.
    kBindAgent,      ///< The binding to an agent, until the server binds or refuses it.
    kPhoneAccount,   ///< A registration or the binding of a phone, until the server takes or refuses it.
    kPasswordReset,  ///< A new password for a phone account, until the server sets or refuses it.
    kSmsCode,        ///< A code by text message, which has no answer but the message.
};

/// How long a request without an answer holds back the next of its intention.
inline constexpr std::int64_t kAnswerPatienceMs = 10'000;

/// True when nothing of this intention awaits its answer; the intention then awaits one from now on.
[[nodiscard]] bool BeginIntention(Intention intention, std::int64_t patienceMs = kAnswerPatienceMs);
/// The answer or the failure has come: the next tap may send again. Nothing awaited is no fault. For the table of
/// waits.
void EndIntention(Intention intention);
bool IsAwaited(Intention intention);
