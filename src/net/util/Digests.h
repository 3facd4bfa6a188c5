// MD5 (RFC 1321) and SHA-1 (FIPS 180-1), fed piece by piece. The caller owns the context. Neither is fit for security.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace net {

inline constexpr std::size_t kMd5Size = 16;
inline constexpr std::size_t kSha1Size = 20;
inline constexpr std::size_t kDigestBlockSize = 64;

template <std::size_t DigestSize>
struct DigestContext {
    std::array<std::uint32_t, DigestSize / 4> state{};
    /// Bytes absorbed so far; those behind the last whole block wait in `block`.
    std::uint64_t length = 0;
    std::array<unsigned char, kDigestBlockSize> block{};
};

using Md5Context = DigestContext<kMd5Size>;
using Sha1Context = DigestContext<kSha1Size>;

void PHP_MD5Init(Md5Context* context);
void PHP_MD5Update(Md5Context* context, const void* data, std::size_t length);
/// Writes `kMd5Size` bytes and clears the context.
void PHP_MD5Final(unsigned char* digest, Md5Context* context);

void SHA1Init(Sha1Context* context);
void SHA1Update(Sha1Context* context, const void* data, std::uint32_t length);
/// Writes `kSha1Size` bytes and clears the context.
void SHA1Final(unsigned char* digest, Sha1Context* context);
/// Compresses one block into the five state words.
void SHA1Transform(std::uint32_t* state, const unsigned char* block);

}  // namespace net
