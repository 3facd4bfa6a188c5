// Buttons that are selected or not: their common base, and the check box. A parent owns each.
#pragma once

#include <array>
#include <functional>

#include "engine/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A background with a cross over it that shows while the button is selected. Each picture keeps its own size
/// until the button is given one, which all of them then take.
class CheckButton : public Widget {
public:
    /// The events of the widget's event callback.
    enum Event { kSelected = 0, kUnselected = 1 };

    struct Pictures {
        std::string_view background;
        /// Shown while the button is pressed. Without it, the background and the cross zoom instead.
        std::string_view selectedBackground;
        std::string_view cross;
        std::string_view disabledBackground;
        std::string_view disabledCross;
    };

    using Widget::init;
    /// False when the background or the cross is named and missing.
    bool init(const Pictures& pictures, PictureKind kind);
    /// A missing picture changes nothing and gives false.
    bool loadTextureBackground(std::string_view picture, PictureKind kind = PictureKind::kFile);

    void setContentSize(Size size) override;

    /// Notifies nobody.
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    /// What the pictures' scale grows by while the button is pressed.
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    Sprite* getBackgroundRenderer() const { return m_background; }
    Sprite* getSelectedBackgroundRenderer() const { return m_selectedBackground; }
    Sprite* getCrossRenderer() const { return m_cross; }
    Sprite* getDisabledBackgroundRenderer() const { return m_disabledBackground; }
    Sprite* getDisabledCrossRenderer() const { return m_disabledCross; }

protected:
    CheckButton();

    virtual void dispatchSelectChangedEvent(bool selected) = 0;
    /// Whether the cross is to be seen; by default, while the button is selected.
    virtual bool showsCross() const { return m_selected; }
    /// Makes a press zoom, although there is a selected background.
    void ignoreSelectedBackground() { m_hasSelectedBackground = false; }
    PictureKind getPictureKind() const { return m_kind; }

    std::optional<Size> getNaturalSize() const override { return m_background->getSpriteFrame().size; }
    void updateParts() override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::array<Sprite*, 5> renderers() const;

    Sprite* m_background = Sprite::create();
    Sprite* m_selectedBackground = Sprite::create();
    Sprite* m_disabledBackground = Sprite::create();
    Sprite* m_cross = Sprite::create();
    Sprite* m_disabledCross = Sprite::create();
    PictureKind m_kind = PictureKind::kFile;
    float m_zoomScale = 0.1F;
    bool m_hasSelectedBackground = false;
    bool m_selected = false;
};

class CheckBox : public CheckButton {
public:
    using Callback = std::function<void(CheckBox* sender, bool selected)>;

    /// Null when a picture is missing.
    static CheckBox* create(std::string_view background, std::string_view cross, PictureKind kind = PictureKind::kFile);

    /// Runs when a tap has toggled the box.
    void setToggledCallback(Callback callback) { m_onToggled = std::move(callback); }

protected:
    void releaseUpEvent() override;
    void dispatchSelectChangedEvent(bool selected) override;

private:
    Callback m_onToggled;
};

}  // namespace engine
