// A push button with a picture for each state and an optional title. Its parent owns it.
#pragma once

#include "engine/Label.h"
#include "engine/ui/ImageView.h"

namespace engine {

/// Without a pressed picture it shows the normal one; without a disabled picture, the normal one in grey.
class Button : public PictureWidget {
public:
    static Button* create();
    /// Null when the normal picture is missing. An empty name is no picture.
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                          PictureKind kind = PictureKind::kFile);
    Button();

    using Widget::init;
    virtual bool init(std::string_view normal, std::string_view pressed, std::string_view disabled, PictureKind kind);

    // An empty name or a missing picture leaves that picture as it was.
    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled = {},
                      PictureKind kind = PictureKind::kFile);
    void loadTextureNormal(std::string_view picture, PictureKind kind = PictureKind::kFile);
    void loadTexturePressed(std::string_view picture, PictureKind kind = PictureKind::kFile);
    void loadTextureDisabled(std::string_view picture, PictureKind kind = PictureKind::kFile);
    const SpriteFrame& getNormalPicture() const { return m_normal; }
    const SpriteFrame& getPressedPicture() const { return m_pressed; }

    void setTitleText(std::string text);
    std::string getTitleText() const { return m_title ? m_title->getString() : std::string(); }
    void setTitleFontSize(float size);
    void setTitleColor(Color3 color);
    /// Null until one of the three setters above has been called.
    Label* getTitleLabel() const { return m_title; }

    /// While pressed, the picture and the title grow by the zoom scale. Off at first.
    void setPressedActionEnabled(bool enabled) { m_zoomsOnPress = enabled; }
    void setZoomScale(float scale) { m_zoomScale = scale; }

protected:
    std::optional<Size> getNaturalSize() const override { return m_normal.size; }
    void updateParts() override;

private:
    void load(SpriteFrame& slot, std::string_view picture, PictureKind kind);
    Label* title();
    void zoomTo(float scale);

    SpriteFrame m_normal;
    SpriteFrame m_pressed;
    SpriteFrame m_disabled;
    Label* m_title = nullptr;
    Vec2 m_titleCenter;
    bool m_zoomsOnPress = false;
    float m_zoomScale = 0.1F;
    float m_currentZoom = 1;
};

}  // namespace engine
