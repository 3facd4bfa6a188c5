#include "net/util/Digests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "net/ByteOrder.h"

namespace net {
namespace {

using Compress = void (*)(std::uint32_t* state, const unsigned char* block);

template <typename T>
void Store(T value, std::endian order, unsigned char* out) {
    auto bytes = ToBigEndian(value);
    if (order == std::endian::little) std::ranges::reverse(bytes);
    std::ranges::copy(bytes, out);
}

std::uint32_t LoadWord(const unsigned char* block, std::size_t index, std::endian order) {
    std::array<char, sizeof(std::uint32_t)> bytes{};
    std::copy_n(block + index * bytes.size(), bytes.size(), bytes.begin());
    if (order == std::endian::little) std::ranges::reverse(bytes);
    return LoadBigEndian<std::uint32_t>(bytes.data());
}

template <typename Context>
void Absorb(Context& context, Compress compress, const void* data, std::size_t length) {
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(data), length)) {
        context.block[context.length++ % kDigestBlockSize] = byte;
        if (context.length % kDigestBlockSize == 0) compress(context.state.data(), context.block.data());
    }
}

/// Both digests pad with a one bit, zeros and the length in bits, and differ only in byte order.
template <typename Context>
void Finish(Context& context, Compress compress, std::endian order, unsigned char* digest) {
    std::array<unsigned char, sizeof(std::uint64_t)> bitCount{};
    Store<std::uint64_t>(context.length * 8, order, bitCount.data());
    Absorb(context, compress, "\x80", 1);
    while (context.length % kDigestBlockSize != kDigestBlockSize - bitCount.size()) Absorb(context, compress, "\0", 1);
    Absorb(context, compress, bitCount.data(), bitCount.size());

    for (const std::uint32_t word : context.state) {
        Store(word, order, digest);
        digest += sizeof word;
    }
    context = {};
}

constexpr std::size_t kMd5Steps = 64;

/// Step i adds the whole part of 2^32 |sin(i + 1)|.
const std::array<std::uint32_t, kMd5Steps>& Md5Sines() {
    static const auto sines = [] {
        std::array<std::uint32_t, kMd5Steps> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
        }
        return table;
    }();
    return sines;
}

void Md5Transform(std::uint32_t* state, const unsigned char* block) {
    constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    std::array<std::uint32_t, 4> words = {state[0], state[1], state[2], state[3]};
    for (std::size_t step = 0; step < kMd5Steps; ++step) {
        const auto [a, b, c, d] = words;
        const std::size_t round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const std::size_t inputs[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum =
            a + mixes[round] + Md5Sines()[step] + LoadWord(block, inputs[round] % 16, std::endian::little);
        words = {d, b + std::rotl(sum, kRotations[round][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < words.size(); ++i) state[i] += words[i];
}

}  // namespace

void PHP_MD5Init(Md5Context* context) {
    *context = {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void PHP_MD5Update(Md5Context* context, const void* data, std::size_t length) {
    Absorb(*context, Md5Transform, data, length);
}

void PHP_MD5Final(unsigned char* digest, Md5Context* context) {
    Finish(*context, Md5Transform, std::endian::little, digest);
}

void SHA1Init(Sha1Context* context) {
    *context = {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0}};
}

void SHA1Update(Sha1Context* context, const void* data, std::uint32_t length) {
    Absorb(*context, SHA1Transform, data, length);
}

void SHA1Final(unsigned char* digest, Sha1Context* context) {
    Finish(*context, SHA1Transform, std::endian::big, digest);
}

void SHA1Transform(std::uint32_t* state, const unsigned char* block) {
    constexpr std::uint32_t kRoundConstants[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    std::array<std::uint32_t, 80> schedule{};
    std::array<std::uint32_t, 5> words = {state[0], state[1], state[2], state[3], state[4]};
    for (std::size_t t = 0; t < schedule.size(); ++t) {
        schedule[t] = t < 16 ? LoadWord(block, t, std::endian::big)
                             : std::rotl(schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16], 1);
        const auto [a, b, c, d, e] = words;
        const std::size_t round = t / 20;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), b ^ c ^ d, (b & c) | (b & d) | (c & d), b ^ c ^ d};
        words = {std::rotl(a, 5) + mixes[round] + e + kRoundConstants[round] + schedule[t], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < words.size(); ++i) state[i] += words[i];
}

}  // namespace net
