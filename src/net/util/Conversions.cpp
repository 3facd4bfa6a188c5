#include "net/util/Conversions.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "base/Clock.h"
#include "net/StringUtil.h"
#include "net/util/Digests.h"

namespace net {
namespace {

bool ParseWhole(std::string_view text, std::int64_t& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::optional<std::int64_t> ParseByteCount(std::string_view text) {
    constexpr std::size_t kMaxDigits = 127;
    constexpr std::pair<std::string_view, std::int64_t> kUnits[] = {
        {"", 1},          {"b", 1},        {"k", 1'000},         {"kb", 1 << 10},
        {"m", 1'000'000}, {"mb", 1 << 20}, {"g", 1'000'000'000}, {"gb", 1 << 30}};

    const std::string_view digits = text.substr(0, text.find_first_not_of("-0123456789"));
    std::int64_t count = 0;
    if (digits.size() > kMaxDigits || !ParseWhole(digits, count)) return std::nullopt;
    for (const auto& [unit, factor] : kUnits) {
        if (!StringUtil::equalsIgnoringCase(text.substr(digits.size()), unit)) continue;
        if (!__builtin_mul_overflow(count, factor, &count)) return count;
    }
    return std::nullopt;
}

int Fold(char c, bool noCase) {
    const int value = static_cast<unsigned char>(c);
    return noCase ? std::tolower(value) : value;
}

/// Takes one character, or a backslash and the character that it quotes.
char TakeLiteral(std::string_view& pattern) {
    if (pattern.size() > 1 && pattern[0] == '\\') pattern.remove_prefix(1);
    const char literal = pattern[0];
    pattern.remove_prefix(1);
    return literal;
}

bool TakePrefix(std::string_view& pattern, char wanted) {
    const bool found = pattern.starts_with(wanted);
    if (found) pattern.remove_prefix(1);
    return found;
}

/// Takes the rest of a set whose "[" is gone.
bool TakeSetAndMatch(std::string_view& pattern, int c, bool noCase) {
    const bool negated = TakePrefix(pattern, '^');
    bool found = false;
    while (!pattern.empty() && !TakePrefix(pattern, ']')) {
        const int first = Fold(TakeLiteral(pattern), noCase);
        const bool isRange = pattern.size() > 1 && pattern[1] != ']' && TakePrefix(pattern, '-');
        const int last = isRange ? Fold(TakeLiteral(pattern), noCase) : first;
        found = found || (std::min(first, last) <= c && c <= std::max(first, last));
    }
    return found != negated;
}

/// Takes the pattern's next element, which is no star, and tells whether it matches `c`.
bool TakeElementAndMatch(std::string_view& pattern, char c, bool noCase) {
    if (TakePrefix(pattern, '?')) return true;
    if (TakePrefix(pattern, '[')) return TakeSetAndMatch(pattern, Fold(c, noCase), noCase);
    return Fold(TakeLiteral(pattern), noCase) == Fold(c, noCase);
}

using Seed = std::array<char, kSha1Size>;

std::optional<Seed> ReadSeed() {
    Seed seed{};
    std::ifstream source("/dev/urandom", std::ios::binary);
    return source.read(seed.data(), seed.size()) ? std::optional(seed) : std::nullopt;
}

void FillFromSeed(const Seed& seed, char* out, std::size_t length) {
    static std::uint64_t s_counter = 0;
    for (std::size_t done = 0; done < length; done += kSha1Size, ++s_counter) {
        Sha1Context context;
        SHA1Init(&context);
        SHA1Update(&context, seed.data(), kSha1Size);
        SHA1Update(&context, &s_counter, sizeof s_counter);
        unsigned char digest[kSha1Size];
        SHA1Final(digest, &context);
        std::memcpy(out + done, digest, std::min(kSha1Size, length - done));
    }
}

void FillFromTimeAndPid(char* out, std::size_t length) {
    const std::int64_t sources[] = {base::WallMicroseconds() % 1'000'000, base::WallSeconds(), getpid()};
    std::fill_n(out, length, 0);
    std::copy_n(reinterpret_cast<const char*>(sources), std::min(length, sizeof sources), out);
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(out[i] ^ std::rand());
}

}  // namespace

std::string FormatText(const char* format, va_list arguments) {
    va_list counting;
    va_copy(counting, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, counting), 0), '\0');
    va_end(counting);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

int digits10(std::uint64_t value) {
    int count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}

int ll2string(char* out, std::size_t size, std::int64_t value) {
    if (size == 0) return 0;
    const auto result = std::to_chars(out, out + size - 1, value);
    if (result.ec != std::errc()) return 0;
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - out);
}

int d2string(char* out, std::size_t size, double value) {
    constexpr double kExactIntegerBound = 0x1p52;
    if (value != 0 && std::abs(value) < kExactIntegerBound && value == std::trunc(value)) {
        return ll2string(out, size, static_cast<std::int64_t>(value));
    }
    // A NaN is written without its sign.
    const int length = std::snprintf(out, size, "%.17g", std::isnan(value) ? std::abs(value) : value);
    return std::cmp_less(length, size) ? length : 0;
}

std::string bytesToHuman(std::uint64_t count) {
    constexpr std::string_view kUnits = "KMGTP";
    constexpr std::uint64_t kStep = 1024;
    std::uint64_t scale = kStep;
    for (const char unit : kUnits) {
        if (count >= scale && count < scale * kStep) {
            char text[sizeof "1024.00K"];
            const auto end =
                std::to_chars(text, text + sizeof text, static_cast<double>(count) / static_cast<double>(scale),
                              std::chars_format::fixed, 2);
            return std::string(text, end.ptr) + unit;
        }
        scale *= kStep;
    }
    return std::to_string(count) + "B";
}

bool string2ll(const char* text, std::size_t length, std::int64_t* value) {
    std::int64_t parsed = 0;
    const std::string_view digits(text, length);
    if (!ParseWhole(digits, parsed) || std::to_string(parsed) != digits) return false;
    if (value) *value = parsed;
    return true;
}

bool string2l(const char* text, std::size_t length, long* value) {
    std::int64_t parsed = 0;
    if (!string2ll(text, length, &parsed) || !std::in_range<long>(parsed)) return false;
    if (value) *value = static_cast<long>(parsed);
    return true;
}

std::int64_t memtoll(std::string_view text, bool* error) {
    const std::optional<std::int64_t> count = ParseByteCount(text);
    if (error) *error = !count;
    return count.value_or(0);
}

bool stringmatch(std::string_view pattern, std::string_view text, bool noCase) {
    // Only the latest star ever needs to take more, so there is no recursion and no exponential case.
    bool hasStar = false;
    std::string_view patternAfterStar;
    std::string_view textAfterStar;
    while (!text.empty()) {
        if (TakePrefix(pattern, '*')) {
            hasStar = true;
            patternAfterStar = pattern;
            textAfterStar = text;
        } else if (!pattern.empty() && TakeElementAndMatch(pattern, text[0], noCase)) {
            text.remove_prefix(1);
        } else if (hasStar) {
            textAfterStar.remove_prefix(1);
            pattern = patternAfterStar;
            text = textAfterStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

bool stringmatchlen(const char* pattern, std::size_t patternLength, const char* text, std::size_t textLength,
                    bool noCase) {
    return stringmatch({pattern, patternLength}, {text, textLength}, noCase);
}

void getRandomHexChars(char* out, std::size_t length) {
    static const std::optional<Seed> s_seed = ReadSeed();
    if (s_seed) {
        FillFromSeed(*s_seed, out, length);
    } else {
        FillFromTimeAndPid(out, length);
    }
    for (std::size_t i = 0; i < length; ++i) out[i] = "0123456789abcdef"[out[i] & 0xF];
}

std::optional<std::string> getAbsolutePath(std::string_view name) {
    constexpr std::string_view kBlanks = " \r\n\t";
    constexpr std::string_view kParent = "../";
    name.remove_prefix(std::min(name.find_first_not_of(kBlanks), name.size()));
    name = name.substr(0, name.find_last_not_of(kBlanks) + 1);
    if (name.starts_with('/')) return std::string(name);

    char workingDirectory[1024];
    if (!getcwd(workingDirectory, sizeof workingDirectory)) return std::nullopt;
    std::string path = workingDirectory;
    if (!path.ends_with('/')) path += '/';
    for (; name.starts_with(kParent); name.remove_prefix(kParent.size())) {
        if (path.size() > 1) path.resize(path.rfind('/', path.size() - 2) + 1);
    }
    return path.append(name);
}

bool pathIsBaseName(std::string_view path) {
    return path.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace net
