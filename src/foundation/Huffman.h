// The adaptive Huffman coder of the resource packs. Both ends grow the same tree byte by byte, so no table is stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/FileUtils.h"

/// No pack unpacks to more than this. Downloaded pictures reach the decoder, so a pack's own word cannot be trusted.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{64} << 20;

/// The state of one coding run, held by the caller. `Huff_Init` prepares it.
struct HuffmanTree {
    static constexpr int kNone = -1;
    /// The escape that precedes the first occurrence of a byte.
    static constexpr int kNotYetTransmitted = 256;
    static constexpr int kInternal = 257;
    static constexpr int kMaxNodes = 2 * 256 + 1;

    struct Node {
        int symbol = kInternal;
        int weight = 0;
        int parent = kNone;
        std::array<int, 2> children{kNone, kNone};  ///< Indexed by the bit that leads there.
        int rank = 0;                               ///< Its place in `byWeight`.
    };

    std::array<Node, kMaxNodes> nodes;
    /// The nodes, heaviest first; the escape is always last.
    std::array<int, kMaxNodes> byWeight;
    std::array<int, kNotYetTransmitted + 1> leafOf;
    int root = 0;
    int size = 0;
};

void Huff_Init(HuffmanTree& tree);

// `cursor` counts bits from the least significant bit of the stream's first byte.

/// Grows the stream as needed.
void Huff_putBit(bool bit, engine::Bytes& stream, std::size_t& cursor);
/// Nothing at the end of the stream.
std::optional<bool> Huff_getBit(std::span<const std::uint8_t> stream, std::size_t& cursor);

/// These send or receive one byte and adapt the tree to it.
void Huff_offsetTransmit(HuffmanTree& tree, std::uint8_t byte, engine::Bytes& stream, std::size_t& cursor);
std::optional<std::uint8_t> Huff_offsetReceive(HuffmanTree& tree, std::span<const std::uint8_t> stream,
                                               std::size_t& cursor);

/// A payload is the 32-bit little-endian count of the data's bytes, then their bit stream.
engine::Bytes Huff_Compress(std::span<const std::uint8_t> data);
/// Bytes that the stream is too short for are zero. An impossible count gives an empty result.
engine::Bytes Huff_Decompress(std::span<const std::uint8_t> payload);

/// Copies as much of `from` as fits.
void Com_Memcpy(std::span<std::uint8_t> to, std::span<const std::uint8_t> from);
void Com_Memset(std::span<std::uint8_t> to, std::uint8_t value);
