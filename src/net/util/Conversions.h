// Numbers to and from text, patterns, random identifiers and paths.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

/// Holds any 64-bit number in decimal, with its NUL.
inline constexpr std::size_t kInt64TextSize = 21;

std::string FormatText(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

int digits10(std::uint64_t value);
/// Each writes a NUL-terminated text and returns its length, or 0 when it does not fit.
int ll2string(char* out, std::size_t size, std::int64_t value);
int d2string(char* out, std::size_t size, double value);
/// For example 1023B or 1.50K.
std::string bytesToHuman(std::uint64_t count);

/// Each accepts only what `ll2string` would write: no plus sign, blank or leading zero.
bool string2ll(const char* text, std::size_t length, std::int64_t* value);
bool string2l(const char* text, std::size_t length, long* value);
/// A byte count with an optional unit: k, m and g are powers of 1000, kb, mb and gb of 1024. 0 on an error.
std::int64_t memtoll(std::string_view text, bool* error);

/// Matches a glob pattern of `*`, `?`, sets such as `[^a-c]`, and backslash escapes.
bool stringmatch(std::string_view pattern, std::string_view text, bool noCase);
bool stringmatchlen(const char* pattern, std::size_t patternLength, const char* text, std::size_t textLength,
                    bool noCase);

/// Writes no NUL.
void getRandomHexChars(char* out, std::size_t length);

/// Resolves only the leading "../" steps. Empty when the working directory cannot be read.
std::optional<std::string> getAbsolutePath(std::string_view name);
bool pathIsBaseName(std::string_view path);

}  // namespace net
