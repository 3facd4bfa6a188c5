/*
 * Draws a two-state switch whose thumb slides along a masked track, and settles each touch into on
 * or off. m_slide is where the thumb is now, while m_on is the state it rests in; during a drag or
 * a tween the two can differ. Touches and setOn() both finish in slideHome(), which brings m_slide
 * back into line with m_on, at once or by a tween.
 */
#include "engine/ui/Switch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.15F;
constexpr float kDragThreshold = 6;
constexpr float kMaskAlphaThreshold = 0.1F;

std::uint8_t opacityOf(float share) {
    return static_cast<std::uint8_t>(std::lround(255 * share));
}

}  // namespace

Switch* Switch::create(Sprite* mask, Sprite* onPicture, Sprite* offPicture, Sprite* thumb, Label* onLabel,
                       Label* offLabel) {
    if (!mask || !onPicture || !offPicture || !thumb) return nullptr;
    return make<Switch>(mask, onPicture, offPicture, thumb, onLabel, offLabel);
}

Switch::Switch(Sprite* mask, Sprite* onPicture, Sprite* offPicture, Sprite* thumb, Label* onLabel, Label* offLabel)
    : m_onPicture(onPicture), m_thumb(thumb), m_onLabel(onLabel), m_offLabel(offLabel) {
    // This comes first because stretchOver() and travel() read the content size.
    setContentSize(mask->getContentSize());
    auto* track = ClippingNode::create(mask);
    track->setAlphaThreshold(kMaskAlphaThreshold);
    track->setCascadeOpacityEnabled(true);
    for (Sprite* picture : {mask, offPicture, onPicture}) stretchOver(picture);
    track->addChild(offPicture);
    track->addChild(onPicture);
    addPart(track);

    // Each label is centred in the room that the thumb leaves in its state.
    const Size size = getContentSize();
    if (onLabel) onLabel->setPosition(travel() / 2 + size.height / 8, size.height / 2);
    if (offLabel) offLabel->setPosition(size.width - travel() / 2 - size.height / 8, size.height / 2);
    track->addChild(onLabel);
    track->addChild(offLabel);
    addPart(thumb);
    setSlide(1);
    setTouchEnabled(true);
}

float Switch::travel() const {
    // At least 1, because onTouchMoved() divides by it.
    return std::max(1.0F, getContentSize().width - m_thumb->getContentSize().width);
}

void Switch::setOn(bool on, bool animated) {
    m_on = on;
    slideHome(animated);
    if (const auto callback = m_onChanged) callback(this);
}

void Switch::slideHome(bool animated) {
    const float home = m_on ? 1 : 0;
    // A tween that is still running would go on moving the thumb against the new position.
    m_thumb->stopAllActions();
    if (!animated) return setSlide(home);
    m_thumb->runAction(act::tween(
        kSlideSeconds, [this, from = m_slide, home](float progress) { setSlide(std::lerp(from, home, progress)); }));
}

void Switch::setSlide(float slide) {
    m_slide = std::clamp(slide, 0.0F, 1.0F);
    // With a width of 100 and a thumb of 40 the travel is 60, so the thumb goes from x = 20 at
    // slide 0 to x = 80 at slide 1.
    m_thumb->setPosition(getContentSize().center() + Vec2((m_slide - 0.5F) * travel(), 0));
    m_onPicture->setOpacity(opacityOf(m_slide));
    if (m_onLabel) m_onLabel->setOpacity(opacityOf(m_slide));
    if (m_offLabel) m_offLabel->setOpacity(opacityOf(1 - m_slide));
}

void Switch::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    const float dragged = convertToNodeSpace(touch.location).x - convertToNodeSpace(touch.startLocation).x;
    // Once past the threshold the touch stays a drag, even if the finger comes back to where it
    // started.
    m_dragged = m_dragged || std::abs(dragged) > kDragThreshold;
    if (!m_dragged || !std::isfinite(dragged)) return;
    m_thumb->stopAllActions();
    setSlide((m_on ? 1.0F : 0.0F) + dragged / travel());
}

void Switch::onTouchEnded(const Touch& touch) {
    // Read before Widget::onTouchEnded() clears the highlight. A drag picks the nearer end, so a
    // slide of 0.6 means on; a tap flips the state if the widget is still highlighted and keeps it
    // otherwise.
    const bool on = std::exchange(m_dragged, false) ? m_slide > 0.5F : m_on != isHighlighted();
    Widget::onTouchEnded(touch);
    if (on != m_on) return setOn(on, true);
    // The state is unchanged, but a short drag may have moved the thumb, so it goes back without
    // the callback.
    slideHome(true);
}

void Switch::onTouchCancelled(const Touch& touch) {
    m_dragged = false;
    slideHome(true);
    Widget::onTouchCancelled(touch);
}

}  // namespace engine
