/*
 * Checks the pack format from both ends: packs built by `MakePak` must come back through
 * `GetPakData`, which unpacks in place and reports what it found. Round trips alone would pass if
 * both sides changed together, so fixed bytes pin the layout too. Damaged input must give empty
 * bytes.
 */
#include "foundation/Pak.h"

#include <gtest/gtest.h>

#include <random>

#include "foundation/Huffman.h"

using engine::Bytes;

namespace {

/// Bytes drawn evenly from the first `values` values.
Bytes Noise(std::size_t size, unsigned values) {
    // Seeded with the size, so a failure repeats with the same bytes.
    std::mt19937 random(size);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % values);
    return bytes;
}

}  // namespace

TEST(Pak, PlainBytesPassThrough) {
    // The first sample with 0x6B 0x33 stops short of the six-byte header; the second has the wrong
    // second byte.
    for (const Bytes& plain : {Bytes{}, Bytes{0x6B, 0x33, 0, 0, 0}, Bytes{0x6B, 0x34, 0, 0, 0, 0, 1}}) {
        Bytes bytes = plain;
        EXPECT_EQ(GetPakData(bytes), PakResult::kPlain);
        EXPECT_EQ(bytes, plain);
    }
}

TEST(Pak, EveryMethodRoundTrips) {
    for (const Bytes& data : {Bytes{}, Bytes{7}, Noise(300, 256), Noise(5'000, 3), Noise(250'000, 256)}) {
        for (PakMethod method : {PakMethod::kStored, PakMethod::kHuffman, PakMethod::kGzip}) {
            // 400 exceeds the length of the three shortest samples, so the count must stop at the
            // end of the data.
            for (std::int16_t substituted : {0, 400}) {
                Bytes bytes = MakePak(data, method, substituted);
                EXPECT_EQ(GetPakData(bytes), method == PakMethod::kStored ? PakResult::kStored : PakResult::kDecoded);
                EXPECT_TRUE(bytes == data) << data.size() << " bytes, method " << static_cast<int>(method);
            }
        }
    }
}

TEST(Pak, TheFormatIsFixed) {
    // Four bytes of length, lowest first, then bits filled from the lowest up. The first 'a'
    // (0x61) is spelled out as 0x86; each repeat costs a single 1 bit, so two give 0x03.
    EXPECT_EQ(Huff_Compress(Bytes{0x61, 0x61, 0x61}), (Bytes{0x03, 0x00, 0x00, 0x00, 0x86, 0x03}));
    EXPECT_EQ(Huff_Compress({}), Bytes(5));
    EXPECT_EQ(MakePak(Bytes{0, 1, 2}, PakMethod::kStored, 2), (Bytes{0x6B, 0x33, 1, 0, 2, 0, 13, 180, 2}));
}

TEST(Pak, HuffmanAdaptsToTheData) {
    constexpr std::size_t kSize = 8'000;
    // Four equally likely values need two bits each, about 2'000 bytes; the limit is 2'400.
    EXPECT_LT(Huff_Compress(Noise(kSize, 4)).size(), kSize * 0.3);
}

TEST(Pak, WhatAShortHuffmanStreamLacksIsZero) {
    EXPECT_EQ(Huff_Decompress(Bytes{10, 0, 0, 0, 0x86, 0x07}), (Bytes{'a', 'a', 'a', 'a', 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Huff_Decompress(Bytes{2, 0, 0, 0}), Bytes(2));
}

TEST(Pak, DamagedAndOversizedPacksAreEmpty) {
    Bytes cutShort = MakePak(Noise(1'000, 256), PakMethod::kGzip);
    cutShort.resize(500);
    const Bytes packs[] = {
        {0x6B, 0x33, 0, 1, 0, 0, 3, 0},
        {0x6B, 0x33, 0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x86},
        {0x6B, 0x33, 0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x86},
        {0x6B, 0x33, 0, 2, 0, 0, 'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'},
        cutShort,
        MakePak(Bytes(kMaxUnpackedSize + 1), PakMethod::kGzip),
    };
    for (Bytes bytes : packs) {
        // The header was recognised, so the result is `kDecoded` even though nothing could be
        // unpacked.
        EXPECT_EQ(GetPakData(bytes), PakResult::kDecoded);
        EXPECT_EQ(bytes.size(), 0U);
    }
}
