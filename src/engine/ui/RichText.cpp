#include "engine/ui/RichText.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Label.h"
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

Size RichText::getTextSize() const {
    Size size;
    for (const Line& line : breakIntoLines()) {
        size = {std::max(size.width, line.size.width), size.height + line.size.height};
    }
    return size;
}

std::vector<RichText::Line> RichText::breakIntoLines() const {
    const bool wraps = !adaptsToContent() && getContentSize().width > 0;
    const float limit = wraps ? getContentSize().width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines(1);
    // Makes room for one character or picture, and gives the piece that it belongs to.
    const auto place = [&](const Run& run, Size size) -> Piece& {
        if (!lines.back().pieces.empty() && lines.back().size.width + size.width > limit) lines.emplace_back();
        Line& line = lines.back();
        if (line.pieces.empty() || line.pieces.back().run != &run) line.pieces.push_back({&run, {}, line.size.width});
        line.size = {line.size.width + size.width, std::max(line.size.height, size.height)};
        return line.pieces.back();
    };

    for (const Run& run : m_runs) {
        if (run.picture) place(run, run.picture->size);
        for (const char32_t character : run.text) {
            if (character == U'\n') {
                lines.back().size.height = std::max(lines.back().size.height, run.font.lineHeight());
                lines.emplace_back();
            } else {
                place(run, {run.font.advance(character), run.font.lineHeight()}).text += character;
            }
        }
    }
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
        y -= line.size.height;
        for (const Piece& piece : line.pieces) {
            m_pieces.push_back(createNode(piece));
            m_pieces.back()->setPosition(piece.x, y);
            addPart(m_pieces.back());
        }
    }
}

}  // namespace engine
