// A node that shows a percentage of a sprite's picture, as a bar or as a clock's sweep.
#pragma once

#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { kRadial, kBar };

    /// Radial and at 0 percent, anchored at its middle. Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    /// The sprite gives the picture, the size and a tint; it is not a child.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    void setType(Type type) { m_type = type; }
    /// Limited to 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    /// The centre of the sweep or the point that the bar grows from, as fractions of the size; the middle by default.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How far each side of the bar follows the percentage: (1, 0), the default, is a horizontal bar.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }
    /// The sweep starts at the top and runs clockwise, unless reversed.
    void setReverseDirection(bool reversed) { m_reversed = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> barTriangles() const;
    std::vector<Vertex> sweepTriangles() const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::kRadial;
    float m_percentage = 0;
    Vec2 m_midpoint = anchor::kCenter;
    Vec2 m_barChangeRate{1, 0};
    bool m_reversed = false;
};

}  // namespace engine
