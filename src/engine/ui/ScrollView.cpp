/*
 * Scrolls by moving an inner container that holds the children, while the view's own parts stay in
 * place. The offset counts right and down from the content's top left corner and is stored by
 * setOffset alone. Touches, its own or intercepted, run through hold, drag and release. One timer
 * calls move, which measures a drag, follows a glide or lets the content coast; subclasses step in
 * through hooks such as onRelease and onContentChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Input.h"

namespace engine {
namespace {

constexpr const char* kMotionTimer = "engine.scrollMotion";

/// How far a finger travels before its touch stops being a tap.
constexpr float kDragThreshold = 10;
/// The share of a finger's travel that the content follows beyond its ends.
constexpr float kOverscrollGrip = 0.4F;
constexpr float kMaxSpeed = 4000;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5F;
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5F;
constexpr float kOverscrollFriction = 35;
constexpr float kSpring = 14;

constexpr float kPointsPerNotch = 90;
constexpr float kWheelSeconds = 0.15F;

constexpr float kBarRadius = 3;
constexpr float kBarInset = 7;
constexpr float kShortestBar = 24;
constexpr Color4 kBarColor{128, 112, 96, 170};
constexpr float kBarLingerSeconds = 0.5F;
constexpr float kBarFadeSeconds = 0.3F;

/// Where the bar starts and ends, counted from the start of the view.
std::pair<float, float> barSpan(float view, float offset, float maxOffset) {
    const float track = view - 2 * kBarInset;
    // Needs maxOffset above 0. With view and maxOffset both 214, the track is 200 and the bar 200
    // * 214 / 428 = 100; at offset 107 it runs from 57 to 157. The outer min keeps the bar within
    // a very short track.
    const float length = std::min(track, std::max(kShortestBar, track * view / (view + maxOffset)));
    const float start = kBarInset + (track - length) * std::clamp(offset / maxOffset, 0.0F, 1.0F);
    return {start, start + length};
}

/// One frame of free motion along one axis.
void coastAlong(float& offset, float& velocity, float maxOffset, bool bounces, float seconds) {
    offset += velocity * seconds;
    const float inside = std::clamp(offset, 0.0F, maxOffset);
    // What sticks out shrinks with time: 20 points beyond the end become about 4.9 after 0.1
    // seconds. Without bouncing, the offset stops at the end.
    const float beyond = bounces ? (offset - inside) * std::exp(-kSpring * seconds) : 0;
    velocity *= std::exp(-(offset == inside ? kFriction : kOverscrollFriction) * seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    // Snaps onto the end, so that coast can test for rest by exact comparison.
    offset = std::abs(beyond) < kRestDistance ? inside : inside + beyond;
}

}  // namespace

ScrollView* ScrollView::create() {
    return make<ScrollView>();
}

ScrollView::ScrollView() : m_container(Node::create()), m_scrollBar(DrawNode::create()) {
    addPart(m_container);
    addPart(m_scrollBar, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    getTouchListener()->onWheel = [this](Vec2 location, Vec2 notches) {
        if (!acceptsTouchAt(location)) return false;
        // Most mice have one wheel, which then serves a row too.
        const bool sideways = m_direction == Direction::kHorizontal && notches.x == 0;
        if (!m_dragging) onWheel(alongDirection({sideways ? -notches.y : notches.x, -notches.y}));
        return true;
    };
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    onContentChanged();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    m_scrollBar->setVisible(enabled);
}

bool ScrollView::isScrollBarEnabled() const {
    return m_scrollBar->isVisible();
}

// Content

void ScrollView::addChild(Node* child) {
    m_container->addChild(child);
    onContentChanged();
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
    // A direct child is one of the view's own parts, such as the container; others are looked for
    // inside it.
    if (child && child->getParent() == this) return Panel::removeChild(child, cleanUp);
    m_container->removeChild(child, cleanUp);
    onContentChanged();
}

void ScrollView::removeAllChildren() {
    m_container->removeAllChildren();
    onContentChanged();
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    // From the wanted size, not the fitted one: content of 50 in a view that grows to 100 and then
    // shrinks to 60 gets a container of 60, not 100.
    resizeContainer(m_wantedContainerSize);
    onContentChanged();
}

void ScrollView::setInnerContainerSize(Size size) {
    resizeContainer(size);
    jumpTo({});
}

void ScrollView::resizeContainer(Size size) {
    m_wantedContainerSize = size;
    const Size view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    const bool changed = fitted != m_container->getContentSize();
    m_container->setContentSize(fitted);
    // Clamps only after a change of size, because a list view calls this on every draw and would
    // otherwise cut off a bounce. The offset is set even so, since the container's position
    // depends on the view's height as well.
    setOffset(changed ? clamped(m_offset) : m_offset);
}

// Position

Vec2 ScrollView::getMaxScrollOffset() const {
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    return {std::max(0.0F, inner.width - view.width), std::max(0.0F, inner.height - view.height)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {m_direction == Direction::kVertical ? 0 : vector.x, m_direction == Direction::kHorizontal ? 0 : vector.y};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 most = getMaxScrollOffset();
    return {std::clamp(offset.x, 0.0F, most.x), std::clamp(offset.y, 0.0F, most.y)};
}

void ScrollView::setOffset(Vec2 offset) {
    // Positions count upwards. With 300 of content in a view of 100, offset 0 puts the container's
    // bottom at -200, so its top meets the view's top; offset 200 puts it at 0.
    m_container->setPosition(-offset.x, offset.y - getMaxScrollOffset().y);
    if (std::exchange(m_offset, offset) != offset) onOffsetChanged();
}

void ScrollView::jumpTo(Vec2 offset) {
    // The timer goes on under a finger, as it measures the speed for the release.
    if (!m_dragging) stopMotion();
    setOffset(clamped(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds, bool attenuated) {
    // With no time the content moves now, but a glide from the target to itself is still set up,
    // so that onScrollArrived runs on the next frame.
    if (seconds <= 0) setOffset(clamped(offset));
    m_glide = Glide{m_offset, clamped(offset), seconds, attenuated};
    m_velocity = {};
    startMotion();
}

void ScrollView::showScrollBar() {
    if (!m_scrollBar->isVisible()) return;
    const Size view = getContentSize();
    const Vec2 most = alongDirection(getMaxScrollOffset());
    m_scrollBar->clear();
    if (most.y > 0) {
        const auto [from, to] = barSpan(view.height, m_offset.y, most.y);
        const float x = view.width - kBarInset;
        m_scrollBar->drawSegment({x, view.height - from}, {x, view.height - to}, kBarRadius, kBarColor);
    }
    if (most.x > 0) {
        const auto [from, to] = barSpan(view.width, m_offset.x, most.x);
        m_scrollBar->drawSegment({from, kBarInset}, {to, kBarInset}, kBarRadius, kBarColor);
    }
    m_scrollBar->stopAllActions();
    m_scrollBar->setOpacity(255);
    m_scrollBar->runAction(act::after(kBarLingerSeconds, act::fadeOut(kBarFadeSeconds)));
}

// Input

Vec2 ScrollView::offsetChange(Vec2 from, Vec2 to) const {
    const Vec2 travel = convertToNodeSpace(to) - convertToNodeSpace(from);
    if (!std::isfinite(travel.length())) return {};  // The view has been scaled to nothing.
    return alongDirection({-travel.x, travel.y});
}

bool ScrollView::isDrag(const Touch& touch) const {
    // Travel across the view's direction counts for nothing, so a row does not take an upright
    // drag.
    return offsetChange(touch.startLocation, touch.location).length() > kDragThreshold;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Panel::onTouchBegan(touch)) return false;
    hold();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (m_dragging) {
        drag(touch.previousLocation, touch.location);
    } else if (isDrag(touch)) {
        // The first step counts from where the touch began, so that the travel within the
        // threshold is not lost.
        drag(touch.startLocation, touch.location);
    }
    Panel::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    release();
    Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    release();
    Panel::onTouchCancelled(touch);
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    if (!isTouchEnabled()) return false;
    if (phase == TouchPhase::kBegan) {
        hold();
    } else if (phase != TouchPhase::kMoved) {
        // While dragging, this is only the widget under the finger hearing that the touch was taken from it.
        if (!m_dragging) release();
    } else if (isDrag(touch)) {
        // Before the take-over: m_dragging must be set by then, or the cancellation that the
        // widget inside hears would release the drag.
        drag(touch.startLocation, touch.location);
        input().takeOverTouch(this, getTouchListener());
        return true;
    }
    return false;
}

void ScrollView::hold() {
    m_dragging = false;
    // Read before stopMotion removes the timer that tells.
    m_interrupted = isScrolling();
    stopMotion();
}

void ScrollView::drag(Vec2 from, Vec2 to) {
    if (!std::exchange(m_dragging, true)) {
        m_offsetLastFrame = m_offset;
        startMotion();
    }
    m_glide.reset();
    const Vec2 change = offsetChange(from, to);
    // Worked out on the offset that the content would have with a full grip, so that pulling back undoes a pull.
    const Vec2 free = clamped(m_offset) + (m_offset - clamped(m_offset)) / kOverscrollGrip + change;
    // With the end at 100, an offset of 108 stands for 120 at full grip; 10 more give 130, shown
    // as 100 + 30 * 0.4 = 112.
    setOffset(clamped(free) + (free - clamped(free)) * (m_bounces ? kOverscrollGrip : 0));
    showScrollBar();
}

void ScrollView::release() {
    const bool dragged = std::exchange(m_dragging, false);
    // The exchange stands first, so that the short circuit cannot leave m_interrupted set. A touch
    // that only caught a moving view also counts as a release, so that content held beyond its
    // ends springs back.
    if (std::exchange(m_interrupted, false) || dragged) onRelease(m_velocity);
}

void ScrollView::onRelease(Vec2 velocity) {
    // Caps the speed and keeps the direction: 8000 is halved, 1000 is left alone, and zero does
    // not divide by zero.
    m_velocity = velocity * (kMaxSpeed / std::max(velocity.length(), kMaxSpeed));
    startMotion();
}

void ScrollView::onWheel(Vec2 notches) {
    // Counts on from the target of a running glide, so that two quick notches add up to 180.
    scrollTo((m_glide ? m_glide->to : m_offset) + notches * kPointsPerNotch, kWheelSeconds);
}

// Motion

bool ScrollView::isScrolling() const {
    return isScheduled(kMotionTimer);
}

void ScrollView::startMotion() {
    if (!isScrolling()) schedule(kMotionTimer, 0, [this](float seconds) { move(seconds); });
}

void ScrollView::stopMotion() {
    unschedule(kMotionTimer);
    m_glide.reset();
    m_velocity = {};
}

void ScrollView::cleanup() {
    m_dragging = false;
    // Finishes a glide at once, without onScrollArrived, and brings content back within its ends.
    // With m_dragging cleared above, jumpTo also stops the timer.
    jumpTo(m_glide ? m_glide->to : m_offset);
    Panel::cleanup();
}

void ScrollView::move(float seconds) {
    if (m_dragging) {
        // Averaged over the last frames, so that a finger that rests before it lifts flings nothing.
        if (seconds > 0) m_velocity = (m_velocity + (m_offset - m_offsetLastFrame) / seconds) / 2;
        m_offsetLastFrame = m_offset;
    } else if (m_glide) {
        glide(seconds);
    } else {
        coast(seconds);
    }
}

void ScrollView::glide(float seconds) {
    m_glide->elapsed += seconds;
    if (m_glide->from != m_glide->to) showScrollBar();
    // A duration of 0 also ends here, before the division below.
    if (m_glide->elapsed >= m_glide->duration) {
        jumpTo(m_glide->to);
        onScrollArrived();
        return;
    }
    const float left = 1 - m_glide->elapsed / m_glide->duration;
    // Halfway, an attenuated glide has 0.5 cubed = 0.125 of its way left, so one from 0 to 100 is
    // at 87.5.
    setOffset(m_glide->to + (m_glide->from - m_glide->to) * (m_glide->attenuated ? left * left * left : left));
}

void ScrollView::coast(float seconds) {
    const Vec2 most = getMaxScrollOffset();
    Vec2 offset = m_offset;
    coastAlong(offset.x, m_velocity.x, most.x, m_bounces, seconds);
    coastAlong(offset.y, m_velocity.y, most.y, m_bounces, seconds);
    setOffset(offset);
    showScrollBar();
    // Rest needs both: content beyond its ends goes on springing back with no velocity. Coasting
    // ends without onScrollArrived.
    if (m_velocity == Vec2() && offset == clamped(offset)) stopMotion();
}

}  // namespace engine
