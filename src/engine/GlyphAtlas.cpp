#include "engine/GlyphAtlas.h"

#include "engine/FontFace.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr std::size_t kMaxPages = 4;
constexpr float kMaxGlyphSize = 600;
/// Blank pixels around a glyph, so that scaled text has soft edges and none of its neighbours.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

unsigned s_lastVersion = 0;

}  // namespace

GlyphAtlas::GlyphAtlas() : m_version(++s_lastVersion) {}

const GlyphAtlas::Glyph& GlyphAtlas::get(char32_t character, const Font& font, float outline) {
    const auto [entry, isNew] = m_glyphs.try_emplace({character, font.size, outline, font.bold, font.family});
    Glyph& glyph = entry->second;
    if (!isNew || font.size + 2 * outline > kMaxGlyphSize) return glyph;

    const FontFace::Bitmap bitmap = FontFace::of(font).rasterise(character, font.size, outline);
    const int width = bitmap.image.getWidth() + 2 * kMargin;
    const int height = bitmap.image.getHeight() + 2 * kMargin;
    if (bitmap.image.isEmpty() || width > kPageWidth || height > kPageHeight) return glyph;

    Shelf& shelf = shelfFor(width, height);
    glyph.page = m_pages.back();
    glyph.page->write(shelf.used + kMargin, shelf.top + kMargin, bitmap.image);
    glyph.area = {bitmap.left - kMargin, bitmap.top + kMargin - height, width, height};
    glyph.texCoords =
        Transform::scaling(1.0F / kPageWidth, 1.0F / kPageHeight).apply(Rect(shelf.used, shelf.top, width, height));
    shelf.used += width;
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
    int top = m_shelves.empty() ? kPageHeight : m_shelves.back().top + m_shelves.back().height;
    if (top + shelfHeight > kPageHeight) {
        m_pages.emplace_back(Texture::create(Image(kPageWidth, kPageHeight)));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

}  // namespace engine
