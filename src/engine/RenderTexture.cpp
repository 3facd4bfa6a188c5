/*
 * Gives a sprite a blank texture of its own, which the renderer later clears and fills from other
 * nodes.
 */
#include "engine/RenderTexture.h"

#include "engine/Renderer.h"
#include "engine/View.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    auto* sprite = make<RenderTexture>();
    sprite->setFlippedY(true);
    // Rounded up so that a fraction keeps its pixel: 10.2 by 5 makes 11 by 5.
    const Image blank(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    return sprite->setTexture(Texture::create(blank)) ? sprite : nullptr;
}

void RenderTexture::render(const std::vector<Node*>& nodes, Color4 background) {
    Renderer* renderer = view().getRenderer();
    if (!renderer) return;
    // `drawInto` runs the lambda before it returns, so capturing by reference is enough.
    renderer->drawInto(*getTexture(), background, [&] {
        for (Node* node : nodes) node->visit(*renderer, {});
    });
}

}  // namespace engine
