/*
 * Draws a picture as a grid of three by three cells. `Cuts` works out where the grid lines fall
 * along one side, in the picture and on the node; `draw` pairs the cells of both and hands the
 * resulting quads to the sprite. Corners keep their size while they fit, and the cells between
 * them stretch.
 */
#include "engine/NinePatch.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

/// The four cuts along one side, in the picture and on the node.
struct Cuts {
    // A picture 30 long with its middle from 10 to 20 gives cuts 0, 10, 90, 100 on a node of 100.
    // On a node of 15, the caps need 20, so `fit` is 0.75 and the cuts are 0, 7.5, 7.5, 15: the
    // middle vanishes.
    Cuts(float middleStart, float middleEnd, float pictureLength, float nodeLength)
        : picture{0, middleStart, middleEnd, pictureLength} {
        const float endCap = pictureLength - middleEnd;
        // Caps that do not fit shrink together.
        const float caps = middleStart + endCap;
        const float fit = caps > nodeLength ? nodeLength / caps : 1;
        node = {0, middleStart * fit, nodeLength - endCap * fit, nodeLength};
    }

    std::array<float, 4> picture;
    std::array<float, 4> node;
};

Rect cell(const std::array<float, 4>& across, const std::array<float, 4>& up, std::size_t column, std::size_t row) {
    return Rect::between({across[column], up[row]}, {across[column + 1], up[row + 1]});
}

}  // namespace

NinePatch* NinePatch::create(std::string_view file, const Rect& capInsets) {
    const auto frame = SpriteFrame::fromFile(file);
    return frame ? createFromFrame(*frame, capInsets) : nullptr;
}

NinePatch* NinePatch::createFromFrame(std::string_view frameName, const Rect& capInsets) {
    const auto frame = SpriteFrame::fromCache(frameName);
    return frame ? createFromFrame(*frame, capInsets) : nullptr;
}

NinePatch* NinePatch::createFromFrame(const SpriteFrame& frame, const Rect& capInsets) {
    auto* patch = make<NinePatch>();
    patch->setSpriteFrame(frame);
    patch->setCapInsets(capInsets);
    return patch;
}

void NinePatch::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame& frame = getSpriteFrame();
    const Size size = Node::getContentSize();
    // At the picture's own size nothing would stretch, so a plain sprite does the same with one
    // quad.
    if (!m_slicing || size == frame.size || size.isEmpty()) {
        Sprite::draw(renderer, state);
        return;
    }

    Rect middle = m_capInsets.intersection({{}, frame.size});
    // For a picture of 60 by 30 this is the rectangle at (20, 10) of size 20 by 10.
    if (middle.isEmpty()) middle = {frame.size.at({1, 1}) / 3, frame.size / 3};
    const float top = frame.size.height;
    const Cuts across(middle.minX(), middle.maxX(), frame.size.width, size.width);
    // Insets count down from the picture's top, while cuts count up from its bottom. With a height
    // of 30, a middle from 5 to 20 becomes cuts at 10 and 25.
    const Cuts up(top - middle.maxY(), top - middle.minY(), top, size.height);

    std::vector<Quad> quads;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto quad =
                frame.quad(cell(across.picture, up.picture, column, row), cell(across.node, up.node, column, row));
            if (quad) quads.push_back(*quad);
        }
    }
    if (!quads.empty()) drawQuads(renderer, state, quads);
}

}  // namespace engine
