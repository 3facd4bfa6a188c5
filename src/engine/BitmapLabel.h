// A node that shows text in a picture font (a text ".fnt" file with one page), anchored at its middle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/Quad.h"

namespace engine {

struct BitmapFont;

class BitmapLabel : public Node {
public:
    /// Null, and a miss, when the font is missing or damaged.
    static BitmapLabel* create(std::string_view fontFile, std::string text = {});
    explicit BitmapLabel(std::shared_ptr<const BitmapFont> font);

    /// A character that the font lacks is left out, and is a miss.
    void setString(std::string text);
    const std::string& getString() const { return m_text; }
    /// How several lines stand to one another.
    void setHorizontalAlignment(HAlign alignment);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::shared_ptr<const BitmapFont> m_font;
    std::string m_text;
    HAlign m_alignment = HAlign::kLeft;
    std::vector<Quad> m_quads;
};

}  // namespace engine
