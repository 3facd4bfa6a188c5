// Helpers over byte strings, in which NUL is an ordinary byte: case, trimming, splitting, encodings and digests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net {

class StringUtil {
public:
    /// The 31-bit PJW hash, over signed bytes.
    static std::uint32_t hash(std::string_view text);

    static std::string lower(std::string_view text);
    static std::string upper(std::string_view text);
    static bool equalsIgnoringCase(std::string_view a, std::string_view b);

    static std::string lstrip(std::string_view text);
    static std::string rstrip(std::string_view text);
    static std::string strip(std::string_view text);

    /// The non-empty pieces between any of the delimiters. Piece number `maxSplit`, unless 0, is the rest of the text.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters, std::size_t maxSplit = 0);

    static std::string hex(std::string_view bytes);
    static std::string hex(const void* bytes, std::size_t length);
    static std::string base64Encode(std::string_view bytes);
    /// Empty for a malformed text.
    static std::string base64Decode(std::string_view text);

    static std::string md5Bin(std::string_view bytes);
    static std::string md5Hex(std::string_view bytes);
    static std::string md5FromPHP32Bit(std::string_view bytes);
    /// The middle 16 of the 32 digits.
    static std::string md5FromPHP16Bit(std::string_view bytes);
    static std::string sha1Bin(std::string_view bytes);
    static std::string sha1Hex(std::string_view bytes);
};

}  // namespace net
