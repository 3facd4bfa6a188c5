// The vertices that nodes hand to the renderer.
#pragma once

#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  ///< From (0, 0) at the texture's top left to (1, 1).
    Color4 color;   ///< Premultiplied.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// A quad over `area` that shows `texCoords`, whose origin is its top left corner.
constexpr Quad makeQuad(const Rect& area, const Rect& texCoords = {0, 0, 1, 1}, Color4 color = {}) {
    return {{{{area.minX(), area.minY()}, {texCoords.minX(), texCoords.maxY()}, color},
             {{area.maxX(), area.minY()}, {texCoords.maxX(), texCoords.maxY()}, color},
             {{area.minX(), area.maxY()}, {texCoords.minX(), texCoords.minY()}, color},
             {{area.maxX(), area.maxY()}, {texCoords.maxX(), texCoords.minY()}, color}}};
}

inline void appendTriangles(std::vector<Vertex>& triangles, const Quad& quad) {
    triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]});
}

}  // namespace engine
