// A sprite whose picture is made by drawing other nodes into it.
#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace engine {

/// Its texture lies bottom row first: another sprite that shows it must be flipped vertically, as this one is.
class RenderTexture : public Sprite {
public:
    /// Null for an empty size.
    static RenderTexture* create(Size size);

    /// Replaces the picture by these nodes, placed as if they were its children. Nothing without a window.
    void render(const std::vector<Node*>& nodes, Color4 background = color::kTransparent);
};

}  // namespace engine
