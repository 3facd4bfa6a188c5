// A choice of system font, as a plain value, and its measurements in points. They need no window.
#pragma once

#include <string_view>

namespace engine {

/// Noto Sans CJK and Noto Serif CJK, or the nearest that the system has.
enum class FontFamily { kSans, kSerif };

/// The CJK fonts draw some characters and the full-width punctuation as each region's readers learned them: in
/// Taiwan ，。 sit in the middle of their square and 骨 角 說 take other shapes than on the mainland.
enum class TypeRegion { kMainland, kTaiwan, kHongKong };

/// Which faces every text from now on is drawn in; the mainland's until the reader's locale is known.
void setTypeRegion(TypeRegion region);
TypeRegion typeRegion();

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kCenter, kBottom };

/// The share of the spare room that goes before the text: to its left, or above it.
constexpr float leadingShare(HAlign alignment) {
    return alignment == HAlign::kLeft ? 0 : alignment == HAlign::kCenter ? 0.5F : 1;
}
constexpr float leadingShare(VAlign alignment) {
    return alignment == VAlign::kTop ? 0 : alignment == VAlign::kCenter ? 0.5F : 1;
}

struct Font {
    float size = 20;
    bool bold = false;
    FontFamily family = FontFamily::kSans;

    float advance(char32_t character) const;
    /// The width of UTF-8 text on one line.
    float measure(std::string_view text) const;
    float lineHeight() const;

    bool operator==(const Font&) const = default;
};

}  // namespace engine
