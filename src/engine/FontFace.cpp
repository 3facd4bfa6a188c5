/*
 * Chooses font files through fontconfig, and measures and draws single characters with FreeType.
 * FontFace::of turns a font's family, weight and the current region into one shared face, opened
 * on first use and kept. Widths come back for size 1 and are scaled by the caller, while pictures
 * are made for an exact size. The maps and faces are shared without a lock, so calls must not
 * overlap.
 */
#include "engine/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Misses.h"

namespace engine {
namespace {

/// Far more than the characters of the screens and of what players write, and a few hundred kilobytes at most.
constexpr std::size_t kRememberedAdvances = 8192;

using Style = std::tuple<FontFamily, bool, TypeRegion>;  // The second is whether it is bold.

struct RegionNames {
    TypeRegion region;
    const char* face;  ///< The last word of the family's name.
    const char* language;
};

constexpr std::array<RegionNames, 3> kRegions{{{TypeRegion::kMainland, "SC", "zh-cn"},
                                               {TypeRegion::kTaiwan, "TC", "zh-tw"},
                                               {TypeRegion::kHongKong, "HK", "zh-hk"}}};

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile match(FcConfig* config, const std::string& description) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    // Both substitutions must come before the match: they fill in the configured replacements and
    // defaults. The match is the nearest font, so it may belong to another family.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);

    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
    // The path belongs to the found pattern, which is freed on return, so it is copied here.
    FontFile file{reinterpret_cast<const char*>(path)};
    // A collection file holds several faces, and the index tells them apart. It stays 0 if the
    // pattern has none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// All at once, so that fontconfig's tables need not stay in memory.
std::map<Style, FontFile> findFontFiles() {
    std::map<Style, FontFile> files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return files;
    for (const RegionNames& names : kRegions) {
        for (const bool bold : {false, true}) {
            const std::string face = std::string(" CJK ") + names.face;
            // A full description reads "Noto Sans CJK TC:lang=zh-tw:bold".
            const std::string properties = std::string(":lang=") + names.language + (bold ? ":bold" : ":regular");
            files[{FontFamily::kSans, bold, names.region}] = match(config, "Noto Sans" + face + properties);
            files[{FontFamily::kSerif, bold, names.region}] = match(config, "Noto Serif" + face + properties);
        }
    }
    FcConfigDestroy(config);
    return files;
}

FT_Library library() {
    // Created once and never released, since the static faces are closed at exit and still need it
    // then.
    static FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border as a filled shape, so the letter grows by `pixels` all round. The
    // call replaces the glyph and destroys the old one, which is why it is taken by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Image toImage(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            // A row takes `pitch` bytes, which can be more than the width.
            const int coverage = bitmap.buffer[row * bitmap.pitch + column];
            // The same value in all four channels is white, premultiplied by its coverage.
            if (coverage != 0) image.setPixel(column, row, {coverage, coverage, coverage, coverage});
        }
    }
    return image;
}

}  // namespace

FontFace& FontFace::of(const Font& font) {
    static std::map<Style, FontFile> files = findFontFiles();
    static std::map<Style, FontFace> faces;
    const Style style(font.family, font.bold, typeRegion());
    // A style that was not found gets an empty path here, and opening that face then fails.
    const FontFile& file = files[style];
    // The face is built only for a new style. A failed one is kept too, so its miss is recorded
    // once, and references stay valid as the map grows.
    return faces.try_emplace(style, file.path, file.index).first->second;
}

FontFace::FontFace(const std::string& file, int index) {
    if (FT_New_Face(library(), file.c_str(), index, &m_face) == 0) return;
    // Without a face, widths are 0 and pictures and names are empty.
    m_face = nullptr;
    recordMiss(MissKind::kFont, file);
}

std::string FontFace::getName() const {
    if (!m_face || !m_face->family_name) return {};
    return m_face->family_name;
}

FontFace::~FontFace() {
    if (m_face) FT_Done_Face(m_face);
}

float FontFace::advance(char32_t character) {
    // Fonts that cannot be scaled may have no units per em, which would mean dividing by zero.
    if (!m_face || m_face->units_per_EM == 0) return 0;
    if (const auto known = m_advances.find(character); known != m_advances.end()) return known->second;
    // Texts from the server may bring any characters; what is remembered of them stays small.
    if (m_advances.size() >= kRememberedAdvances) m_advances.clear();
    FT_Fixed units = 0;
    // Unscaled, the width is in font units: 500 units at 1000 per em are 0.5, or 10 at size 20. A
    // character that the font lacks has index 0, so the width of the missing-character glyph is
    // used.
    FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, character), FT_LOAD_NO_SCALE, &units);
    return m_advances[character] = static_cast<float>(units) / static_cast<float>(m_face->units_per_EM);
}

FontFace::Bitmap FontFace::rasterise(char32_t character, float size, float outline) {
    FT_Glyph glyph = nullptr;
    // The order matters: the size applies to the glyph loaded next, and FT_Get_Glyph copies that
    // one out of the face. With resolution 0 FreeType assumes 72 dpi, so sizes are pixels. Bitmaps
    // are refused because the stroker needs an outline.
    if (!m_face || FT_Set_Char_Size(m_face, 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Char(m_face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) thicken(glyph, outline);

    Bitmap result;
    // On success the bitmap glyph replaces the outline, which is destroyed; only then is the cast
    // below valid. Either way one glyph is left to free, after its pixels have been copied.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {toImage(rendered->bitmap), rendered->left, rendered->top};
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
