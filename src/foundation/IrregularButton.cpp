/*
 * Keeps a copy of the normal picture's pixels beside the button and accepts a touch only where the
 * renderer is hit and the pixel under it is opaque enough.
 */
#include "foundation/IrregularButton.h"

#include <cmath>

namespace {

int PixelIndex(float coordinate, int count) {
    return static_cast<int>(std::fmin(std::fmax(std::trunc(coordinate) - 1, 0.0F), static_cast<float>(count - 1)));
}

}  // namespace

IrregularButton* IrregularButton::create() {
    return engine::create<IrregularButton>();
}

IrregularButton* IrregularButton::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                         engine::PictureKind kind) {
    return engine::create<IrregularButton>(normal, pressed, disabled, kind);
}

bool IrregularButton::init(std::string_view normal, std::string_view pressed, std::string_view disabled,
                           engine::PictureKind kind) {
    if (!Button::init(normal, pressed, disabled, kind)) return false;
    if (kind == engine::PictureKind::kFile) LoadImage(normal);
    return true;
}

bool IrregularButton::hitTest(engine::Vec2 worldPoint) const {
    return getRenderer()->hitTest(worldPoint) && AlphaTouchCheck(worldPoint);
}

bool IrregularButton::AlphaTouchCheck(engine::Vec2 worldPoint) const {
    if (m_image.isEmpty()) return true;
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    const int column = PixelIndex(point.x, m_image.getWidth());
    // Node space measures y from the bottom, but the picture's rows run from the top.
    const int row = PixelIndex(m_image.getHeight() - point.y, m_image.getHeight());
    return m_image.getPixel(column, row).a > static_cast<unsigned>(m_alphaHit);
}

void IrregularButton::LoadImage(std::string_view file) {
    // A failed load leaves an empty picture, for which AlphaTouchCheck accepts every point.
    m_image = engine::Image::load(file).value_or(engine::Image());
}
