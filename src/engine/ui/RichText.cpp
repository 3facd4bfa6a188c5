/*
 * Lays out runs of text and pictures as lines, and shows each run's share of a line as a label or
 * a sprite. The lines are not kept: the getters and updateParts each work them out afresh. Their
 * pieces point into the list of runs, so they must be dropped before a run is added.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Label.h"
#include "engine/LineBreaks.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"

namespace engine {

RichText* RichText::create() {
    return make<RichText>();
}

void RichText::addText(std::string_view text, const Font& font, Color4 color) {
    m_runs.push_back({decodeUtf8(text), font, color, std::nullopt});
    refresh();
}

void RichText::addImage(std::string_view picture, PictureKind kind, Color4 tint) {
    auto frame = loadPicture(picture, kind);
    if (!frame) return;
    // With no text, the run adds nothing to getText and is measured by its picture alone.
    m_runs.push_back({{}, {}, tint, std::move(frame)});
    refresh();
}

std::string RichText::getText() const {
    std::string text;
    for (const Run& run : m_runs) text += encodeUtf8(run.text);
    return text;
}

int RichText::getLineCount() const {
    return static_cast<int>(breakIntoLines().size());
}

std::vector<std::string> RichText::getLines() const {
    std::vector<std::string> texts;
    for (const Line& line : breakIntoLines()) {
        std::u32string text;
        for (const Piece& piece : line.pieces) text += piece.run->picture ? std::u32string(1, U'\uFFFC') : piece.text;
        texts.push_back(encodeUtf8(text));
    }
    return texts;
}

Size RichText::getTextSize() const {
    Size size;
    for (const Line& line : breakIntoLines()) {
        size = {std::max(size.width, line.size.width), size.height + line.size.height};
    }
    return size;
}

std::vector<RichText::Line> RichText::breakIntoLines() const {
    // While the widget adapts, its size comes from this text, so there is no width to wrap at. A
    // width of 0 does not wrap either.
    const bool wraps = !adaptsToContent() && getContentSize().width > 0;
    const float limit = wraps ? getContentSize().width : std::numeric_limits<float>::infinity();
    // One paragraph at a time, its runs as one text in which a picture stands as an object.
    struct Item {
        const Run* run;
        char32_t character;
        Size size;
    };
    std::vector<Line> lines(1);
    std::vector<Item> paragraph;
    // Ends a paragraph. The text and the advances get one entry for each item, so that a span from
    // fillLines indexes all three alike.
    const auto flush = [&] {
        std::u32string text;
        std::vector<float> advances;
        for (const Item& item : paragraph) {
            text += item.run->picture ? U'\uFFFC' : item.character;
            advances.push_back(item.size.width);
        }
        for (const LineSpan& span : fillLines(text, advances, limit)) {
            // The first span fills the line that is already open; the others open their own.
            if (!lines.back().pieces.empty()) lines.emplace_back();
            Line& line = lines.back();
            for (std::size_t at = span.begin; at < span.end; ++at) {
                const Item& item = paragraph[at];
                // A piece ends where the run changes, and the next starts at the width reached so
                // far: two letters of 10, a picture of 30 and a letter of another run give pieces
                // at 0, 20 and 50.
                if (line.pieces.empty() || line.pieces.back().run != item.run || item.run->picture) {
                    line.pieces.push_back({item.run, {}, line.size.width});
                }
                if (!item.run->picture) line.pieces.back().text += item.character;
                line.size = {line.size.width + item.size.width, std::max(line.size.height, item.size.height)};
            }
        }
        paragraph.clear();
    };

    for (const Run& run : m_runs) {
        if (run.picture) paragraph.push_back({&run, 0, run.picture->size});
        for (const char32_t character : run.text) {
            if (character == U'\n') {
                flush();
                // A blank line has no pieces and would otherwise have no height.
                lines.back().size.height = std::max(lines.back().size.height, run.font.lineHeight());
                lines.emplace_back();
            } else {
                paragraph.push_back({&run, character, {run.font.advance(character), run.font.lineHeight()}});
            }
        }
    }
    flush();
    // Drops the line opened by a final line feed, or the one left when there are no runs. Text
    // that ends in one line feed after a letter gives one line, in two line feeds two.
    if (lines.back().pieces.empty()) lines.pop_back();
    return lines;
}

Node* RichText::createNode(const Piece& piece) {
    const Run& run = *piece.run;
    Node* node = nullptr;
    if (run.picture) {
        node = Sprite::createFromFrame(*run.picture);
    } else {
        node = Label::create(encodeUtf8(piece.text), run.font);
    }
    node->setColor(run.color.rgb());
    node->setOpacity(run.color.a);
    node->setAnchorPoint(anchor::kBottomLeft);
    return node;
}

void RichText::updateParts() {
    for (Node* piece : std::exchange(m_pieces, {})) piece->removeFromParent();
    float y = getContentSize().height;
    for (const Line& line : breakIntoLines()) {
        // Pieces stand on their line's bottom edge, whatever their own height. In a box 100 high,
        // lines of 20 and 30 get y = 80 and 50.
        y -= line.size.height;
        for (const Piece& piece : line.pieces) {
            m_pieces.push_back(createNode(piece));
            m_pieces.back()->setPosition(piece.x, y);
            addPart(m_pieces.back());
        }
    }
}

}  // namespace engine
