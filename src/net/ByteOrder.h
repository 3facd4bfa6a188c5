// Big-endian numbers in byte buffers of any alignment.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace net {

template <std::integral T>
constexpr T LoadBigEndian(const char* bytes) {
    std::uint64_t value = 0;
    // The caller must supply `sizeof(T)` bytes; 1 and 2 give 1 * 256 + 2 = 258. Without the
    // unsigned cast, a byte above 127 could spread its sign over the higher bits.
    for (std::size_t i = 0; i < sizeof(T); ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<T>(value);
}

template <std::integral T>
constexpr std::array<char, sizeof(T)> ToBigEndian(T value) {
    std::array<char, sizeof(T)> bytes{};
    auto rest = static_cast<std::uint64_t>(value);
    // Fills from the last byte back, so a 16-bit 258 becomes 1, 2.
    for (std::size_t i = sizeof(T); i-- > 0; rest >>= 8) bytes[i] = static_cast<char>(rest);
    return bytes;
}

template <std::integral T>
void AppendBigEndian(std::string& text, T value) {
    text.append(ToBigEndian(value).data(), sizeof(T));
}

constexpr std::uint64_t my_htonll(std::uint64_t value) {
    return std::bit_cast<std::uint64_t>(ToBigEndian(value));
}

// Swapping twice restores the value, so one function serves both directions.
constexpr std::uint64_t my_ntohll(std::uint64_t value) {
    return my_htonll(value);
}

}  // namespace net
