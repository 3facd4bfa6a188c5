// A node that shows UTF-8 text in a system font, anchored at its middle. Its content size is always up to date.
#pragma once

#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/Quad.h"

namespace engine {

class GlyphAtlas;
class Texture;

class Label : public Node {
public:
    static Label* create(std::string text = {}, float fontSize = Font().size);
    static Label* create(std::string text, const Font& font);
    Label();

    void setString(std::string text);
    const std::string& getString() const { return m_text; }

    void setFont(const Font& font);
    const Font& getFont() const { return m_font; }
    void setFontSize(float size);
    float getFontSize() const { return m_font.size; }
    void setBold(bool bold = true);
    void setFontFamily(FontFamily family);

    /// The text box. Lines wrap at its width, between any two characters where `lineBreaksBefore` allows it (not
    /// inside a Latin word or a number, between a figure and its unit or inside a quotation) if they can. A side of 0
    /// follows the text; text that is too tall runs on below the box.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setHorizontalAlignment(HAlign horizontal) { setAlignment(horizontal, m_vertical); }
    void setVerticalAlignment(VAlign vertical) { setAlignment(m_horizontal, vertical); }
    HAlign getHorizontalAlignment() const { return m_horizontal; }
    VAlign getVerticalAlignment() const { return m_vertical; }
    /// Extra points between lines.
    void setLineSpacing(float spacing);
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    /// The text of each line, as it wraps.
    std::vector<std::string> getLines() const;
    /// Where the lines' characters stand, one em high each, in the node's space: what is drawn, whatever the box.
    /// Empty without text.
    Rect getTextBounds() const;

    /// The node's colour multiplies the text colour, and leaves outline and shadow alone.
    void setTextColor(Color4 color) { m_textColor = color; }
    Color4 getTextColor() const { return m_textColor; }
    /// A width of 0 is no outline.
    void setOutline(Color4 color, float width);
    /// A transparent colour is no shadow.
    void setShadow(Color4 color, Vec2 offset = {2, -2});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Line {
        std::u32string text;
        float width = 0;
        Vec2 baseline;  // Where its first character starts.
    };
    struct Mesh {
        Ref<Texture> page;
        std::vector<Quad> quads;
    };

    void layOut();
    std::vector<Mesh> buildMeshes(GlyphAtlas& atlas, float density, float outline) const;

    std::string m_text;
    Font m_font;
    Size m_dimensions;
    HAlign m_horizontal = HAlign::kLeft;
    VAlign m_vertical = VAlign::kTop;
    float m_lineSpacing = 0;
    Color4 m_textColor;
    Color4 m_outlineColor;
    float m_outlineWidth = 0;
    Color4 m_shadowColor = color::kTransparent;
    Vec2 m_shadowOffset;

    std::vector<Line> m_lines;
    Rect m_textArea;
    std::vector<Mesh> m_fill;
    std::vector<Mesh> m_outline;
    float m_meshDensity = 0;  // 0 when the meshes are out of date.
    unsigned m_meshAtlasVersion = 0;
};

}  // namespace engine
