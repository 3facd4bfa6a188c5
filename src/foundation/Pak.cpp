/*
 * Turns packed resource bytes back into their content, and builds such packs. Packing compresses
 * first and substitutes bytes last, so unpacking undoes the substitution first and then
 * decompresses. The header steers both directions: `ReadHeader` gives the method and the count,
 * and the count refers to bytes of the compressed payload, not of the content. The zlib functions
 * report a status, but the pack functions above them pass a failure on only as an empty result.
 */
#include "foundation/Pak.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "foundation/Huffman.h"

namespace {

constexpr std::array<std::uint8_t, 2> kMagic{0x6B, 0x33};
constexpr std::uint8_t kSubstitutedFlag = 1;

// zlib's largest window, 15 bits, plus 16, which selects the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 31;
constexpr int kDeflateMemoryLevel = 8;
constexpr std::size_t kInflateStep = 100'000;

using ByteTable = std::array<std::uint8_t, 256>;

/// Any odd multiplier permutes the bytes. The resource build substitutes by the same formula.
constexpr ByteTable kEncryptTable = [] {
    ByteTable table{};
    for (std::size_t plain = 0; plain < table.size(); ++plain)
        table[plain] = static_cast<std::uint8_t>(plain * 167 + 13);
    return table;
}();

// Built by inverting the table above, so the two cannot drift apart: 1 is stored as 180, hence
// entry 180 holds 1.
constexpr ByteTable kDecryptTable = [] {
    ByteTable table{};
    for (std::size_t plain = 0; plain < table.size(); ++plain)
        table[kEncryptTable[plain]] = static_cast<std::uint8_t>(plain);
    return table;
}();

struct Header {
    PakMethod method;
    int substituted;
};

// Needs at least `kPakHeaderSize` bytes, which the callers check. Bytes 0x2C 0x01 give a count of
// 300, and 0xFF 0xFF give -1. Without the flag the count is ignored.
Header ReadHeader(std::span<const std::uint8_t> pack) {
    const auto count = static_cast<std::int16_t>(pack[4] | pack[5] << 8);
    return {static_cast<PakMethod>(pack[3]), pack[2] == kSubstitutedFlag ? count : 0};
}

int Substitute(std::span<std::uint8_t> bytes, int count, std::uint8_t (*map)(std::uint8_t)) {
    // Negative counts become 0 before the conversion to an unsigned type, where -1 would turn into
    // a huge number and cover the whole span. A count of 300 over 200 bytes covers 200.
    for (std::uint8_t& byte : bytes.first(std::min<std::size_t>(std::max(count, 0), bytes.size()))) byte = map(byte);
    return count;
}

// Copies nothing, so the input has to outlive the stream. The zeroed allocator fields make zlib
// use its own.
z_stream StreamOver(std::span<const std::uint8_t> input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

PakResult GetPakData(engine::Bytes& bytes) {
    if (!IsPakItem(bytes)) return PakResult::kPlain;
    // Read before `bytes` is overwritten, since the header is gone afterwards. The result below
    // reports this method, not success: a damaged gzip pack gives `kDecoded` and no bytes.
    const PakMethod method = ReadHeader(bytes).method;
    bytes = PakItem_Decode(bytes);
    return method == PakMethod::kHuffman || method == PakMethod::kGzip ? PakResult::kDecoded : PakResult::kStored;
}

bool IsPakItem(std::span<const std::uint8_t> bytes) {
    // The size comes first, because taking two bytes of a shorter span is undefined. A bare header
    // counts as a pack with an empty payload.
    return bytes.size() >= kPakHeaderSize && std::ranges::equal(bytes.first(kMagic.size()), kMagic);
}

engine::Bytes PakItem_Decode(std::span<const std::uint8_t> pack) {
    if (pack.size() < kPakHeaderSize) return {};
    const Header header = ReadHeader(pack);
    engine::Bytes payload(pack.begin() + kPakHeaderSize, pack.end());
    DecryptData(payload, header.substituted);

    if (header.method == PakMethod::kHuffman) return Huff_Decompress(payload);
    if (header.method != PakMethod::kGzip) return payload;
    engine::Bytes data;
    decodeZip(payload, data);
    return data;
}

engine::Bytes PakItem_Encode(std::span<const std::uint8_t> headerAndData) {
    if (headerAndData.size() < kPakHeaderSize) return {};
    const Header header = ReadHeader(headerAndData);
    const auto data = headerAndData.subspan(kPakHeaderSize);

    engine::Bytes payload;
    if (header.method == PakMethod::kHuffman) {
        payload = Huff_Compress(data);
    } else if (header.method == PakMethod::kGzip) {
        encodeZip(data, payload);
    } else {
        payload.assign(data.begin(), data.end());
    }
    EncryptData(payload, header.substituted);
    return payload;
}

engine::Bytes MakePak(std::span<const std::uint8_t> data, PakMethod method, std::int16_t substituted) {
    engine::Bytes pack{kMagic[0],
                       kMagic[1],
                       substituted > 0 ? kSubstitutedFlag : std::uint8_t{0},
                       static_cast<std::uint8_t>(method),
                       static_cast<std::uint8_t>(substituted),
                       static_cast<std::uint8_t>(substituted >> 8)};
    const auto setBody = [&pack](std::span<const std::uint8_t> body) {
        pack.resize(kPakHeaderSize + body.size());
        Com_Memcpy(std::span(pack).subspan(kPakHeaderSize), body);
    };
    // The plain data goes behind the header first, because `PakItem_Encode` reads both from one
    // span; its payload then replaces the data. If 1000 bytes compress to 400, the pack is 1006
    // bytes long, then 406.
    setBody(data);
    setBody(PakItem_Encode(pack));
    return pack;
}

std::uint8_t MapEncryptByte(std::uint8_t plain) {
    return kEncryptTable[plain];
}

std::uint8_t MapDecryptByte(std::uint8_t stored) {
    return kDecryptTable[stored];
}

int EncryptData(std::span<std::uint8_t> bytes, int count) {
    return Substitute(bytes, count, MapEncryptByte);
}

int DecryptData(std::span<std::uint8_t> bytes, int count) {
    return Substitute(bytes, count, MapDecryptByte);
}

int decodeZip(std::span<const std::uint8_t> stream, engine::Bytes& out) {
    out.clear();
    z_stream zlib = StreamOver(stream);
    int status = inflateInit2(&zlib, kGzipWindowBits);
    if (status != Z_OK) return status;

    // Content of 250,000 bytes takes three rounds, with the buffer at 100,000, 200,000 and
    // 300,000, and is trimmed below. A stream that is cut short ends the loop too, as `inflate`
    // reports an error once it can make no progress.
    while (status == Z_OK && zlib.total_out <= kMaxUnpackedSize) {
        out.resize(zlib.total_out + kInflateStep);
        // Set anew each round, since the resize may have moved the buffer.
        zlib.next_out = out.data() + zlib.total_out;
        zlib.avail_out = kInflateStep;
        status = inflate(&zlib, Z_NO_FLUSH);
    }
    out.resize(zlib.total_out);
    inflateEnd(&zlib);

    if (status == Z_STREAM_END && out.size() <= kMaxUnpackedSize) return Z_OK;
    out = engine::Bytes();
    // Running over the size limit leaves the status at `Z_OK`, and a needed dictionary is a
    // positive code, so anything but lack of memory is reported as bad data.
    return status == Z_MEM_ERROR ? Z_MEM_ERROR : Z_DATA_ERROR;
}

int encodeZip(std::span<const std::uint8_t> data, engine::Bytes& out) {
    out.clear();
    z_stream zlib = StreamOver(data);
    const int started = deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDeflateMemoryLevel,
                                     Z_DEFAULT_STRATEGY);
    if (started != Z_OK) {
        std::puts("deflateInit2 error");
        return started;
    }

    // The bound is the most this stream can need, which lets one `Z_FINISH` call complete it.
    engine::Bytes stream(deflateBound(&zlib, data.size()));
    zlib.next_out = stream.data();
    zlib.avail_out = static_cast<uInt>(stream.size());
    const int deflated = deflate(&zlib, Z_FINISH);
    // Ended before the checks, so that zlib's memory is released on the failing path as well.
    const int ended = deflateEnd(&zlib);
    if (deflated != Z_STREAM_END) {
        std::printf("ret != Z_STREAM_END err=%d\n", deflated);
        // An unfinished stream may come with `Z_OK`, which the caller would take for success.
        return deflated < 0 ? deflated : Z_BUF_ERROR;
    }
    if (ended != Z_OK) {
        std::puts("deflateEnd error ");
        return ended;
    }
    stream.resize(zlib.total_out);
    out = std::move(stream);
    return Z_OK;
}
