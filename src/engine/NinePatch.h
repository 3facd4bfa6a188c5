// A sprite that fills its content size by stretching its middle and keeping its corners.
#pragma once

#include "engine/Sprite.h"

namespace engine {

/// The cap insets are the stretching middle, in pixels from the picture's top left corner; empty means the middle
/// third.
class NinePatch : public Sprite {
public:
    // The first two give null when the picture is missing.
    static NinePatch* create(std::string_view file, const Rect& capInsets = {});
    static NinePatch* createFromFrame(std::string_view frameName, const Rect& capInsets = {});
    static NinePatch* createFromFrame(const SpriteFrame& frame, const Rect& capInsets = {});

    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    Rect getCapInsets() const { return m_capInsets; }
    /// Switched off, the whole picture stretches, as a plain sprite's does.
    void setSlicingEnabled(bool enabled) { m_slicing = enabled; }
    bool isSlicingEnabled() const { return m_slicing; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect m_capInsets;
    bool m_slicing = true;
};

}  // namespace engine
