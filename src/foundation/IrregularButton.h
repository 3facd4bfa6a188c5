// A button that answers only on the visible part of its normal picture, so that shapes can overlap. Its parent owns it.
#pragma once

#include <string_view>

#include "engine/Image.h"
#include "engine/ui/Button.h"

class IrregularButton : public engine::Button {
public:
    static IrregularButton* create();
    /// Null when the normal picture is missing. A button made from frames answers on its whole rectangle.
    static IrregularButton* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                   engine::PictureKind kind);

    using engine::Button::init;
    bool init(std::string_view normal, std::string_view pressed, std::string_view disabled,
              engine::PictureKind kind) override;

    bool hitTest(engine::Vec2 worldPoint) const override;
    /// The test of the picture alone.
    bool AlphaTouchCheck(engine::Vec2 worldPoint) const;
    /// A pixel counts when its alpha is above this.
    void SetApahHit(int threshold) { m_alphaHit = threshold; }

private:
    void LoadImage(std::string_view file);

    engine::Image m_image;
    int m_alphaHit = 1;
};
