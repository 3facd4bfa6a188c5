/*
 * Draws the background colour first, then the background picture and the children, clipped to the
 * panel if that is on.
 */
#include "engine/ui/Panel.h"

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

Panel* Panel::create() {
    return make<Panel>();
}

Panel::Panel() {
    setAnchorPoint(anchor::kBottomLeft);
}

void Panel::setBackgroundImage(std::string_view picture, PictureKind kind) {
    const auto frame = loadPicture(picture, kind);
    if (!frame) return;
    if (!m_background) {
        m_background = Sprite::create();
        // Order -1 keeps the picture behind children of order 0. The sprite is made once, and
        // later pictures reuse it.
        addPart(m_background, -1);
    }
    m_background->setSpriteFrame(*frame);
    // The new frame may differ in size, so the sprite is stretched again.
    updateParts();
}

void Panel::updateParts() {
    if (m_background) stretchOver(m_background);
}

void Panel::drawTree(Renderer& renderer, const DrawState& state) {
    const Rect area({}, getContentSize());
    if (m_backgroundColor.a != 0) {
        renderer.drawQuad({}, makeQuad(area), state.transform, m_backgroundColor * state.color);
    }
    if (m_clips) {
        renderer.drawClipped(state.transform.apply(area), [&] { Widget::drawTree(renderer, state); });
    } else {
        Widget::drawTree(renderer, state);
    }
}

}  // namespace engine
