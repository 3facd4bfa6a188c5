#include "net/util/ByteConverters.h"

#include <cstdio>

#include "net/Result.h"

namespace net {

int convert(unsigned char* out, const unsigned char* in, int count) {
    for (int i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(~in[i]);
    return kOk;
}

std::uint64_t HextoDec(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value * 256 + bytes[i];
    return value;
}

int DectoHex(std::int32_t value, unsigned char* out, int count) {
    for (int i = count; i > 0; --i, value /= 256) out[i - 1] = static_cast<unsigned char>(value % 256);
    return kOk;
}

std::uint64_t BCDtoDec(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value * 100 + (bytes[i] >> 4) * 10 + (bytes[i] & 0xF);
    return value;
}

int DectoBCD(std::int64_t value, unsigned char* out, int count) {
    for (int i = count; i > 0; --i, value /= 100) {
        out[i - 1] = static_cast<unsigned char>(value % 100 / 10 * 16 + value % 10);
    }
    return kOk;
}

std::int64_t power(std::int32_t base, int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i) result *= static_cast<std::uint64_t>(base);
    return static_cast<std::int64_t>(result);
}

int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

int Hex2Ascii(const char* text, unsigned char* out) {
    int digits = 0;
    for (; *text; ++text) {
        const int value = HexDigitValue(*text);
        if (value < 0) continue;
        unsigned char& byte = out[digits / 2];
        byte = static_cast<unsigned char>(digits % 2 == 0 ? value << 4 : byte | value);
        ++digits;
    }
    return digits / 2;
}

int Ascii2Hex(const char* text, char* out) {
    int length = 0;
    *out = '\0';
    for (; *text; ++text) {
        length += std::snprintf(out + length, sizeof "00 ", "%02X ", static_cast<unsigned char>(*text));
    }
    return length;
}

}  // namespace net
