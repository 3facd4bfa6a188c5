/*
 * Draws a share of a sprite's picture as triangles, cut to a rectangle for a bar or to a fan
 * around the midpoint for a sweep. Both shapes are worked out in the picture's own units, and
 * `draw` then stretches them to the node's content size. The sprite lends its texture, blending,
 * program and tint, while its own position and scale play no part.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <limits>

#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Where a ray from `center`, clockwise from straight up, leaves the area.
Vec2 edgePoint(const Rect& area, Vec2 center, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const auto reach = [](float from, float step, float low, float high) {
        // The distance to the side that the ray heads for. A ray parallel to the sides never meets
        // them, so infinity leaves the choice to the other axis.
        return step == 0 ? std::numeric_limits<float>::infinity() : ((step > 0 ? high : low) - from) / step;
    };
    return center + direction * std::min(reach(center.x, direction.x, area.minX(), area.maxX()),
                                         reach(center.y, direction.y, area.minY(), area.maxY()));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = make<ProgressTimer>();
    timer->setAnchorPoint(anchor::kCenter);
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // Without a sprite the last size stays, and nothing is drawn.
    if (sprite) setContentSize(sprite->getSpriteFrame().size);
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0F, kFull);
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0) return;
    const Size picture = m_sprite->getSpriteFrame().size;
    // The content size may have been changed since `setSprite`: a picture 100 wide in a node 200
    // wide is drawn at twice its width.
    const Transform stretch =
        Transform::scaling(getContentSize().width / picture.width, getContentSize().height / picture.height);
    renderer.drawTriangles({m_sprite->getTexture(), m_sprite->getBlendFunc(), m_sprite->getProgram()},
                           m_type == Type::kBar ? barTriangles() : sweepTriangles(), state.transform * stretch,
                           state.color * Color4(m_sprite->getColor(), m_sprite->getOpacity()));
}

std::vector<Vertex> ProgressTimer::barTriangles() const {
    const SpriteFrame& frame = m_sprite->getSpriteFrame();
    // At 25 percent 0.75 is missing, so with the rate (1, 0) a 200 by 40 picture shows 50 by 40. A
    // rate of 0 keeps that side whole.
    const float missing = 1 - m_percentage / kFull;
    const Size shown(frame.size.width * (1 - missing * m_barChangeRate.x),
                     frame.size.height * (1 - missing * m_barChangeRate.y));
    // The midpoint is the same fraction of the part as of the picture: for 50 of 200 at 0.5, the
    // part runs from 75 to 125.
    const Rect part(frame.size.at(m_midpoint) - shown.at(m_midpoint), shown);

    std::vector<Vertex> triangles;
    if (const auto quad = frame.quad(part, part)) appendTriangles(triangles, *quad);
    return triangles;
}

std::vector<Vertex> ProgressTimer::sweepTriangles() const {
    const SpriteFrame& frame = m_sprite->getSpriteFrame();
    const Rect area = frame.storedArea();
    const Vec2 center = frame.size.at(m_midpoint);
    const float sweep = kTurn * m_percentage / kFull;
    // A reversed sweep ends at the top instead of starting there: 25 percent covers 270 to 360
    // degrees, not 0 to 90.
    const float first = m_reversed ? kTurn - sweep : 0;

    // The fan bends at each corner that the sweep passes.
    std::vector<float> angles{first, first + sweep};
    for (const Vertex& corner : makeQuad(area)) {
        const Vec2 offset = corner.position - center;
        // With x before y, `atan2` measures clockwise from straight up. The added turn and `fmod`
        // bring its negative angles into range, so -45 degrees becomes 315.
        const float angle = std::fmod(std::atan2(offset.x, offset.y) + kTurn, kTurn);
        // Corners exactly at either end are left out, as they would only add triangles without
        // area.
        if (angle > first && angle < first + sweep) angles.push_back(angle);
    }
    // Each pair of neighbouring angles bounds one triangle. A centred quarter sweep of a square
    // has 0, 45 and 90 degrees, which makes two.
    std::ranges::sort(angles);

    std::vector<Vertex> triangles;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        for (const Vec2 point : {center, edgePoint(area, center, angles[i - 1]), edgePoint(area, center, angles[i])}) {
            triangles.push_back({point, frame.texCoordAt(point), {}});
        }
    }
    return triangles;
}

}  // namespace engine
