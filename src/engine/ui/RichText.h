// Runs of text in several fonts and colours, and pictures, flowing as one paragraph. Its parent owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/ui/Widget.h"

namespace engine {

/// While it adapts to its content, it breaks only at line feeds. Otherwise it also wraps at its width, between any two
/// characters or pictures where `lineBreaksBefore` allows it, as a label does; it starts at its top left corner and
/// runs on below its box.
class RichText : public Widget {
public:
    static RichText* create();

    void addText(std::string_view text, const Font& font, Color4 color);
    /// A missing picture adds nothing.
    void addImage(std::string_view picture, PictureKind kind = PictureKind::kFile, Color4 tint = {});

    /// All the runs, joined.
    std::string getText() const;
    int getLineCount() const;
    /// The text of each line, as it wraps; a picture stands as U+FFFC.
    std::vector<std::string> getLines() const;
    /// The extent of the lines, which may be more than the box holds.
    Size getTextSize() const;

protected:
    std::optional<Size> getNaturalSize() const override { return getTextSize(); }
    void updateParts() override;

private:
    /// Text or a picture.
    struct Run {
        std::u32string text;
        Font font;
        Color4 color;
        std::optional<SpriteFrame> picture;
    };
    /// As much of a run as stands on one line.
    struct Piece {
        const Run* run;
        std::u32string text;
        float x;
    };
    struct Line {
        std::vector<Piece> pieces;
        Size size;
    };

    std::vector<Line> breakIntoLines() const;
    static Node* createNode(const Piece& piece);

    std::vector<Run> m_runs;
    std::vector<Node*> m_pieces;
};

}  // namespace engine
