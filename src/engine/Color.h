// Colours and blend functions, as plain values.
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3() = default;
    constexpr Color3(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)) {}
    /// From 0xRRGGBB.
    static constexpr Color3 hex(int rgb) { return {rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}; }

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4() = default;
    constexpr Color4(Color3 color, int alpha = 255)
        : r(color.r), g(color.g), b(color.b), a(static_cast<std::uint8_t>(alpha)) {}
    constexpr Color4(int red, int green, int blue, int alpha) : Color4(Color3(red, green, blue), alpha) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    /// Channel by channel, with 255 standing for 1.
    constexpr Color4 operator*(Color4 other) const {
        return {(r * other.r + 127) / 255, (g * other.g + 127) / 255, (b * other.b + 127) / 255,
                (a * other.a + 127) / 255};
    }
    /// The form that vertices and textures hold.
    constexpr Color4 premultiplied() const { return *this * Color4(a, a, a, 255); }

    constexpr bool operator==(const Color4&) const = default;
};

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr operator Color4() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    static constexpr int toByte(float value) { return value >= 1 ? 255 : value > 0 ? nearest(value * 255) : 0; }

    // The standard's rounding is not constexpr.
    static constexpr int nearest(float positive) {
        const int whole = static_cast<int>(positive);
        return positive - static_cast<float>(whole) >= 0.5F ? whole + 1 : whole;
    }
};

namespace color {
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color4 kTransparent{0, 0, 0, 0};
}  // namespace color

/// The values are OpenGL's, which is also how particle files give them.
enum class BlendFactor : std::uint16_t {
    kZero = 0,
    kOne = 1,
    kSrcColor = 0x300,
    kOneMinusSrcColor,
    kSrcAlpha,
    kOneMinusSrcAlpha,
    kDstAlpha,
    kOneMinusDstAlpha,
    kDstColor,
    kOneMinusDstColor,
};

/// Every texture has premultiplied alpha, so the default is ordinary "over" blending.
struct BlendFunc {
    BlendFactor source = BlendFactor::kOne;
    BlendFactor destination = BlendFactor::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
inline constexpr BlendFunc kNormal{};
inline constexpr BlendFunc kAdditive{BlendFactor::kOne, BlendFactor::kOne};
inline constexpr BlendFunc kReplace{BlendFactor::kOne, BlendFactor::kZero};
}  // namespace blend

}  // namespace engine
