/*
 * Draws a node's subtree through a mask made by another node. The stencil is held apart from the
 * children, so entering, leaving and cleanup are passed on to it by hand.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil leaves while the reference still holds it; the new one enters at once if
    // this node is running.
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    m_stencil = stencil;
    if (m_stencil && isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // Skips a stencil that is already running, so that it is not entered twice.
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    const auto drawContent = [&] { Node::drawTree(renderer, state); };
    if (m_stencil) {
        renderer.drawMasked([&] { m_stencil->visit(renderer, state); }, m_alphaThreshold, drawContent);
    } else {
        drawContent();
    }
}

}  // namespace engine
