/*
 * Finds overlaps and unions from the low and high corners of two rectangles, and multiplies,
 * inverts and applies affine maps.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other)) return {};
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

// An empty rectangle still counts by its corners: (10, 10, 5, 5) united with a default one gives
// (0, 0, 15, 15).
Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Transform::apply(const Rect& rect) const {
    const Size& size = rect.size;
    const Size extent(std::abs(a * size.width) + std::abs(c * size.height),
                      std::abs(b * size.width) + std::abs(d * size.height));
    // A quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 rectangle 2 by 4, laid evenly around the
    // mapped centre.
    return {apply(rect.center()) - extent.center(), extent};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // The factors stay 0, since an infinite one times a coordinate of 0 would give NaN.
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, kFar, kFar};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

}  // namespace engine
