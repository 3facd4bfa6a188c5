// Secrets that the stand-in hands out (sessions, text-message codes), drawn from the system's random source, so that
// neither the deal's seed nor anything else that a player sees tells them.
#pragma once

#include <cstddef>
#include <string>

namespace standin {

/// So many decimal digits, each as likely as any other. Throws `std::runtime_error` when the system has no random
/// bytes to give.
std::string RandomDigits(std::size_t count);

}  // namespace standin
