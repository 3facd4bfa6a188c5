/*
 * Keeps a picture's frame, sizes the node to it and draws it stretched over the node's content
 * size. The factories and setters that take a picture look it up first and then go through
 * setSpriteFrame, so a missing one leaves an existing sprite as it was. Drawing runs from draw to
 * drawQuads, which adds the flips and picks the blending.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    const auto frame = SpriteFrame::fromFile(file);
    return frame ? createFromFrame(*frame) : nullptr;
}

Sprite* Sprite::createFromFrame(std::string_view frameName) {
    const auto frame = SpriteFrame::fromCache(frameName);
    return frame ? createFromFrame(*frame) : nullptr;
}

Sprite* Sprite::createFromFrame(const SpriteFrame& frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createFromTexture(Texture* texture) {
    return texture ? createFromFrame(SpriteFrame(texture)) : nullptr;
}

Sprite::Sprite() {
    Node::setAnchorPoint(anchor::kCenter);
}

bool Sprite::setTexture(std::string_view file) {
    const auto frame = SpriteFrame::fromFile(file);
    if (frame) setSpriteFrame(*frame);
    return frame.has_value();
}

bool Sprite::setTexture(Texture* texture) {
    if (texture) setSpriteFrame(SpriteFrame(texture));
    return texture != nullptr;
}

bool Sprite::setSpriteFrame(std::string_view frameName) {
    const auto frame = SpriteFrame::fromCache(frameName);
    if (frame) setSpriteFrame(*frame);
    return frame.has_value();
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    m_frame = frame;
    // Replaces any size set before, so a stretched sprite needs its content size set again after a
    // new picture.
    setContentSize(frame.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    setSpriteFrame(SpriteFrame(m_frame.texture, rect));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (const auto quad = m_frame.quad({{}, m_frame.size}, {{}, Node::getContentSize()})) {
        drawQuads(renderer, state, {&*quad, 1});
    }
}

void Sprite::drawQuads(Renderer& renderer, const DrawState& state, std::span<const Quad> quads) const {
    const Size size = Node::getContentSize();
    // Scaling comes first, and the translation brings the picture back over the node: at width
    // 100, x = 30 goes to -30, then to 70.
    const Transform flip = Transform::translation({m_flippedX ? size.width : 0, m_flippedY ? size.height : 0}) *
                           Transform::scaling(m_flippedX ? -1 : 1, m_flippedY ? -1 : 1);
    // Backgrounds are most of a frame's pixels, and cost less without blending.
    const bool coversAll = m_blend == blend::kNormal && !m_program && state.color.a == 255 && getTexture()->isOpaque();
    // Replacing gives the same pixels only at full alpha, so an opacity of 254 or a custom program
    // keeps the sprite's own blend function.
    renderer.drawQuads({getTexture(), coversAll ? blend::kReplace : m_blend, m_program}, quads, state.transform * flip,
                       state.color);
}

}  // namespace engine
