/*
 * Turns a horizontal list into pages by giving each item the view's size, so that the scroll
 * offset divided by the width is a position in pages. Releases and wheel notches become glides to
 * a whole page, and the end of a glide runs the callback. A change of offset recolours the dots; a
 * change of content builds them again.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawNode.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

/// A release at this speed turns the page, however short the drag.
constexpr float kFlickSpeed = 300;
constexpr float kDotRadius = 7;
constexpr float kDotGap = 14;
constexpr float kIndicatorMargin = 10;
constexpr std::uint8_t kOtherDotsOpacity = 150;

}  // namespace

PageView* PageView::create() {
    return make<PageView>();
}

PageView::PageView() : m_indicator(Node::create()) {
    m_indicator->setVisible(false);
    m_indicator->setCascadeOpacityEnabled(true);
    addPart(m_indicator, 1);
    // Calls onContentChanged, which builds the indicator, so the indicator's node must exist
    // before this line.
    setDirection(Direction::kHorizontal);
    setBounceEnabled(true);
    setScrollBarEnabled(false);
}

float PageView::getPagePosition() const {
    const float width = getContentSize().width;
    return width > 0 ? getScrollOffset().x / width : 0;
}

int PageView::getCurrentPageIndex() const {
    // The upper bound is applied last, so that no pages give min(0, -1) = -1.
    return std::min(std::max(0, static_cast<int>(std::lround(getPagePosition()))), getPageCount() - 1);
}

void PageView::scrollToPage(int index, float seconds) {
    if (index < 0 || index >= getPageCount()) return;
    scrollTo({static_cast<float>(index) * getContentSize().width, 0}, seconds);
}

void PageView::onRelease(Vec2 velocity) {
    const float position = getPagePosition();
    // Offsets grow towards later pages. Released at 1.2, a fast drag forwards goes to 2, a fast
    // one back or a slow one to 1. scrollTo clamps a page past either end.
    const float page = velocity.x > kFlickSpeed    ? std::ceil(position)
                       : velocity.x < -kFlickSpeed ? std::floor(position)
                                                   : std::round(position);
    scrollTo({page * getContentSize().width, 0}, kTurnSeconds);
}

void PageView::onWheel(Vec2 notches) {
    // One turn at a time: notches during a motion are dropped. Past the first or last page,
    // scrollToPage ignores the index.
    if (!isScrolling() && notches.x != 0) scrollToPage(getCurrentPageIndex() + (notches.x > 0 ? 1 : -1));
}

void PageView::onScrollArrived() {
    // Called through a copy, so that the callback may set another one while it runs.
    if (const auto callback = m_onTurned) callback(this);
}

void PageView::onContentChanged() {
    // Before the layout, which reads the items' sizes.
    for (Widget* page : getItems()) page->setContentSize(getContentSize());
    ListView::onContentChanged();
    buildIndicator();
}

void PageView::onOffsetChanged() {
    updateIndicator();
}

void PageView::setIndicatorPosition(Vec2 position) {
    m_indicatorPosition = position;
    updateIndicator();
}

Vec2 PageView::getIndicatorPosition() const {
    return m_indicatorPosition.value_or(Vec2(getContentSize().width / 2, kIndicatorMargin));
}

void PageView::setIndicatorSelectedColor(Color3 color) {
    m_selectedColor = color;
    updateIndicator();
}

void PageView::setIndicatorPicture(std::string_view picture, PictureKind kind) {
    // A missing picture empties this, and the drawn dots come back.
    m_dotPicture = loadPicture(picture, kind);
    buildIndicator();
}

Node* PageView::createDot() const {
    if (m_dotPicture) return Sprite::createFromFrame(*m_dotPicture);
    auto* dot = DrawNode::create();
    dot->setContentSize({2 * kDotRadius, 2 * kDotRadius});
    dot->drawDot({kDotRadius, kDotRadius}, kDotRadius, color::kWhite);
    return dot;
}

void PageView::buildIndicator() {
    m_indicator->removeAllChildren();
    const int count = getPageCount();
    for (int page = 0; page < count; ++page) {
        Node* dot = createDot();
        dot->setAnchorPoint(anchor::kBottom);
        // Centres the row on the indicator's origin: three dots 14 wide stand at -28, 0 and 28.
        dot->setPositionX(static_cast<float>(2 * page + 1 - count) / 2 * (dot->getContentSize().width + kDotGap));
        m_indicator->addChild(dot, 0, page);
    }
    updateIndicator();
}

void PageView::updateIndicator() {
    m_indicator->setPosition(getIndicatorPosition());
    const int current = getCurrentPageIndex();
    for (Node* dot : m_indicator->getChildren()) {
        const bool selected = dot->getTag() == current;
        dot->setColor(selected ? m_selectedColor : color::kWhite);
        dot->setOpacity(selected ? 255 : kOtherDotsOpacity);
    }
}

}  // namespace engine
