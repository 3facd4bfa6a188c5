// A widget that shows one picture, stretched whole or as a nine-patch. Its parent owns it.
#pragma once

#include "engine/NinePatch.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What the image view and the button share: one picture over the whole widget.
class PictureWidget : public Widget {
public:
    /// Nine-patch drawing. While it is on, the widget keeps the size that it is given.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_picture->isSlicingEnabled(); }
    /// As `NinePatch::setCapInsets`.
    void setCapInsets(const Rect& capInsets) { m_picture->setCapInsets(capInsets); }
    Rect getCapInsets() const { return m_picture->getCapInsets(); }
    void setContentAdaptation(bool adapts) override;

    /// The part that shows the picture.
    NinePatch* getRenderer() const { return m_picture; }

protected:
    PictureWidget();

private:
    NinePatch* m_picture;
};

class ImageView : public PictureWidget {
public:
    static ImageView* create();
    /// Null when the picture is missing.
    static ImageView* create(std::string_view picture, PictureKind kind = PictureKind::kFile);

    /// A missing picture changes nothing and gives false.
    bool loadTexture(std::string_view picture, PictureKind kind = PictureKind::kFile);

protected:
    std::optional<Size> getNaturalSize() const override { return getRenderer()->getSpriteFrame().size; }
    void updateParts() override { stretchOver(getRenderer()); }
};

}  // namespace engine
