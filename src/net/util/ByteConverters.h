// Converters between numbers and byte arrays: big-endian binary, packed BCD and hex text. The caller provides the
// output space; a count of 0 or less converts nothing.
#pragma once

#include <cstdint>

namespace net {

/// The bitwise complement of each byte.
int convert(unsigned char* out, const unsigned char* in, int count);

/// Of more than eight bytes only the last eight count.
std::uint64_t HextoDec(const unsigned char* bytes, int count);
int DectoHex(std::int32_t value, unsigned char* out, int count);

std::uint64_t BCDtoDec(const unsigned char* bytes, int count);
/// Leading digits that do not fit are dropped.
int DectoBCD(std::int64_t value, unsigned char* out, int count);

/// Wraps round on overflow.
std::int64_t power(std::int32_t base, int exponent);

/// The value of a hex digit of either case, or -1.
int HexDigitValue(char digit);
/// Pairs up the text's hex digits, skipping all else, and returns the number of whole bytes. A last single digit is
/// written as the high half of one more byte.
int Hex2Ascii(const char* text, unsigned char* out);
/// Writes two upper-case digits and a space for each byte, then a NUL, and returns the length.
int Ascii2Hex(const char* text, char* out);

}  // namespace net
