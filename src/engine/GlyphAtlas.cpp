#include "engine/GlyphAtlas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/FontFace.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// The first page is small, since the first text after launch should cost little; the screens fill the larger ones.
constexpr int kFirstPageHeight = 256;
constexpr std::size_t kMaxPages = 4;
constexpr float kMaxGlyphSize = 600;
/// Blank pixels around a glyph, so that scaled text has soft edges and none of its neighbours. The glyph's quad takes
/// in its margin; a scaled quad also samples the guard beyond it. The page has nothing in it beforehand, so both are
/// written with the glyph.
constexpr int kMargin = 1;
constexpr int kGuard = 1;
constexpr int kBlank = kMargin + kGuard;
constexpr int kShelfStep = 8;

unsigned s_lastVersion = 0;

/// The glyph with its blank border.
Image withBorder(const Image& glyph) {
    const int width = glyph.getWidth() + 2 * kBlank;
    const int height = glyph.getHeight() + 2 * kBlank;
    const auto rowBytes = static_cast<std::size_t>(glyph.getWidth()) * Image::kBytesPerPixel;
    const auto framedRowBytes = static_cast<std::size_t>(width) * Image::kBytesPerPixel;
    std::vector<std::uint8_t> pixels(framedRowBytes * height);
    const std::uint8_t* from = glyph.getPixels().data();
    std::uint8_t* to = pixels.data() + kBlank * framedRowBytes + kBlank * Image::kBytesPerPixel;
    for (int row = 0; row < glyph.getHeight(); ++row, from += rowBytes, to += framedRowBytes)
        std::copy_n(from, rowBytes, to);
    return {width, height, std::move(pixels), true};
}

}  // namespace

GlyphAtlas::GlyphAtlas() : m_version(++s_lastVersion) {}

const GlyphAtlas::Glyph& GlyphAtlas::get(char32_t character, const Font& font, float outline) {
    const auto [entry, isNew] =
        m_glyphs.try_emplace({character, font.size, outline, font.bold, font.family, typeRegion()});
    Glyph& glyph = entry->second;
    if (!isNew || font.size + 2 * outline > kMaxGlyphSize) return glyph;

    const FontFace::Bitmap bitmap = FontFace::of(font).rasterise(character, font.size, outline);
    const int width = bitmap.image.getWidth() + 2 * kMargin;
    const int height = bitmap.image.getHeight() + 2 * kMargin;
    const int cellWidth = width + 2 * kGuard;
    const int cellHeight = height + 2 * kGuard;
    if (bitmap.image.isEmpty() || cellWidth > kPageWidth || cellHeight > kPageHeight) return glyph;

    Shelf& shelf = shelfFor(cellWidth, cellHeight);
    glyph.page = m_pages.back();
    glyph.page->write(shelf.used, shelf.top, withBorder(bitmap.image));
    glyph.area = {bitmap.left - kMargin, bitmap.top + kMargin - height, width, height};
    glyph.texCoords = Transform::scaling(1.0F / kPageWidth, 1.0F / glyph.page->getSize().height)
                          .apply(Rect(shelf.used + kGuard, shelf.top + kGuard, width, height));
    shelf.used += cellWidth;
    return glyph;
}

void GlyphAtlas::clearIfCrowded() {
    if (m_pages.size() > kMaxPages) *this = GlyphAtlas();
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageWidth) return shelf;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (m_pages.empty() || static_cast<float>(top + shelfHeight) > m_pages.back()->getSize().height) {
        const int pageHeight = m_pages.empty() && shelfHeight <= kFirstPageHeight ? kFirstPageHeight : kPageHeight;
        m_pages.emplace_back(Texture::createUnfilled(kPageWidth, pageHeight));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

}  // namespace engine
