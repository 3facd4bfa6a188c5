/*
 * Sends touches, wheel turns and typing to nodes in a scene and compares the order in which they
 * answer. The fixture is itself the text client and writes to the same log as the touch targets,
 * so one string shows how typing and touches interleave. Taking the log empties it, which lets a
 * test check one stage at a time.
 */
#include "engine/Input.h"

#include "engine/EngineTest.h"

namespace engine {
namespace {

class InputTest : public EngineTest, public TextInputClient {
protected:
    /// A square around (50, 50) that logs its name with + for began, ~ moved, . ended and x cancelled.
    Node* addTarget(const std::string& name, bool swallows = true, Node* parent = scene()) {
        Node* node = add(Node::create(), {}, parent);
        node->setContentSize({100, 100});
        TouchListener* listener = node->addTouchListener();
        listener->swallows = swallows;
        // The name is captured by value, since the listener outlives the argument. Returning false
        // on a miss declines the touch, so its move and end are not logged here.
        listener->onBegan = [=, this](const Touch& touch) {
            if (node->hitTest(touch.location)) m_log += name + '+';
            return node->hitTest(touch.location);
        };
        listener->onMoved = [=, this](const Touch&) { m_log += name + '~'; };
        listener->onEnded = [=, this](const Touch&) { m_log += name + '.'; };
        listener->onCancelled = [=, this](const Touch&) { m_log += name + 'x'; };
        return node;
    }

    std::string takeLog() { return std::exchange(m_log, {}); }

    void onTextInput(std::string_view text) override { m_log += text; }
    void onTextComposition(std::string_view) override {}
    void onKey(Key) override { m_log += "key"; }
    void onTextInputEnded() override { m_log += "|"; }

    static constexpr Vec2 kInside{50, 50};
    std::string m_log;
};

TEST_F(InputTest, TouchesGoTopmostFirstUntilSwallowed) {
    addTarget("bottom");
    Node* popup = addTarget("popup");
    addTarget("behind", true, popup)->setLocalZOrder(-1);
    addTarget("glass", false, popup)->setOpacity(0);
    addTarget("elsewhere")->setPosition(500, 0);
    // The glass is touched first, though fully transparent, and lets the touch through; the popup
    // swallows it before it reaches the child behind or the bottom.
    input().tap(kInside);
    EXPECT_EQ(takeLog(), "glass+popup+glass.popup.");

    popup->setVisible(false);
    input().tap(kInside);
    EXPECT_EQ(takeLog(), "bottom+bottom.");
}

TEST_F(InputTest, ATouchDoesNotActOnANodeHiddenOrRemovedMeanwhile) {
    Node* removed = addTarget("removed");
    Node* hidden = addTarget("hidden", false);
    input().touchBegan(kInside);
    removed->removeFromParent();
    hidden->setVisible(false);
    step();
    input().touchMoved(kInside);
    input().touchEnded(kInside);
    // The hidden node gets a single cancel in place of the move and end; the removed one hears
    // nothing more, not even a cancel.
    EXPECT_EQ(takeLog(), "hidden+removed+hiddenx");
}

TEST_F(InputTest, ATouchCanBeTakenOver) {
    Node* list = addTarget("list");
    addTarget("button", true, list);
    input().touchBegan(kInside);
    // The list never saw the touch begin, as the button swallowed it. Taking over cancels the
    // button and sends the rest to the list.
    input().takeOverTouch(list, list->getTouchListeners().front());
    input().touchMoved(kInside);
    input().touchEnded(kInside);
    EXPECT_EQ(takeLog(), "button+buttonxlist~list.");
}

TEST_F(InputTest, ATouchLayerKeepsTheWheelFromWhatItCovers) {
    float scrolled = 0;
    scene()->addTouchListener()->onWheel = [&](Vec2, Vec2 notches) { return scrolled += notches.y; };
    input().wheel(kInside, {0, 1});
    add(Layer::create())->listenToTouches();
    input().wheel(kInside, {0, 1});
    EXPECT_EQ(scrolled, 1);
}

TEST_F(InputTest, TypingEndsBeforeATapElsewhereActsAndWhenTheBoxGoes) {
    addTarget("button");
    Node* box = add(solidSprite(20, 20, color::kRed), {300, 300});
    input().beginTextInput(box, this);
    input().tap({300, 300});
    input().typeText("斗");
    EXPECT_TRUE(input().pressKey(Key::kBackspace));
    // The bar comes before the button's plus: the client is told that typing ended before the tap
    // acts, and the next key finds no taker.
    input().tap(kInside);
    EXPECT_FALSE(input().pressKey(Key::kEscape));
    EXPECT_EQ(takeLog(), "斗key|button+button.");

    input().beginTextInput(box, this);
    box->removeFromParent();
    step();
    input().typeText("lost");
    EXPECT_EQ(takeLog(), "|");
}

}  // namespace
}  // namespace engine
