// One picture within a texture, as a plain value that keeps the texture alive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Quad.h"
#include "engine/Texture.h"

namespace engine {

struct SpriteFrame {
    /// No picture.
    SpriteFrame() = default;
    explicit SpriteFrame(Texture* whole);
    /// `part` is in pixels from the texture's top left corner.
    SpriteFrame(Texture* sheet, const Rect& part);

    /// A whole picture file, through the texture cache. Nothing, and a miss, when it cannot be loaded.
    static std::optional<SpriteFrame> fromFile(std::string_view file);
    /// A frame of the frame cache. Nothing, and a miss, when it is not there.
    static std::optional<SpriteFrame> fromCache(std::string_view frameName);

    /// Where the stored pixels lie within the picture's full size; the rest is transparent and was trimmed off.
    Rect storedArea() const { return {trim, rect.size}; }
    /// The texture coordinates of a point of the picture.
    Vec2 texCoordAt(Vec2 point) const;
    /// The quad that stretches `part` of the picture over `area`; nothing when all of that part was trimmed off.
    std::optional<Quad> quad(const Rect& part, const Rect& area) const;

    Ref<Texture> texture;
    Rect rect;             ///< The stored pixels, from the texture's top left corner; the size is before turning.
    Vec2 trim;             ///< What was trimmed off the left and the bottom.
    Size size;             ///< The full size.
    bool rotated = false;  ///< Stored a quarter turn clockwise.
    std::string name;      ///< The frame's or the file's name, when it came from one.
};

}  // namespace engine
