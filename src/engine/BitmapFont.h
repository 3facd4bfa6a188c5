// A picture font, read from a text ".fnt" file with one page. The label that shows it owns it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/SpriteFrame.h"

namespace engine {

struct BitmapFont {
    struct Character {
        Rect rect;    ///< In the page, from its top left corner.
        Vec2 offset;  ///< From the pen at the top of the line, y down.
        float advance = 0;
    };

    /// Null, and a miss, when the file or its page is missing or damaged.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    std::string name;
    Ref<Texture> page;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
