// Frames of a big-endian 16-bit length followed by that many bytes. A packet is such a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

inline constexpr std::size_t kFramePrefixSize = 2;

/// Copies `count` bytes from `offset` and returns 0, or returns 1 when the text is too short.
int ReadPacket(std::string_view text, std::size_t offset, char* out, std::size_t count);
/// Each gives all ones when its bytes are missing.
std::uint16_t ReadHost_SHORT(std::string_view text, std::size_t offset);
std::uint32_t ReadHost_INT(std::string_view text, std::size_t offset);
std::int16_t ReadPacketLen(std::string_view text);

/// The length in network byte order.
std::uint16_t GetPacketLen(std::uint16_t length);
std::string& WriteSdsPacketLen(std::string& text, std::uint16_t length);
std::string& WriteSdsPacket(std::string& text, const char* data, std::uint16_t length);

}  // namespace net
