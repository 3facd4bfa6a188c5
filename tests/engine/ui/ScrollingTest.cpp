/*
 * Moves scroll views, lists and page views by touches and the wheel, and checks where their
 * content comes to rest. The views fill 200 x 200 at (100, 100) unless a test places its own, so
 * world positions follow from the scroll offset. Motion advances by stepped frames: a test makes a
 * gesture, steps until the view rests, then compares. Page views also report their turns, which
 * the fixture collects in order.
 */
#include "engine/ui/PageView.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames given to a coast, a spring or a page turn to finish before offsets are compared.
constexpr int kUntilRest = 90;

/// A view over (100, 100) to (300, 300).
template <typename View>
View* addView() {
    auto* view = View::create();
    view->setContentSize({200, 200});
    view->setPosition(100, 100);
    director().getRunningScene()->addChild(view);
    return view;
}

ScrollView* addTallView() {
    auto* view = addView<ScrollView>();
    view->setInnerContainerSize({200, 1000});
    return view;
}

Panel* panelOf(Size size) {
    auto* panel = Panel::create();
    panel->setContentSize(size);
    return panel;
}

TEST_F(WidgetTest, TheTopShowsWhicheverSizeIsSetFirst) {
    auto* view = add(ScrollView::create());
    // The inner size comes while the view still has no size of its own. Its width of 50 is later
    // raised to the view's 200, and the top at 1000 must still meet the view's upper edge.
    view->setInnerContainerSize({50, 1000});
    view->setContentSize({200, 200});
    auto* top = add(Node::create(), {0, 1000}, view);
    EXPECT_EQ(top->convertToWorldSpace({}), Vec2(0, 200));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 1000));
    view->jumpToBottom();
    // Growing the content brings its top back into view even after a jump to the bottom: 1100 now
    // lies at 200, so the node at 1000 lies at 100.
    view->setInnerContainerSize({200, 1100});
    EXPECT_EQ(top->convertToWorldSpace({}), Vec2(0, 100));
}

TEST_F(WidgetTest, ADragThatStartsOnAButtonScrollsAndCancelsIt) {
    auto* view = addTallView();
    Phases phases;
    // The content's top, 1000, shows at world y 300, so 900 shows at 200, right under the touch.
    add(button(phases), {100, 900}, view);
    // This move is 5 long (3 across, 4 up), too short to become a scroll.
    drag({200, 200}, {203, 204});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(kBegan, kEnded)) << "a shaky tap is still a tap";

    drag({200, 200}, {200, 260});
    step(kUntilRest);
    EXPECT_THAT(phases, ElementsAre(kBegan, kCancelled));
    // The whole 60 counts, without loss for the distance that it took to recognise the drag.
    EXPECT_NEAR(view->getScrollOffset().y, 60, 0.5);
}

TEST_F(WidgetTest, WhatIsScrolledOutOfViewTakesNoTouch) {
    Phases phases;
    // At 750 the button shows at world y 50, below the view's lower edge at 100.
    add(button(phases), {100, 750}, addTallView());
    input().tap({200, 50});
    EXPECT_THAT(phases, IsEmpty());
}

TEST_F(WidgetTest, AFlingCoastsAndATouchStopsIt) {
    auto* view = addTallView();
    fling({200, 120}, {200, 220});
    step(3);
    input().tap({200, 200});
    const float stoppedAt = view->getScrollOffset().y;
    // The finger alone moved the content by 100, so anything beyond that is coasting.
    EXPECT_GT(stoppedAt, 120);
    step(kUntilRest);
    EXPECT_EQ(view->getScrollOffset().y, stoppedAt);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(WidgetTest, OnlyABouncingViewIsPulledPastItsEndAndItSpringsBack) {
    auto* view = addTallView();
    pull({200, 280}, {200, 180});
    EXPECT_EQ(view->getScrollOffset().y, 0);
    view->setBounceEnabled(true);
    pull({200, 280}, {200, 180});
    // Past the end the content follows at a reduced rate: 100 of finger travel shows as 40.
    EXPECT_NEAR(view->getScrollOffset().y, -40, 0.01);
    input().touchEnded({200, 180});
    // One frame lets the spring start, so that the tap meets it on its way.
    step();
    input().tap({200, 200});
    step(kUntilRest);
    EXPECT_EQ(view->getScrollOffset().y, 0) << "also when a tap interrupts the spring";
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(WidgetTest, TheWheelScrollsTheViewUnderItButNotThroughAPopup) {
    auto* row = addView<ScrollView>();
    row->setDirection(ScrollView::Direction::kHorizontal);
    row->setInnerContainerSize({1000, 200});
    const auto offsetAfterWheelAt = [&](Vec2 location) {
        // Both notches arrive before a frame is stepped, and both must count: 180 in all. A
        // vertical wheel moves this horizontal row too.
        input().wheel(location, {0, -1});
        input().wheel(location, {0, -1});
        step(kUntilRest);
        return row->getScrollOffset();
    };
    EXPECT_EQ(offsetAfterWheelAt({50, 50}), Vec2(0, 0));
    EXPECT_EQ(offsetAfterWheelAt({200, 200}), Vec2(180, 0));
    // The layer covers the row for touches, so the offset stays at the 180 reached before.
    add(Layer::create())->listenToTouches();
    EXPECT_EQ(offsetAfterWheelAt({200, 200}), Vec2(180, 0));
}

TEST_F(WidgetDrawingTest, AScrollViewClipsItsContent) {
    auto* view = add(ScrollView::create(), {50, 20});
    view->setContentSize({100, 60});
    add(solidSprite(400, 400, color::kRed), {}, view);
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 50, 20), Color4(color::kRed));
    // The view covers x 50 to 149 and y 20 to 79, so this pixel and the next lie just outside,
    // while the red sprite reaches beyond both.
    EXPECT_EQ(pixel(frame, 49, 20), Color4(color::kBlack));
    EXPECT_EQ(pixel(frame, 149, 80), Color4(color::kBlack));
}

TEST_F(WidgetTest, AListStacksItsItemsAndJumpsToOne) {
    auto* list = addView<ListView>();
    for (int row = 0; row < 10; ++row) list->addChild(panelOf({200, 50}));
    const auto bottomOf = [&](int index) { return list->getItem(index)->getWorldBoundingBox().minY(); };
    EXPECT_EQ(bottomOf(0), 250);
    EXPECT_EQ(bottomOf(1), 200);

    // Puts the item's bottom left corner at the view's centre, hence a bottom of 200.
    list->jumpToItem(5, anchor::kCenter, anchor::kBottomLeft);
    EXPECT_EQ(bottomOf(5), 200);
    list->addChild(panelOf({200, 50}));
    EXPECT_EQ(bottomOf(5), 200) << "a new item does not move the view";
    // Centring the last item would show 100 of empty space below it, so the jump stops with its
    // bottom on the view's edge.
    list->jumpToItem(10, anchor::kCenter, anchor::kBottomLeft);
    EXPECT_EQ(bottomOf(10), 100) << "no further than the end";

    list->removeAllItems();
    // A jump in an empty list must leave nothing behind that would shift the first item added
    // later.
    list->jumpToItem(0, anchor::kCenter, anchor::kCenter);
    list->addChild(panelOf({200, 50}));
    EXPECT_EQ(bottomOf(0), 250);
}

class Pages : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_view = addView<PageView>();
        for (int page = 0; page < 3; ++page) m_view->addPage(panelOf({200, 170}));
        m_view->setPageTurnedCallback([this](PageView* view) { m_turns.push_back(view->getCurrentPageIndex()); });
    }

    PageView* m_view = nullptr;
    std::vector<int> m_turns;
};

TEST_F(Pages, AZeroTimeScrollIsReportedAFrameLaterEvenWithoutMoving) {
    for (const int page : {0, 2}) {
        // The index changes at once, but the callback waits for the next frame. Page 0 is already
        // showing and is reported all the same.
        m_view->scrollToPage(page, 0);
        EXPECT_EQ(m_view->getCurrentPageIndex(), page);
        EXPECT_THAT(m_turns, IsEmpty());
        step();
        EXPECT_THAT(std::exchange(m_turns, {}), ElementsAre(page));
    }
    // The pages are 0 to 2, so 3 is ignored and reports nothing, and neither does a tap.
    m_view->scrollToPage(3, 0);
    input().tap({200, 200});
    step(kUntilRest);
    EXPECT_THAT(m_turns, IsEmpty());
}

TEST_F(Pages, ComeToRestOnAWholePage) {
    const auto offsetAtRest = [&] {
        step(kUntilRest);
        return m_view->getScrollOffset().x;
    };
    // At rest the page follows from distance or speed. Dragging 80 of 200 falls back to page 0,
    // flinging the same 80 turns to page 1, and dragging 160 passes the half and turns to page 2.
    // The last fling has no further page and stays, yet still reports 2.
    drag({280, 200}, {200, 200});
    EXPECT_EQ(offsetAtRest(), 0);
    fling({280, 200}, {200, 200});
    EXPECT_EQ(offsetAtRest(), 200);
    drag({280, 200}, {120, 200});
    EXPECT_EQ(offsetAtRest(), 400);
    fling({280, 200}, {120, 200});
    EXPECT_EQ(offsetAtRest(), 400);
    EXPECT_THAT(m_turns, ElementsAre(0, 1, 2, 2));
}

}  // namespace
}  // namespace engine
