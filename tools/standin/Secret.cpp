#include "standin/Secret.h"

#include <sys/random.h>

#include <array>
#include <stdexcept>

namespace standin {

std::string RandomDigits(std::size_t count) {
    // A byte below 250 gives a digit without favouring any; the others are drawn again.
    constexpr unsigned kFair = 250;
    std::string digits;
    std::array<unsigned char, 32> bytes{};
    while (digits.size() < count) {
        if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("the system gave no random bytes");
        }
        for (const unsigned char byte : bytes) {
            if (byte < kFair && digits.size() < count) digits += static_cast<char>('0' + byte % 10);
        }
    }
    return digits;
}

}  // namespace standin
