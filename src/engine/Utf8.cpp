/*
 * Converts between UTF-8 and code points, putting U+FFFD for whatever is not valid. Both
 * directions share the table of smallest code points: decoding refuses overlong forms with it,
 * encoding finds the length by it.
 */
#include "engine/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;
/// By the length of its sequence, the smallest code point that needs it.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// For E2 82 AC, length 3, the lead leaves 2, then 0x82, then 0x20AC, which is at least 0x800 and
// so accepted. C0 80 gives 0, below 0x80, and is refused.
std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length >= kSmallest.size() || length > text.size()) return std::nullopt;
    char32_t code = static_cast<unsigned char>(text.front()) & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & ~kPayloadMask) != kContinuation) return std::nullopt;
        code = code << kPayloadBits | (byte & kPayloadMask);
    }
    return code >= kSmallest[length] && isScalar(code) ? std::optional(code) : std::nullopt;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte,
        // which decodeSequence refuses.
        const std::size_t length = std::countl_one(lead);
        const auto code = decodeSequence(text, length);
        result += length == 0 ? lead : code.value_or(kReplacement);
        // After a failure only one byte is skipped, so a valid character right behind it is still
        // found.
        text.remove_prefix(code ? length : 1);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t code : text) {
        if (!isScalar(code)) code = kReplacement;
        // Ends at 1 at the latest, as the smallest code point there is 0.
        int length = 4;
        while (code < kSmallest[length]) --length;
        // The cast below keeps the low byte: length 3 gives 0x1FE0, so 0xE0.
        const unsigned lead = length == 1 ? 0 : 0xFF00U >> length;
        result += static_cast<char>(lead | code >> kPayloadBits * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) {
            result += static_cast<char>(kContinuation | (code >> kPayloadBits * rest & kPayloadMask));
        }
    }
    return result;
}

}  // namespace engine
