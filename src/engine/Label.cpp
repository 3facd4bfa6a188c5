/*
 * Turns a string into positioned lines, then into textured quads that are cached between frames.
 * Setters that affect the layout run `layOut`, which breaks the text, measures it, places the
 * baselines and sets the content size. `draw` builds the quads later, when the renderer's density
 * and glyph atlas are known, and again when either has changed. The two halves share
 * `m_meshDensity`: setting it to 0 tells `draw` that the cached quads are stale. Layout works in
 * points, glyph placement in pixels.
 */
#include "engine/Label.h"

#include <algorithm>
#include <utility>

#include "engine/GlyphAtlas.h"
#include "engine/LineBreaks.h"
#include "engine/Renderer.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

/// Chinese characters fill a square whose middle lies this far above the baseline, as a fraction of the font size.
constexpr float kMiddleAboveBaseline = 0.38F;
// Taken off before a width is rounded up, so that a sum of 20.004 gives 20 and not 21.
constexpr float kWidthTolerance = 0.01F;

// Empty text gives no lines at all, but a line feed at the end gives a last empty line: "a\n"
// becomes "a" and "". A `maxWidth` of 0 or less turns wrapping off.
std::vector<std::u32string> breakIntoLines(const std::u32string& text, const Font& font, float maxWidth) {
    std::vector<std::u32string> lines;
    for (std::size_t start = 0; start <= text.size() && !text.empty();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string_view paragraph = std::u32string_view(text).substr(start, end - start);
        if (paragraph.empty() || maxWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::vector<float> advances;
            advances.reserve(paragraph.size());
            for (const char32_t character : paragraph) advances.push_back(font.advance(character));
            for (const LineSpan& line : fillLines(paragraph, advances, maxWidth)) {
                lines.emplace_back(paragraph.substr(line.begin, line.end - line.begin));
            }
        }
        // Steps over the line feed. Without one, `end` is the text's size, so `start` passes it
        // and the loop ends.
        start = end + 1;
    }
    return lines;
}

/// Text is sharp only when its pixels fall on the screen's.
Transform snappedToPixels(Transform transform, float density) {
    // A scaled or turned label has no pixel grid to fall on, so just plain translations are
    // rounded. At density 2, a `tx` of 10.3 becomes 21 / 2 = 10.5.
    if (transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1) {
        transform.tx = std::round(transform.tx * density) / density;
        transform.ty = std::round(transform.ty * density) / density;
    }
    return transform;
}

}  // namespace

Label* Label::create(std::string text, float fontSize) {
    return create(std::move(text), Font{.size = fontSize});
}

Label* Label::create(std::string text, const Font& font) {
    auto* label = make<Label>();
    // The font goes first because `setString` returns early on empty text; this call has then
    // already laid the label out.
    label->setFont(font);
    label->setString(std::move(text));
    return label;
}

Label::Label() {
    Node::setAnchorPoint(anchor::kCenter);
}

void Label::setString(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Label::setFont(const Font& font) {
    m_font = font;
    layOut();
}

void Label::setFontSize(float size) {
    setFont({size, m_font.bold, m_font.family});
}

void Label::setBold(bool bold) {
    setFont({m_font.size, bold, m_font.family});
}

void Label::setFontFamily(FontFamily family) {
    setFont({m_font.size, m_font.bold, family});
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    layOut();
}

void Label::setLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    layOut();
}

void Label::setOutline(Color4 color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
    // The outline's width is part of the glyph pictures, so the quads must be rebuilt. The layout
    // does not depend on it.
    m_meshDensity = 0;
}

void Label::setShadow(Color4 color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> lines;
    for (const Line& line : m_lines) lines.push_back(encodeUtf8(line.text));
    return lines;
}

void Label::layOut() {
    m_lines.clear();
    Size text;
    for (std::u32string& characters : breakIntoLines(decodeUtf8(m_text), m_font, m_dimensions.width)) {
        Line& line = m_lines.emplace_back(Line{std::move(characters)});
        for (const char32_t character : line.text) line.width += m_font.advance(character);
        text.width = std::max(text.width, std::ceil(line.width - kWidthTolerance));
    }
    const float pitch = m_font.lineHeight() + m_lineSpacing;
    // Spacing stands between lines and not after the last: three lines of height 20 with spacing 4
    // take 3 * 24 - 4 = 68.
    if (!m_lines.empty()) text.height = static_cast<float>(m_lines.size()) * pitch - m_lineSpacing;

    const Size box(m_dimensions.width > 0 ? m_dimensions.width : text.width,
                   m_dimensions.height > 0 ? m_dimensions.height : text.height);
    // One line stays where its alignment puts it even in too low a box; several start at the top.
    const float spare = m_lines.size() > 1 ? std::max(box.height - text.height, 0.0F) : box.height - text.height;
    // `top` is the upper edge of the text, with y pointing up. A box of 100 around text of 68
    // leaves 32 spare; a share of 0.5 puts the top at 84.
    const float top = box.height - spare * leadingShare(m_vertical);
    // Half a line down is the middle of the characters, and the baseline lies below that. With top
    // 100, line height 24 and size 20 it is 100 - 12 - 7.6 = 80.4.
    float baseline = top - m_font.lineHeight() / 2 - m_font.size * kMiddleAboveBaseline;
    for (Line& line : m_lines) {
        line.baseline = {(box.width - line.width) * leadingShare(m_horizontal), baseline};
        baseline -= pitch;
    }

    // Culling uses this area and not the content size, since text may run out of its box. The
    // margin of one font size leaves room for ink beyond the measured lines.
    const Vec2 overhang(m_font.size, m_font.size);
    m_textArea = Rect::between(Vec2(0, top - text.height) - overhang, Vec2(box.width, top) + overhang);
    m_meshDensity = 0;
    setContentSize(box);
}

Rect Label::getTextBounds() const {
    Rect bounds;
    for (const Line& line : m_lines) {
        if (line.width <= 0) continue;
        // Undoes the baseline offset from `layOut`: a baseline of 80.4 at size 20 has its middle
        // at 88, so the ink runs from 78 to 98.
        const float middle = line.baseline.y + m_font.size * kMiddleAboveBaseline;
        const Rect ink(line.baseline.x, middle - m_font.size / 2, line.width, m_font.size);
        bounds = bounds.isEmpty() ? ink : bounds.united(ink);
    }
    return bounds;
}

std::vector<Label::Mesh> Label::buildMeshes(GlyphAtlas& atlas, float density, float outline) const {
    Font font = m_font;
    // Glyphs are requested at their size in pixels, and `toPoints` brings the finished quads back
    // to points.
    font.size *= density;
    const Transform toPoints = Transform::scaling(1 / density, 1 / density);

    std::vector<Mesh> meshes;
    for (const Line& line : m_lines) {
        Vec2 pen = line.baseline * density;
        for (const char32_t character : line.text) {
            // The pen itself stays unrounded, so rounding errors do not add up: advances of 10.4
            // put glyphs at 0, 10 and 21.
            const Vec2 pixel(std::round(pen.x), std::round(pen.y));
            pen.x += font.advance(character);
            if (character <= U' ') continue;
            const GlyphAtlas::Glyph& glyph = atlas.get(character, font, outline * density);
            if (!glyph.page) continue;
            // A new mesh starts whenever the page changes, which keeps the glyphs in text order;
            // pages A, B, A give three meshes.
            if (meshes.empty() || meshes.back().page != glyph.page) meshes.push_back({glyph.page});
            meshes.back().quads.push_back(
                makeQuad(toPoints.apply(Rect(pixel + glyph.area.origin, glyph.area.size)), glyph.texCoords));
        }
    }
    return meshes;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_lines.empty() || !renderer.isVisible(state.transform.apply(m_textArea))) return;

    GlyphAtlas& atlas = renderer.getGlyphAtlas();
    const float density = renderer.getPixelsPerPoint();
    // A new atlas version also makes the quads stale, because they hold pages and texture
    // coordinates taken from the atlas.
    if (m_meshDensity != density || m_meshAtlasVersion != atlas.getVersion()) {
        m_fill = buildMeshes(atlas, density, 0);
        m_outline = m_outlineWidth > 0 ? buildMeshes(atlas, density, m_outlineWidth) : std::vector<Mesh>();
        m_meshDensity = density;
        m_meshAtlasVersion = atlas.getVersion();
    }

    const auto drawMeshes = [&](const std::vector<Mesh>& meshes, Vec2 offset, Color4 tint) {
        const Transform transform = snappedToPixels(state.transform * Transform::translation(offset), density);
        for (const Mesh& mesh : meshes) renderer.drawQuads({mesh.page}, mesh.quads, transform, tint);
    };
    // White carries the node's opacity without its colour.
    const Color4 opacity(color::kWhite, state.color.a);
    // Drawn back to front: shadow, outline, fill. The shadow takes the outline's shape when there
    // is one, so that it matches the wider letters.
    if (m_shadowColor.a > 0)
        drawMeshes(m_outline.empty() ? m_fill : m_outline, m_shadowOffset, m_shadowColor * opacity);
    drawMeshes(m_outline, {}, m_outlineColor * opacity);
    drawMeshes(m_fill, {}, m_textColor * state.color);
}

}  // namespace engine
