// A picture in memory, as a plain value: RGBA bytes, top row first. Any thread may decode one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused before any memory is spent on them.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = color::kTransparent);
    /// Empty unless `pixels` has exactly the bytes of that size.
    Image(int width, int height, std::vector<std::uint8_t> pixels, bool premultiplied = false);

    /// Reads a PNG, JPEG or ".pvr.ccz" file through the search paths and `imageCallBackPak`. Nothing when it is
    /// missing or damaged.
    static std::optional<Image> load(std::string_view file);
    /// The content tells the format.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
    bool savePng(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }
    std::span<const std::uint8_t> getPixels() const { return m_pixels; }
    std::span<std::uint8_t> getPixels() { return m_pixels; }
    /// Rows count from the top. Transparent outside the picture.
    Color4 getPixel(int column, int row) const;
    void setPixel(int column, int row, Color4 color);

    bool isPremultiplied() const { return m_premultiplied; }
    bool isOpaque() const;
    void premultiply();
    void flipVertically();

private:
    bool contains(int column, int row) const;

    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = false;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
