/*
 * Turns a part of one picture in a sheet into a textured quad. Points of the picture count up from
 * its bottom left corner, texture pixels down from the top left. The part is first cut to the
 * stored pixels, then each corner gets its texture coordinate before it is moved into the target
 * area.
 */
#include "engine/SpriteFrame.h"

#include "engine/FrameCache.h"
#include "engine/Misses.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* whole) : SpriteFrame(whole, {{}, whole ? whole->getSize() : Size()}) {}

SpriteFrame::SpriteFrame(Texture* sheet, const Rect& part) : texture(sheet), rect(part), size(part.size) {}

std::optional<SpriteFrame> SpriteFrame::fromFile(std::string_view file) {
    Texture* whole = textureCache().addImage(file);
    if (!whole) return std::nullopt;
    SpriteFrame frame(whole);
    frame.name = file;
    return frame;
}

std::optional<SpriteFrame> SpriteFrame::fromCache(std::string_view frameName) {
    if (const SpriteFrame* frame = frameCache().find(frameName)) return *frame;
    recordMiss(MissKind::kFrame, frameName);
    return std::nullopt;
}

Vec2 SpriteFrame::texCoordAt(Vec2 point) const {
    const Vec2 stored = point - trim;
    // A turned frame has its bottom left corner at the top left of rect, so swapping x and y is
    // enough. With rect 30 by 40 at (10, 20), stored (0, 0) is pixel (10, 60) upright and (10, 20)
    // turned.
    const Vec2 pixel = rect.origin + (rotated ? Vec2(stored.y, stored.x) : Vec2(stored.x, rect.size.height - stored.y));
    return {pixel.x / texture->getSize().width, pixel.y / texture->getSize().height};
}

std::optional<Quad> SpriteFrame::quad(const Rect& part, const Rect& area) const {
    const Rect shown = part.intersection(storedArea());
    if (!texture || shown.isEmpty()) return std::nullopt;

    const Vec2 stretch(area.size.width / part.size.width, area.size.height / part.size.height);
    Quad result = makeQuad(shown);
    for (Vertex& vertex : result) {
        const Vec2 offset = vertex.position - part.origin;
        vertex.texCoord = texCoordAt(vertex.position);
        vertex.position = area.origin + Vec2(offset.x * stretch.x, offset.y * stretch.y);
    }
    return result;
}

}  // namespace engine
