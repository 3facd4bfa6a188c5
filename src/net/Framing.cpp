/*
 * Reads and writes length-prefixed frames in byte strings, with bounds-checked reads underneath
 * and big-endian numbers on top. The prefix counts only the bytes after it, so "abc" becomes 00 03
 * followed by the three letters.
 */
#include "net/Framing.h"

#include <arpa/inet.h>

#include <limits>

#include "net/ByteOrder.h"

namespace net {
namespace {

template <typename T>
T ReadNumber(std::string_view text, std::size_t offset) {
    char bytes[sizeof(T)];
    return ReadPacket(text, offset, bytes, sizeof bytes) == 0 ? LoadBigEndian<T>(bytes) : std::numeric_limits<T>::max();
}

}  // namespace

int ReadPacket(std::string_view text, std::size_t offset, char* out, std::size_t count) {
    // Subtracting after the first test avoids the overflow that `offset + count` could have.
    if (offset > text.size() || count > text.size() - offset) return 1;
    text.copy(out, count, offset);
    return 0;
}

std::uint16_t ReadHost_SHORT(std::string_view text, std::size_t offset) {
    return ReadNumber<std::uint16_t>(text, offset);
}

std::uint32_t ReadHost_INT(std::string_view text, std::size_t offset) {
    return ReadNumber<std::uint32_t>(text, offset);
}

std::int16_t ReadPacketLen(std::string_view text) {
    // The prefix 00 05 gives 5. With fewer than two bytes, the all-ones value becomes -1 here.
    return static_cast<std::int16_t>(ReadHost_SHORT(text, 0));
}

std::uint16_t GetPacketLen(std::uint16_t length) {
    return htons(length);
}

std::string& WriteSdsPacketLen(std::string& text, std::uint16_t length) {
    AppendBigEndian(text, length);
    return text;
}

std::string& WriteSdsPacket(std::string& text, const char* data, std::uint16_t length) {
    return WriteSdsPacketLen(text, length).append(data, length);
}

}  // namespace net
