// An amount drawn as a row of glyph pictures, from the node's origin to the right. Its parent owns it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

/// A glyph that is cut out of a picture file.
struct pinMap_t {
    std::string fileName;
    engine::Rect rect;
};

/// A new node has the coin glyphs; each loader lays its own over them. The glyphs' sheet must be loaded.
/// A layout call replaces all children, and skips a character that has no glyph.
class CCoinNode : public engine::Node {
public:
    /// Means the same as a scale of 1.
    static constexpr float kNaturalScale = -1;

    static CCoinNode* create();
    bool init() override;

    void setNumber(const std::string& text, float scale = kNaturalScale);

    void LoadNumUI_Room();
    void setNumberRoom(const std::string& text, float scale);

    /// Also loads the glyphs' sheet.
    void LoadNumRoomTexas();
    void setNumberRoomTexas(const std::string& text, float scale);

    /// By glyph name: "0.png", "dou.png" and so on.
    void setPinMap(std::map<std::string, pinMap_t> pinMaps);
    void setNumberPinMap(const std::string& text, float scale);

    /// The row's width, and its last glyph's height before scaling. The content size stays 0.
    engine::Size GetSize() const { return m_numSize; }
    /// The text that the last layout call was given.
    const std::string& GetText() const { return m_text; }

    /// Rises by the distance, or by 100 for 0, fades and removes itself.
    void PlayAnim(int distance);

private:
    /// How much closer than its width a glyph follows on, and a comma again on both its sides.
    struct Narrowing {
        int glyph;
        int comma;
    };
    using GlyphMaker = std::function<engine::Sprite*(const std::string& name)>;

    void MapDigits(const std::string& prefix);
    void MapSpelledGlyphs();
    void LayOut(const std::string& text, float scale, Narrowing narrowing, const GlyphMaker& makeGlyph);

    std::map<char, std::string> m_numFrames;
    engine::Size m_numSize;
    std::map<std::string, pinMap_t> m_pinMaps;
    std::string m_text;
};
