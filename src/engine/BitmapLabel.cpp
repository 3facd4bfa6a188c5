/*
 * Turns a string into textured quads for a bitmap font. Each change of text or alignment runs
 * layOut, which has setLines build lines from x = 0 and then moves them to their places in the
 * node. draw just hands over the stored quads, with the node's transform and colour.
 */
#include "engine/BitmapLabel.h"

#include <algorithm>
#include <utility>

#include "engine/BitmapFont.h"
#include "engine/Misses.h"
#include "engine/Renderer.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

/// The quads hang from y = 0.
struct TextLine {
    std::vector<Quad> quads;
    float width = 0;
};

// Adds one character at the pen, which is the line's width so far. A character the font lacks
// moves the pen not at all.
void append(TextLine& line, const BitmapFont& font, char32_t previous, char32_t code) {
    const auto found = font.characters.find(code);
    if (found == font.characters.end()) {
        recordMiss(MissKind::kFont, font.name + ": " + encodeUtf8({&code, 1}));
        return;
    }
    // Kerning moves the pen before the quad is placed, so it shifts this character and all after
    // it.
    if (const auto kerning = font.kernings.find({previous, code}); kerning != font.kernings.end())
        line.width += kerning->second;

    const BitmapFont::Character& character = found->second;
    const Size size = character.rect.size;
    // The font measures down from the line's top, the node upwards: an offset of 2 and a height of
    // 10 put the lower edge at -12.
    const Vec2 corner(line.width + character.offset.x, -character.offset.y - size.height);
    if (const auto quad = SpriteFrame(font.page, character.rect).quad({{}, size}, {corner, size}))
        line.quads.push_back(*quad);
    // The pen advances even when there was no quad to add.
    line.width += character.advance;
}

std::vector<TextLine> setLines(const BitmapFont& font, std::string_view text) {
    // Empty text has no lines and so no height, while a trailing line break adds an empty line
    // that counts.
    std::vector<TextLine> lines(text.empty() ? 0 : 1);
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(text)) {
        if (code == U'\n') {
            lines.emplace_back();
        } else {
            append(lines.back(), font, previous, code);
        }
        previous = code;
    }
    return lines;
}

}  // namespace

BitmapLabel* BitmapLabel::create(std::string_view fontFile, std::string text) {
    auto font = BitmapFont::load(fontFile);
    if (!font) return nullptr;
    auto* label = make<BitmapLabel>(std::move(font));
    // This does the first layout; the constructor alone leaves the label without quads or size.
    label->setString(std::move(text));
    return label;
}

BitmapLabel::BitmapLabel(std::shared_ptr<const BitmapFont> font) : m_font(std::move(font)) {
    Node::setAnchorPoint(anchor::kCenter);
}

void BitmapLabel::setString(std::string text) {
    m_text = std::move(text);
    layOut();
}

void BitmapLabel::setHorizontalAlignment(HAlign alignment) {
    m_alignment = alignment;
    layOut();
}

void BitmapLabel::layOut() {
    const std::vector<TextLine> lines = setLines(*m_font, m_text);
    Size size(0, m_font->lineHeight * static_cast<float>(lines.size()));
    // The widest line sets the width, so at least one line has no spare room to share out.
    for (const TextLine& line : lines) size.width = std::max(size.width, line.width);

    m_quads.clear();
    // Lines are placed from the top down: three lines of height 20 have their tops at 60, 40 and
    // 20.
    float top = size.height;
    for (const TextLine& line : lines) {
        // With a width of 100, a line of 60 and a share of 0.5, the line starts at x = 20.
        const Vec2 start((size.width - line.width) * leadingShare(m_alignment), top);
        for (Quad quad : line.quads) {
            for (Vertex& vertex : quad) vertex.position += start;
            m_quads.push_back(quad);
        }
        top -= m_font->lineHeight;
    }
    setContentSize(size);
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuads({m_font->page}, m_quads, state.transform, state.color);
}

}  // namespace engine
