// A node whose children show only where its stencil draws.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed like a child and never shown. Without one nothing is clipped.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    /// Below 1, a sprite stencil counts only where its alpha is above this; at 1, the default, its whole rectangle.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 1;
};

}  // namespace engine
