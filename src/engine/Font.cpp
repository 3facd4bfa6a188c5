#include "engine/Font.h"

#include <cmath>

#include "engine/FontFace.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

TypeRegion s_region = TypeRegion::kMainland;

}  // namespace

void setTypeRegion(TypeRegion region) {
    s_region = region;
}

TypeRegion typeRegion() {
    return s_region;
}

float Font::advance(char32_t character) const {
    constexpr float kSpacesPerTab = 4;
    if (character == U'\t') return kSpacesPerTab * advance(U' ');
    return character < U' ' ? 0 : size * FontFace::of(*this).advance(character);
}

float Font::measure(std::string_view text) const {
    float width = 0;
    for (const char32_t character : decodeUtf8(text)) width += advance(character);
    return width;
}

float Font::lineHeight() const {
    // The CJK fonts' own figure, 1.45, makes room for stacked accents and leaves Chinese text too loose.
    constexpr float kLineHeightPerSize = 1.25F;
    return std::ceil(size * kLineHeightPerSize);
}

}  // namespace engine
