#include "net/StringUtil.h"

#include <mbedtls/base64.h>
#include <mbedtls/sha1.h>

#include <algorithm>
#include <cctype>

#include "net/util/Digests.h"

namespace net {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

template <typename Convert>
std::string MapBytes(std::string_view text, Convert convert) {
    std::string mapped(text);
    for (char& c : mapped) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return mapped;
}

std::string RunBase64(decltype(mbedtls_base64_encode)* codec, std::string_view input, std::size_t capacity) {
    std::string output(capacity, '\0');
    std::size_t length = 0;
    if (codec(Writable(output), capacity, &length, Unsigned(input), input.size()) != 0) return {};
    output.resize(length);
    return output;
}

}  // namespace

std::uint32_t StringUtil::hash(std::string_view text) {
    std::uint32_t value = 0;
    for (const char c : text) {
        value = (value << 4) + static_cast<std::uint32_t>(static_cast<signed char>(c));
        const std::uint32_t topNibble = value & 0xF0000000;
        value = (value ^ topNibble >> 24) & ~topNibble;
    }
    return value & 0x7FFFFFFF;
}

std::string StringUtil::lower(std::string_view text) {
    return MapBytes(text, [](int c) { return std::tolower(c); });
}

std::string StringUtil::upper(std::string_view text) {
    return MapBytes(text, [](int c) { return std::toupper(c); });
}

bool StringUtil::equalsIgnoringCase(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

std::string StringUtil::lstrip(std::string_view text) {
    return std::string(text.substr(std::min(text.find_first_not_of(kWhitespace), text.size())));
}

std::string StringUtil::rstrip(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kWhitespace);
    return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

std::string StringUtil::strip(std::string_view text) {
    return lstrip(rstrip(text));
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view delimiters, std::size_t maxSplit) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        const bool takesRest = pieces.size() + 1 == maxSplit;
        const std::size_t end = takesRest ? std::string_view::npos : text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string StringUtil::hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string StringUtil::hex(const void* bytes, std::size_t length) {
    return hex({static_cast<const char*>(bytes), length});
}

std::string StringUtil::base64Encode(std::string_view bytes) {
    return RunBase64(mbedtls_base64_encode, bytes, bytes.size() * 4 / 3 + 4);
}

std::string StringUtil::base64Decode(std::string_view text) {
    return RunBase64(mbedtls_base64_decode, text, text.size() * 3 / 4 + 4);
}

std::string StringUtil::md5Bin(std::string_view bytes) {
    Md5Context context;
    PHP_MD5Init(&context);
    PHP_MD5Update(&context, bytes.data(), bytes.size());
    std::string digest(kMd5Size, '\0');
    PHP_MD5Final(Writable(digest), &context);
    return digest;
}

std::string StringUtil::md5Hex(std::string_view bytes) {
    return hex(md5Bin(bytes));
}

std::string StringUtil::md5FromPHP32Bit(std::string_view bytes) {
    return md5Hex(bytes);
}

std::string StringUtil::md5FromPHP16Bit(std::string_view bytes) {
    return hex(md5Bin(bytes).substr(kMd5Size / 4, kMd5Size / 2));
}

std::string StringUtil::sha1Bin(std::string_view bytes) {
    std::string digest(kSha1Size, '\0');
    mbedtls_sha1_ret(Unsigned(bytes), bytes.size(), Writable(digest));
    return digest;
}

std::string StringUtil::sha1Hex(std::string_view bytes) {
    return hex(sha1Bin(bytes));
}

}  // namespace net
