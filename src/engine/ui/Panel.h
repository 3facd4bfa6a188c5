// A rectangle that holds other nodes, with an optional background and clipping. Its parent owns it.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Anchored at its bottom left corner.
class Panel : public Widget {
public:
    static Panel* create();
    Panel();

    /// Stretched over the panel. A missing picture changes nothing.
    void setBackgroundImage(std::string_view picture, PictureKind kind = PictureKind::kFile);
    void setBackgroundColor(Color4 color) { m_backgroundColor = color; }

    /// What lies outside the panel is then neither drawn nor touched.
    void setClippingEnabled(bool enabled) { m_clips = enabled; }
    bool isClippingEnabled() const { return m_clips; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
    void updateParts() override;
    bool clipsTouches() const override { return m_clips; }

private:
    Sprite* m_background = nullptr;
    Color4 m_backgroundColor = color::kTransparent;
    bool m_clips = false;
};

}  // namespace engine
