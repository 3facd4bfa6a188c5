// An on/off switch that is tapped or slid. Its parent owns it.
#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

class Label;

/// It starts on, with the thumb at the right.
class Switch : public Widget {
public:
    using Callback = std::function<void(Switch* sender)>;

    /// The mask gives the size and the outline; the on and off pictures are stretched under it. Null when a sprite is
    /// null; the labels may be.
    static Switch* create(Sprite* mask, Sprite* onPicture, Sprite* offPicture, Sprite* thumb, Label* onLabel = nullptr,
                          Label* offLabel = nullptr);
    Switch(Sprite* mask, Sprite* onPicture, Sprite* offPicture, Sprite* thumb, Label* onLabel, Label* offLabel);

    /// Runs the callback, as a touch does, even when the state stays the same.
    void setOn(bool on, bool animated = false);
    bool isOn() const { return m_on; }
    void setValueChangedCallback(Callback callback) { m_onChanged = std::move(callback); }

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    bool yieldsTouch() const override { return false; }

private:
    float travel() const;
    void slideHome(bool animated);
    /// From 0, off, to 1, on.
    void setSlide(float slide);

    Sprite* m_onPicture;
    Sprite* m_thumb;
    Label* m_onLabel;
    Label* m_offLabel;
    Callback m_onChanged;
    float m_slide = 1;
    bool m_on = true;
    bool m_dragged = false;
};

}  // namespace engine
