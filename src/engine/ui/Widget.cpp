/*
 * Follows one touch from press to release, and keeps a widget's size and parts in step with its
 * settings. The listener's handlers lead to the onTouch methods, which update the highlight, let
 * the widgets above hear of the touch through offerToAncestors(), and then report to the
 * callbacks. m_tracking is set only by an accepted press, and the later phases do nothing without
 * it. Changes of size go through refresh(), which settles the size before updateParts() reads it.
 */
#include "engine/ui/Widget.h"

#include <utility>

#include "engine/Sprite.h"

namespace engine {

std::optional<SpriteFrame> loadPicture(std::string_view name, PictureKind kind) {
    if (name.empty()) return std::nullopt;
    return kind == PictureKind::kFrame ? SpriteFrame::fromCache(name) : SpriteFrame::fromFile(name);
}

Widget* Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setAnchorPoint(anchor::kCenter);
}

void Widget::setTouchEnabled(bool enabled) {
    // The listener is made once, when touch is first enabled; later calls only switch its flag.
    if (enabled && !m_listener) {
        m_listener = addTouchListener();
        m_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
        m_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
        m_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        m_listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    }
    if (m_listener) m_listener->enabled = enabled;
}

void Widget::setSwallowTouches(bool swallows) {
    if (m_listener) m_listener->swallows = swallows;
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Disabling drops the highlight, so a press under way can no longer end as a tap.
    m_highlighted = m_highlighted && enabled;
    updateParts();
}

void Widget::setContentAdaptation(bool adapts) {
    m_adapts = adapts;
    refresh();
}

void Widget::setContentSize(Size size) {
    // Remembered even while the widget adapts to its content, so that turning adaptation off
    // brings this size back.
    m_givenSize = size;
    refresh();
}

void Widget::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateParts();
}

void Widget::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateParts();
}

void Widget::refresh() {
    const auto natural = m_adapts || !m_givenSize ? getNaturalSize() : std::nullopt;
    // The call names Node because the widget's own setContentSize() would store this size as the
    // given one and call refresh() again without end. With 200 x 50 given and a picture of 80 x
    // 30, an adapting widget becomes 80 x 30 and any other 200 x 50.
    Node::setContentSize(natural.value_or(m_givenSize.value_or(Size())));
    updateParts();
}

void Widget::stretchOver(Sprite* picture) const {
    picture->setContentSize(getContentSize());
    picture->setPosition(getContentSize().center());
    picture->setFlippedX(m_flippedX);
    picture->setFlippedY(m_flippedY);
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setLocalZOrder(getLocalZOrder());
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScale(getScaleX(), getScaleY());
    copy->setRotationSkewX(getRotationSkewX());
    copy->setRotationSkewY(getRotationSkewY());
    copy->setVisible(isVisible());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setTouchEnabled(isTouchEnabled());
    copy->m_touchCallback = m_touchCallback;
    copy->m_clickCallback = m_clickCallback;
    // The fields are set directly, without their setters, so the one refresh() at the end lays the
    // copy out after copySpecialProperties() has run.
    copy->m_givenSize = m_givenSize;
    copy->m_enabled = m_enabled;
    copy->m_adapts = m_adapts;
    copy->m_flippedX = m_flippedX;
    copy->m_flippedY = m_flippedY;
    copy->copySpecialProperties(this);
    copy->refresh();
    return copy;
}

bool Widget::acceptsTouchAt(Vec2 worldPoint) const {
    if (!m_enabled || !hitTest(worldPoint)) return false;
    // Plain nodes on the way up are passed over. A widget that clips hides whatever lies outside
    // it, so the point must be on that widget too.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->m_enabled || (widget->clipsTouches() && !widget->hitTest(worldPoint)))) return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location)) return false;
    m_tracking = true;
    setHighlighted(true);
    // The answer is ignored here: a press is only made known to the widgets above, and taking over
    // can happen from the first move on.
    offerToAncestors(TouchPhase::kBegan, touch);
    report(TouchPhase::kBegan);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // A widget that does not yield never offers its moves, so a slider inside a scroll view keeps
    // the finger. When a widget above takes the move, neither the highlight nor the callback hears
    // of it.
    if (!m_tracking || (yieldsTouch() && offerToAncestors(TouchPhase::kMoved, touch))) return;
    setHighlighted(acceptsTouchAt(touch.location));
    report(TouchPhase::kMoved);
}

// What counts is where the finger last moved to: a press that shrinks or moves the widget must not lose the tap.
void Widget::onTouchEnded(const Touch& touch) {
    // Cleared before any callback runs, so a second end or cancel of the same touch does nothing.
    if (!std::exchange(m_tracking, false)) return;
    // Worked out before the highlight is cleared below. If the finger has not moved since the last
    // event, the highlight alone decides; otherwise the lifting point must be on the widget as
    // well.
    const bool liftedOnWidget = m_highlighted && (touch.delta() == Vec2() || acceptsTouchAt(touch.location));
    setHighlighted(false);
    offerToAncestors(TouchPhase::kEnded, touch);
    if (liftedOnWidget) {
        releaseUpEvent();
    } else {
        report(TouchPhase::kCancelled);
    }
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (!std::exchange(m_tracking, false)) return;
    setHighlighted(false);
    offerToAncestors(TouchPhase::kCancelled, touch);
    report(TouchPhase::kCancelled);
}

bool Widget::offerToAncestors(TouchPhase phase, const Touch& touch) {
    // The nearest widget is asked first, and those above the one that takes the touch hear nothing
    // of it.
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->interceptTouch(phase, touch)) return true;
    }
    return false;
}

void Widget::setHighlighted(bool highlighted) {
    // Moves that leave the highlight as it was do not lay the parts out again.
    if (std::exchange(m_highlighted, highlighted) != highlighted) updateParts();
}

// Here and in the other widgets a callback runs from a copy, because it may replace itself.
void Widget::report(TouchPhase phase) {
    if (const auto callback = m_touchCallback) callback(this, phase);
}

void Widget::releaseUpEvent() {
    report(TouchPhase::kEnded);
    if (const auto callback = m_clickCallback) callback(this);
}

void Widget::dispatchEvent(int event) {
    if (const auto callback = m_eventCallback) callback(this, event);
}

}  // namespace engine
