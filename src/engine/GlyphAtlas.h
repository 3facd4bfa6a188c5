// The glyphs of all system-font text, packed into shared textures so that labels batch. The renderer owns it.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/Font.h"
#include "engine/Texture.h"

namespace engine {

class GlyphAtlas {
public:
    struct Glyph {
        Texture* page = nullptr;  ///< Null for a blank.
        Rect area;                ///< In pixels from the pen, y up.
        Rect texCoords;
    };

    GlyphAtlas();

    /// Rasterises it on first use. The font's size and `outline` are in pixels.
    const Glyph& get(char32_t character, const Font& font, float outline);

    /// Starts afresh once too many sizes and characters have gathered. Only between frames.
    void clearIfCrowded();
    /// Glyphs from another version, of this atlas or any other, must be fetched again.
    unsigned getVersion() const { return m_version; }

private:
    using Key = std::tuple<char32_t, float, float, bool, FontFamily, TypeRegion>;

    /// A row of a page, for glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::map<Key, Glyph> m_glyphs;
    std::vector<Ref<Texture>> m_pages;
    std::vector<Shelf> m_shelves;  // Of the last page.
    unsigned m_version;
};

}  // namespace engine
