// A ball dragged along a bar, from 0 to 100 percent. Its parent owns it.
#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

class Panel;

/// The bar and its filling are nine-patches.
class Slider : public Widget {
public:
    using Callback = std::function<void(Slider* sender)>;

    static Slider* create();
    Slider();

    // An empty name or a missing picture leaves that picture as it was.
    void loadBarTexture(std::string_view picture, PictureKind kind = PictureKind::kFile);
    void loadProgressBarTexture(std::string_view picture, PictureKind kind = PictureKind::kFile);
    void loadBallTextures(std::string_view normal, std::string_view pressed, PictureKind kind = PictureKind::kFile);

    /// Does not run the callback.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    /// Runs whenever the finger changes the percentage.
    void setValueChangedCallback(Callback callback) { m_onChanged = std::move(callback); }

    /// The ball counts, also where it overhangs the bar.
    bool hitTest(Vec2 worldPoint) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    std::optional<Size> getNaturalSize() const override;
    void updateParts() override;
    bool yieldsTouch() const override { return false; }

private:
    void slideTo(Vec2 worldPoint);

    Sprite* m_bar;
    Sprite* m_progress;
    Sprite* m_ball;
    SpriteFrame m_ballNormal;
    SpriteFrame m_ballPressed;
    Panel* m_progressWindow;
    Callback m_onChanged;
    int m_percent = 0;
};

}  // namespace engine
