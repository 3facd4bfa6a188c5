// One system font file, found through fontconfig and read through FreeType. Each is opened once and kept.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Font.h"
#include "engine/Image.h"

struct FT_FaceRec_;

namespace engine {

class FontFace {
public:
    struct Bitmap {
        Image image;   ///< White, premultiplied by the coverage.
        int left = 0;  ///< From the pen to the image's top left corner, y up.
        int top = 0;
    };

    /// The face of the font's family and weight for the present type region.
    static FontFace& of(const Font& font);

    /// A face that cannot be opened is a miss, and has only blank characters.
    FontFace(const std::string& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The family, as in "Noto Sans CJK TC"; empty when the face could not be opened.
    std::string getName() const;

    /// As a fraction of the font size.
    float advance(char32_t character);
    /// The character thickened by `outline`; both lengths are in pixels.
    Bitmap rasterise(char32_t character, float size, float outline);

private:
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
