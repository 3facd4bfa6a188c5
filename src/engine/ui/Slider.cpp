/*
 * Shows a percentage as a bar with a filling and a ball, and turns a finger's position into a new
 * percentage. The picture follows from m_percent: setPercent() clamps it and has updateParts() lay
 * out the parts again. A touch passes through Widget's handling first and then through slideTo(),
 * which runs the callback only when the rounded value has changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/NinePatch.h"
#include "engine/ui/Panel.h"

namespace engine {

Slider* Slider::create() {
    return make<Slider>();
}

Slider::Slider()
    : m_bar(make<NinePatch>()),
      m_progress(make<NinePatch>()),
      m_ball(Sprite::create()),
      m_progressWindow(Panel::create()) {
    m_progressWindow->setClippingEnabled(true);
    m_progressWindow->setCascadeOpacityEnabled(true);
    m_progressWindow->setCascadeColorEnabled(true);
    m_progressWindow->addChild(m_progress);
    addPart(m_bar);
    addPart(m_progressWindow);
    addPart(m_ball);
    // With adaptation off, a size that was given wins. Until one is given, refresh() still falls
    // back on the size of the bar's picture.
    setContentAdaptation(false);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(std::string_view picture, PictureKind kind) {
    if (const auto frame = loadPicture(picture, kind)) m_bar->setSpriteFrame(*frame);
    refresh();
}

void Slider::loadProgressBarTexture(std::string_view picture, PictureKind kind) {
    if (const auto frame = loadPicture(picture, kind)) m_progress->setSpriteFrame(*frame);
    refresh();
}

void Slider::loadBallTextures(std::string_view normal, std::string_view pressed, PictureKind kind) {
    m_ballNormal = loadPicture(normal, kind).value_or(m_ballNormal);
    m_ballPressed = loadPicture(pressed, kind).value_or(m_ballPressed);
    refresh();
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    updateParts();
}

std::optional<Size> Slider::getNaturalSize() const {
    return m_bar->getSpriteFrame().size;
}

void Slider::updateParts() {
    const Size size = getContentSize();
    const float filled = size.width * static_cast<float>(m_percent) / 100;
    const Vec2 windowCorner(isFlippedX() ? size.width - filled : 0, 0);
    stretchOver(m_bar);
    stretchOver(m_progress);
    // The filling keeps the slider's full size and is cut off by the window, so it is uncovered,
    // not squeezed. Subtracting the window's corner holds it still over the bar: at width 200,
    // flipped and at 25 percent, the window starts at 150 and the filling is centred at -50 inside
    // it, which is 100 in the slider.
    m_progress->setPosition(size.center() - windowCorner);
    m_progressWindow->setPosition(windowCorner);
    m_progressWindow->setContentSize({filled, size.height});
    m_ball->setSpriteFrame(isHighlighted() && m_ballPressed.texture ? m_ballPressed : m_ballNormal);
    m_ball->setPosition(isFlippedX() ? windowCorner.x : filled, size.height / 2);
}

bool Slider::hitTest(Vec2 worldPoint) const {
    return Widget::hitTest(worldPoint) || m_ball->hitTest(worldPoint);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    slideTo(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    slideTo(touch.location);
}

void Slider::slideTo(Vec2 worldPoint) {
    const float share = convertToNodeSpace(worldPoint).x / getContentSize().width;
    // A width of zero gives infinity or NaN, which must not reach lround().
    if (!std::isfinite(share)) return;
    const int before = m_percent;
    setPercent(static_cast<int>(std::lround(100 * std::clamp(isFlippedX() ? 1 - share : share, 0.0F, 1.0F))));
    if (const auto callback = m_onChanged; callback && m_percent != before) callback(this);
}

}  // namespace engine
