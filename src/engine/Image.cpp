/*
 * Turns PNG, JPEG and zlib-packed PVR bytes into RGBA pixels, edits them in place and writes them
 * as PNG. Decoding picks the format by the first bytes and checks the size stated in the header
 * before it unpacks anything. Every decoder hands its pixels to the constructor that compares
 * their byte count with the size. Rows have no padding, so byteCount gives offsets as well as
 * totals.
 */
#include "engine/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/FileUtils.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using ByteSpan = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kAlpha = 3;

std::size_t byteCount(std::size_t width, std::size_t height) {
    return width * height * Image::kBytesPerPixel;
}

bool isUsableSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// These read 0 beyond the end.

std::uint32_t bigEndian(ByteSpan bytes, std::size_t offset, std::size_t length) {
    // The 0 lets callers skip their own length checks: a cut-off header reads as a side of 0,
    // which isUsableSize refuses.
    if (offset + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, length)) value = value << 8 | byte;
    return value;
}

std::uint32_t littleEndian32(ByteSpan bytes, std::size_t offset) {
    // The swap is right on any machine, as bigEndian builds its value by shifting: bytes 1 0 0 0
    // give 0x01000000, which swaps to 1.
    return SDL_Swap32(bigEndian(bytes, offset, 4));
}

bool pngHasUsableSize(ByteSpan bytes) {
    // Before the width come the 8-byte signature and the length and type of the first chunk, 4
    // bytes each.
    constexpr std::size_t kWidthOffset = 16;
    return isUsableSize(bigEndian(bytes, kWidthOffset, 4), bigEndian(bytes, kWidthOffset + 4, 4));
}

/// Walks the segments (a marker and a length each) to the one that starts a baseline or progressive frame.
bool jpegHasUsableSize(ByteSpan bytes) {
    constexpr std::uint32_t kFirstFrameMarker = 0xFFC0;
    constexpr std::uint32_t kLastFrameMarker = 0xFFC2;
    // The stored length counts its own two bytes but not the marker's: a segment at 2 with length
    // 16 is followed by one at 20. Past the end the length reads 0, and the step of 2 still ends
    // the loop.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            // Marker, length and one byte of sample precision take 5 bytes, then the height comes
            // before the width.
            return isUsableSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
    }
    return false;
}

/// The decoders set themselves up on first use, which is not safe on two threads at once.
void initDecoders() {
    // A static local is initialised once, while other threads that arrive wait for it.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Image> decodeWith(SDL_Surface* (*decoder)(SDL_RWops*), ByteSpan bytes) {
    initDecoders();
    // The stream reads straight from `bytes` without a copy, so it must be closed before they go.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(decoder(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;

    // Whatever the decoder chose, such as a palette or three bytes a pixel, becomes four bytes in
    // R, G, B, A order. Rows of that format have no padding, so they can be copied in one run.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Image(rgba->w, rgba->h, Bytes(pixels, pixels + byteCount(rgba->w, rgba->h)));
}

/// A version 3 PVR file of uncompressed RGBA bytes.
std::optional<Image> decodePvr(Bytes file) {
    constexpr std::size_t kFlagsOffset = 4;
    constexpr std::size_t kFormatOffset = 8;
    constexpr std::size_t kHeightOffset = 24;
    constexpr std::size_t kWidthOffset = 28;
    constexpr std::size_t kMetadataSizeOffset = 48;
    constexpr std::size_t kHeaderSize = 52;
    constexpr std::uint32_t kPremultipliedFlag = 2;

    const std::uint32_t width = littleEndian32(file, kWidthOffset);
    const std::uint32_t height = littleEndian32(file, kHeightOffset);
    const std::size_t start = kHeaderSize + littleEndian32(file, kMetadataSizeOffset);
    // The order matters: a file too short to hold the width reads as size 0 and stops here, before
    // `substr`, which throws when it starts past the end.
    if (!isUsableSize(width, height) || start + byteCount(width, height) > file.size() ||
        !asText(file).starts_with("PVR\3") || !asText(file).substr(kFormatOffset).starts_with("rgba\b\b\b\b")) {
        return std::nullopt;
    }
    const bool premultiplied = (littleEndian32(file, kFlagsOffset) & kPremultipliedFlag) != 0;
    // Drops the header and metadata, then whatever follows the first picture, because the
    // constructor wants the exact byte count.
    file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start));
    file.resize(byteCount(width, height));
    return Image(static_cast<int>(width), static_cast<int>(height), std::move(file), premultiplied);
}

/// A header with the inflated length, then a PVR file as a zlib stream.
std::optional<Image> decodeCcz(ByteSpan bytes) {
    constexpr std::size_t kLengthOffset = 12;
    constexpr std::size_t kHeaderSize = 16;

    uLongf length = bigEndian(bytes, kLengthOffset, 4);
    // The stated length is checked before memory is spent on it. The extra row, 8192 * 4 = 32768
    // bytes, leaves room for the PVR header and metadata beside the largest picture.
    if (length == 0 || length > byteCount(Image::kMaxSide, Image::kMaxSide + 1)) return std::nullopt;
    Bytes file(length);
    // A length other than 0 was read from bytes 12 to 15, so there are at least 16 bytes to skip.
    const ByteSpan stream = bytes.subspan(kHeaderSize);
    // `uncompress` sets `length` to what it really wrote, so a stream shorter than its header says
    // is refused too.
    if (uncompress(file.data(), &length, stream.data(), stream.size()) != Z_OK || length != file.size())
        return std::nullopt;
    return decodePvr(std::move(file));
}

}  // namespace

// Negative sides become 0 before the multiplication, where they would turn into huge unsigned
// counts. The image is then empty.
Image::Image(int width, int height, Color4 fill)
    : Image(width, height, Bytes(byteCount(std::max(width, 0), std::max(height, 0)))) {
    if (fill == color::kTransparent) return;
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) setPixel(column, row, fill);
    }
}

Image::Image(int width, int height, std::vector<std::uint8_t> pixels, bool premultiplied) {
    if (width <= 0 || height <= 0 || pixels.size() != byteCount(width, height)) return;
    m_width = width;
    m_height = height;
    m_premultiplied = premultiplied;
    m_pixels = std::move(pixels);
}

std::optional<Image> Image::load(std::string_view file) {
    const auto bytes = FileUtils::getInstance()->readResource(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::decode(ByteSpan bytes) {
    const std::string_view text = asText(bytes);
    if (text.starts_with("\x89PNG"sv) && pngHasUsableSize(bytes)) return decodeWith(IMG_LoadPNG_RW, bytes);
    if (text.starts_with("\xFF\xD8"sv) && jpegHasUsableSize(bytes)) return decodeWith(IMG_LoadJPG_RW, bytes);
    if (text.starts_with("CCZ!"sv)) return decodeCcz(bytes);
    return std::nullopt;
}

// Pixels go out as stored: a premultiplied image is not divided by its alpha first. The surface
// only borrows them and does not free them.
bool Image::savePng(const std::string& path) const {
    if (isEmpty()) return false;
    initDecoders();
    // SDL only reads the pixels.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width, m_height,
                                           kBytesPerPixel * 8, m_width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color4 Image::getPixel(int column, int row) const {
    if (!contains(column, row)) return color::kTransparent;
    // With a width of 10, column 3 of row 2 starts at byte 80 + 12 = 92.
    const std::uint8_t* pixel = &m_pixels[byteCount(m_width, row) + byteCount(column, 1)];
    return {pixel[0], pixel[1], pixel[2], pixel[kAlpha]};
}

void Image::setPixel(int column, int row, Color4 color) {
    if (!contains(column, row)) return;
    std::uint8_t* pixel = &m_pixels[byteCount(m_width, row) + byteCount(column, 1)];
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[kAlpha] = color.a;
}

bool Image::contains(int column, int row) const {
    return column >= 0 && column < m_width && row >= 0 && row < m_height;
}

// Stops at the first alpha below 255. An empty image counts as opaque.
bool Image::isOpaque() const {
    const std::uint8_t* pixels = m_pixels.data();
    for (std::size_t at = kAlpha, end = m_pixels.size(); at < end; at += kBytesPerPixel) {
        if (pixels[at] != 255) return false;
    }
    return true;
}

void Image::premultiply() {
    // The flag is set even for an empty image, and a second call returns here, since multiplying
    // twice would darken the colours again.
    if (std::exchange(m_premultiplied, true) || isEmpty()) return;
    // SDL does this for one format only, but all that matters is that alpha is in the same byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = m_width * kBytesPerPixel;
    SDL_PremultiplyAlpha(m_width, m_height, SDL_PIXELFORMAT_ARGB8888, m_pixels.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         m_pixels.data(), pitch);
}

void Image::flipVertically() {
    const auto rowAt = [this](int row) { return m_pixels.data() + byteCount(m_width, row); };
    // Swaps rows in pairs from the outside in. Of five rows, 0 and 4 then 1 and 3 trade places,
    // and row 2 stays.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rowAt(top), rowAt(top + 1), rowAt(bottom));
    }
}

}  // namespace engine
