/*
 * Turns convex shapes into coloured triangles, kept until cleared and handed to the renderer at
 * each draw. Rectangles, dots and segments are first made into outlines, so drawPolygon does the
 * work for all of them. It stores each shape twice: a sharp fill for masks, and a version built of
 * nested rings whose outermost one fades to nothing.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <array>

#include "engine/Renderer.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

/// An edge fades out over this distance to each side.
constexpr float kFeather = 0.5F;
constexpr float kPi = std::numbers::pi_v<float>;

/// The same outline counter-clockwise, without repeated points.
Outline normalised(std::span<const Vec2> points) {
    Outline outline(points.begin(), points.end());
    const auto same = [](Vec2 a, Vec2 b) { return a.distance(b) < 1e-3F; };
    // std::unique compares neighbours only, so a last point that repeats the first is dropped
    // separately below. A repeated point would give an edge of length zero, and outwardNormal
    // divides by that length.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    // The shoelace sum is positive for a counter-clockwise outline with y pointing up: the unit
    // square (0,0), (1,0), (1,1), (0,1) gives 2. outwardNormal points outwards only for that
    // direction.
    float doubleArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        doubleArea += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (doubleArea < 0) std::ranges::reverse(outline);
    return outline;
}

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    return Vec2(to.y - from.y, from.x - to.x) / from.distance(to);
}

/// Every edge moved outwards by `distance`.
Outline grown(const Outline& outline, float distance) {
    constexpr float kMinSpread = 0.1F;  // Keeps a very sharp corner from shooting out.
    const std::size_t count = outline.size();
    Outline result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = outwardNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outwardNormal(outline[i], outline[(i + 1) % count]);
        // Dividing by one plus the dot product makes both edges move by the full distance. At a
        // square corner the dot product is 0 and the point moves by (distance, distance); on a
        // straight line it is 1 and halves the doubled normal. With the lower limit, a point moves
        // at most about 4.5 times the distance.
        const float spread = std::max(1 + before.x * after.x + before.y * after.y, kMinSpread);
        result.push_back(outline[i] + (before + after) * (distance / spread));
    }
    return result;
}

void addFan(std::vector<Vertex>& vertices, const Outline& outline, Color4 color) {
    // Triangles that all start at the first point cover the shape only if it is convex. Five
    // points give three triangles.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        for (const Vec2 point : {outline[0], outline[i - 1], outline[i]}) vertices.push_back({point, {}, color});
    }
}

void addBand(std::vector<Vertex>& vertices, const Outline& inner, Color4 innerColor, const Outline& outer,
             Color4 outerColor) {
    // Point i of one outline is joined to point i of the other, so both must come from the same
    // outline through `grown`, which keeps count and order.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        const Quad quad{{{inner[i], {}, innerColor},
                         {inner[next], {}, innerColor},
                         {outer[i], {}, outerColor},
                         {outer[next], {}, outerColor}}};
        appendTriangles(vertices, quad);
    }
}

void addHalfCircle(Outline& outline, Vec2 center, float radius, float startAngle) {
    // Larger circles get more steps: radius 20 gives 20 steps of 9 degrees and, with both ends
    // included, 21 points.
    const int steps = static_cast<int>(std::clamp(radius, 6.0F, 64.0F));
    for (int step = 0; step <= steps; ++step) {
        const float angle = startAngle + kPi * static_cast<float>(step) / static_cast<float>(steps);
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

}  // namespace

DrawNode* DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Color4 fill, float borderWidth, Color4 border) {
    const Outline outline = normalised(points);
    if (outline.size() < 3) return;
    fill = fill.premultiplied();
    border = border.premultiplied();
    // The mask version holds the fill up to the outline itself, without the border.
    addFan(m_exact, outline, fill);

    // From the inside out, each ring blends into the next.
    Outline ring = grown(outline, -borderWidth - kFeather);
    Color4 ringColor = fill;
    addFan(m_smooth, ring, fill);
    const auto addRing = [&](float distance, Color4 color) {
        const Outline next = grown(outline, distance);
        addBand(m_smooth, ring, ringColor, next, color);
        ring = next;
        ringColor = color;
    };
    if (borderWidth > 0) {
        // With a border of 2 the rings lie at -2.5 (fill), -1.5 and 1.5 (border) and 2.5
        // (transparent). For a border thinner than the feather, the limits put both border rings
        // on the outline, so that they cannot change places.
        addRing(std::min(kFeather - borderWidth, 0.0F), border);
        addRing(std::max(borderWidth - kFeather, 0.0F), border);
    }
    addRing(borderWidth + kFeather, color::kTransparent);
}

void DrawNode::drawRect(const Rect& rect, Color4 fill) {
    drawPolygon(
        std::array<Vec2, 4>{
            {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}}},
        fill);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4 fill) {
    drawSegment(center, center, radius, fill);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4 fill) {
    // For a dot both ends coincide and the heading is 0; the two half circles then close into one
    // circle, and `normalised` removes the points they share.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    Outline outline;
    // Going from (0,0) to (10,0) with radius 6, this half runs from (10,-6) to (10,6) and the next
    // from (0,6) to (0,-6). The long sides are the edges between the halves.
    addHalfCircle(outline, to, radius, heading - kPi / 2);
    addHalfCircle(outline, from, radius, heading + kPi / 2);
    drawPolygon(outline, fill);
}

void DrawNode::clear() {
    m_smooth.clear();
    m_exact.clear();
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawTriangles({}, renderer.isDrawingMask() ? m_exact : m_smooth, state.transform, state.color);
}

}  // namespace engine
