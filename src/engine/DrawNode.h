// A node that shows filled shapes with smooth edges, in its own space.
#pragma once

#include <span>
#include <vector>

#include "engine/Node.h"
#include "engine/Quad.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    /// The polygon must be convex. Its border reaches `borderWidth` to each side of the outline.
    void drawPolygon(std::span<const Vec2> points, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawRect(const Rect& rect, Color4 fill);
    void drawDot(Vec2 center, float radius, Color4 fill);
    /// A line with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4 fill);
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> m_smooth;
    std::vector<Vertex> m_exact;  // Without the soft edge, for use as a stencil.
};

}  // namespace engine
