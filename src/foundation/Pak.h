// Resource packs. Any shipped file may be stored plain or as a pack, and every loader passes it through `GetPakData`.
//
// A pack is a 6-byte header, then the payload. The header, little-endian: the magic 0x336B; 1 if the payload's first
// bytes are substituted; the method; how many bytes are substituted (signed 16 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/FileUtils.h"

inline constexpr std::size_t kPakHeaderSize = 6;

/// Any other number in a header also means stored.
enum class PakMethod : std::uint8_t { kStored = 0, kHuffman = 1, kGzip = 2 };

enum class PakResult { kPlain = 0, kStored = 1, kDecoded = 2 };

/// Replaces a pack by its plain content and leaves other bytes alone. A damaged or oversized pack gives an empty or
/// zero-filled result. This is the engine's `imageCallBackPak`.
PakResult GetPakData(engine::Bytes& bytes);

bool IsPakItem(std::span<const std::uint8_t> bytes);

/// The content of a pack.
engine::Bytes PakItem_Decode(std::span<const std::uint8_t> pack);

/// Takes a header followed by plain data, and gives the payload that belongs behind that header.
engine::Bytes PakItem_Encode(std::span<const std::uint8_t> headerAndData);

/// A whole pack of the data, its first `substituted` payload bytes substituted.
engine::Bytes MakePak(std::span<const std::uint8_t> data, PakMethod method, std::int16_t substituted = 0);

/// The substitution only keeps shipped files from casual reading; it protects no secret.
std::uint8_t MapEncryptByte(std::uint8_t plain);
std::uint8_t MapDecryptByte(std::uint8_t stored);

/// These substitute the first `count` bytes, or all if there are fewer, and return `count`.
int EncryptData(std::span<std::uint8_t> bytes, int count);
int DecryptData(std::span<std::uint8_t> bytes, int count);

/// One gzip stream. These return 0, or a negative zlib code and an empty `out`.
int decodeZip(std::span<const std::uint8_t> stream, engine::Bytes& out);
int encodeZip(std::span<const std::uint8_t> data, engine::Bytes& out);
