/*
 * Drives popups, tips and the ladder's queue through a real scene, with taps and simulated time. A
 * listener on the scene stands for the game beneath: a tap that raises its counter has passed
 * through whatever lies above. Popups are opened and closed by the free functions, and the tests
 * probe shortly before and after each change is due. Nodes left on the scene show whether a popup
 * took its dimming along. The ladder's declarations are shared state, so tests that set them empty
 * them again.
 */
#include <array>

#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/View.h"
#include "foundation/FoundationTest.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/ProcessHUD.h"

using namespace engine;

class Popup : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Counts and accepts each touch that gets this far, since the incremented counter is above
        // zero.
        scene()->addTouchListener()->onBegan = [this](const Touch&) { return ++m_tapsOnScreen > 0; };
    }

    // A test may pass its own subclass. They share the name "Store", by which the removing
    // functions find them.
    template <typename T = CPopuLayer>
    static T* NewPopup() {
        auto* popup = CreatePopup<T>("Store");
        popup->setLocalZOrder(20000);
        return popup;
    }

    // Clears the counter first, so that earlier taps don't count. The tap is a real one and may
    // also land on a popup's button.
    bool TapReachesScreen() {
        m_tapsOnScreen = 0;
        input().tap({5, 5});
        return m_tapsOnScreen > 0;
    }

    // Counts direct children only: a popup and its dimming are two, and zero means that both have
    // gone.
    static std::size_t NodesOnScreen() { return scene()->getChildren().size(); }

    int m_tapsOnScreen = 0;
};

TEST_F(Popup, OpensOverItsDimmingLetsNoTapThroughAndClosesByName) {
    auto* popup = NewPopup();
    ShowIt(popup);
    // Children are in drawing order, and the dimming lies one below the popup's 20000, so it comes
    // first.
    const Node* dimming = scene()->getChildren().front();
    EXPECT_EQ(dimming->getLocalZOrder(), 19999);
    EXPECT_EQ(dimming->getOpacity(), 148);
    EXPECT_EQ(popup->getScale(), 0.5F);
    EXPECT_FALSE(TapReachesScreen());
    Wait(0.3F);
    EXPECT_EQ(popup->getScale(), 1);

    // An unknown name does nothing, and the second "Store" neither restarts nor breaks the closing
    // under way.
    RemovePopuUpView("Nobody");
    RemovePopuUpView("Store");
    RemovePopuUpView("Store");
    // Closing takes between 0.19 and 0.29 seconds, and touches stay blocked until the popup has
    // gone.
    Wait(0.19F);
    EXPECT_FALSE(TapReachesScreen());
    Wait(0.1F);
    EXPECT_EQ(NodesOnScreen(), 0U);
    EXPECT_TRUE(TapReachesScreen());
}

TEST_F(Popup, TheDimmingTakesWhatThePopupDeclines) {
    struct Declining : CPopuLayer {
        bool onTouchBegan(const Touch&) override { return false; }
    };
    // `true` asks for the dimming. The popup itself refuses the touch, so only the dimming can
    // keep it from the screen.
    PopuAddToRoot(NewPopup<Declining>(), true);
    EXPECT_FALSE(TapReachesScreen());
    // Removes at once: no frame passes before the nodes are counted.
    RemovePopuUpViewIm("Store");
    EXPECT_EQ(NodesOnScreen(), 0U);
}

TEST_F(Popup, CanLetTouchesThrough) {
    auto* popup = NewPopup();
    // Without a dimming, the popup's own swallowing alone decides whether the tap goes on.
    PopuAddToRoot(popup);
    popup->DisableSwallowTouches();
    EXPECT_TRUE(TapReachesScreen());
    popup->EnableSwallowTouches();
    EXPECT_FALSE(TapReachesScreen());
    // Swallowing, switched on while touch is off, must not block anything, and switching touch off
    // twice does no harm.
    popup->DisableTouch();
    popup->EnableSwallowTouches();
    popup->DisableTouch();
    EXPECT_TRUE(TapReachesScreen());
}

TEST_F(Popup, ClosesAfterItsDimmingHasGoneAnotherWay) {
    ShowIt(NewPopup());
    // Takes away the dimming behind the popup's back; the later close must cope with finding none.
    scene()->getChildren().front()->removeFromParent();
    step();
    RemovePopuUpViewIm("Store");
    EXPECT_EQ(NodesOnScreen(), 0U);
}

using Tip = FoundationTest;

TEST_F(Tip, ReplacesTheOneOfItsNameAndFitsItsText) {
    // The second tip of the same name replaces this one, so the scene ends up with a single child.
    ShowTipStatus("好", 0, scene(), "Tip");
    // Ten characters of 28 points on one line, between margins, in a box no taller than the line needs.
    const VantaProcessHUD* tip = ShowTipStatus("一二三四五六七八九十", 0, scene(), "Tip");
    // Ten characters of 28 and two margins of 36 make 352; rounding may move it by 2.
    EXPECT_NEAR(tip->GetBoxSize().width, 10 * 28 + 2 * 36, 2);
    EXPECT_LT(tip->GetBoxSize().height, 100);
    EXPECT_THAT(scene()->getChildren(), testing::ElementsAre(tip));
    // A time of 0 means that the tip stays until something removes it.
    Wait(60);
    EXPECT_NE(scene()->getChildByName("Tip"), nullptr);
}

TEST_F(Tip, KeepsAnyTextInsideItsBoxAndTheBoxOnTheScreen) {
    const std::string longest(60, 'W');
    for (const std::string& text : {std::string("请选择要出的牌"), longest}) {
        // Both functions have the same signature, so one loop covers them; each call replaces the
        // tip before it.
        for (auto* show : {ShowTipStatus, ShowTipInProcess}) {
            const VantaProcessHUD* tip = show(text, 0, scene(), "Tip");
            const engine::Size box = tip->GetBoxSize();
            EXPECT_LE(box.width, engine::visibleSize().width) << text;
            // The label is the tip's second child; the cast fails the test if that order changes.
            const auto* label = dynamic_cast<const engine::Label*>(tip->getChildren().at(1));
            ASSERT_NE(label, nullptr);
            const engine::Rect area = label->getBoundingBox();
            // The box is centred on the tip's origin, so its corner lies half a size to the left
            // and below.
            const engine::Rect inside(-box.width / 2, -box.height / 2, box.width, box.height);
            EXPECT_TRUE(inside.contains(area.origin) && inside.contains({area.maxX(), area.maxY()})) << text;
            // Sixty wide letters don't fit on one line of the screen and must wrap to two.
            EXPECT_EQ(label->getLineCount(), text == longest ? 2 : 1) << text;
        }
    }
}

TEST_F(Tip, LeavesOnTime) {
    const struct {
        decltype(ShowTipStatus)* show;
        float asked, lasts;
    } cases[] = {
        {ShowTipStatus, 2, 2.2F}, {ShowTipStatus, 5, 5}, {ShowTipInProcess, 0.3F, 0.7F}, {ShowTipInProcess, 3, 3}};
    for (const auto& c : cases) {
        c.show("好", c.asked, scene(), "Tip");
        // Looks 0.1 seconds before the end and again 0.05 after it.
        Wait(c.lasts - 0.1F);
        EXPECT_NE(scene()->getChildByName("Tip"), nullptr) << c.asked;
        Wait(0.15F);
        EXPECT_EQ(scene()->getChildByName("Tip"), nullptr) << c.asked;
    }
}

// A closing popup takes every touch, also those of its own buttons and of a popup that would let them through, until
// it is gone; a second close changes nothing.
// The second tap of a double tap on what opened it lands on the popup's own button, or beside it: neither hears it
// until the popup has come in, however it was shown.
TEST_F(Popup, TakesNoTouchUntilItHasComeIn) {
    // Both ways of showing must hold touches back, also the one without a zoom.
    for (const bool zooms : {true, false}) {
        SCOPED_TRACE(zooms);
        auto* popup = NewPopup();
        int tapsOnButton = 0;
        auto* button = Node::create();
        popup->addChild(button);
        button->addTouchListener()->onBegan = [&tapsOnButton](const Touch&) { return ++tapsOnButton > 0; };
        if (zooms) {
            ShowIt(popup);
        } else {
            PopuAddToRoot(popup);
        }
        EXPECT_TRUE(IsComingIn(button));
        // At 0.2 seconds the popup is still coming in; at 0.3 it is there.
        Wait(0.2F);
        EXPECT_FALSE(TapReachesScreen());
        EXPECT_EQ(tapsOnButton, 0);
        Wait(0.1F);
        EXPECT_FALSE(IsComingIn(button));
        // This tap now reaches the button, which accepts it, so the screen still hears nothing.
        EXPECT_FALSE(TapReachesScreen());
        EXPECT_EQ(tapsOnButton, 1);
        // Closes without the zoom and takes the dimming along, so the very next tap reaches the
        // screen.
        DismissItCallBack(popup);
        EXPECT_TRUE(TapReachesScreen());
    }
}

TEST_F(Popup, WhileClosingTakesEveryTouchAndHearsNone) {
    auto* popup = NewPopup();
    int tapsOnButton = 0;
    auto* button = Node::create();
    popup->addChild(button);
    button->addTouchListener()->onBegan = [&tapsOnButton](const Touch&) { return ++tapsOnButton > 0; };
    PopuAddToRoot(popup, true);
    // Set to let touches through, so that blocking during the close can't be due to the popup's
    // ordinary swallowing.
    popup->DisableSwallowTouches();
    Wait(0.3F);  // Come in.
    input().tap({5, 5});
    EXPECT_EQ(tapsOnButton, 1);
    EXPECT_FALSE(IsClosing(popup));

    DismissIt(popup);
    Wait(0.1F);
    DismissIt(popup);  // Would start the zoom anew.
    EXPECT_TRUE(IsClosing(popup));
    EXPECT_FALSE(TapReachesScreen());
    EXPECT_EQ(tapsOnButton, 1);
    // Counted from the first `DismissIt`, 0.3 seconds have passed, enough for one close.
    Wait(0.2F);
    EXPECT_EQ(NodesOnScreen(), 0U);
    EXPECT_TRUE(TapReachesScreen());
}

// Whatever removes a declared popup, the touches that follow for a double tap's length, and until it is gone, reach
// nothing: neither its own buttons nor what it uncovers. Then the screen hears them again.
TEST_F(Popup, AGoingPopupHoldsTheTouchesOfADoubleTap) {
    // A way out of its own that forgets the touches, as the table's menu folds.
    struct Folding : CPopuLayer {
        void GoAway() override { runAction(act::after(0.2F, act::removeSelf())); }
    };
    const Stacking declared{.name = "Store"};
    const std::array<const Stacking*, 1> declarations{&declared};
    DeclareOnLadder(declarations);
    // Each way is a function without captures, so plain function pointers can hold them all.
    const struct {
        const char* way;
        void (*go)(CPopuLayer& popup);
    } ways[] = {
        {"its own way out", [](CPopuLayer& popup) { popup.Close(); }},
        {"zooming out", [](CPopuLayer& popup) { DismissIt(&popup); }},
        {"an answer that removes it", [](CPopuLayer& popup) { popup.removeFromParent(); }},
        {"its screen leaving", [](CPopuLayer& popup) { popup.getParent()->removeFromParent(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The reference keeps the screen alive when one of the ways removes it from the scene.
        const Ref<Node> screen(Node::create());
        scene()->addChild(screen, 20);
        auto* popup = NewPopup<Folding>();
        int tapsOnButton = 0;
        auto* button = Node::create();
        popup->addChild(button);
        button->addTouchListener()->onBegan = [&tapsOnButton](const Touch&) { return ++tapsOnButton > 0; };
        // Added directly, not through `ShowIt` or `PopuAddToRoot`, so the button hears a tap at
        // once, as the assertion below checks.
        screen->addChild(popup);
        input().tap({5, 5});
        ASSERT_EQ(tapsOnButton, 1);

        way.go(*popup);
        // One frame lets the departure take effect; from then on touches are held, even when the
        // popup is already gone.
        step();
        EXPECT_FALSE(TapReachesScreen());
        Wait(0.15F);
        EXPECT_FALSE(TapReachesScreen());
        EXPECT_EQ(tapsOnButton, 1);
        // 0.3 seconds after leaving, the hold is over.
        Wait(0.15F);
        EXPECT_TRUE(TapReachesScreen());
        screen->removeFromParent();
    }
    // Withdraws the declarations before the local `declared` goes out of scope.
    DeclareOnLadder({});
}

// What the ladder's queue opens may open or queue, as it opens, another that opens by itself: that one waits for its
// turn, and the queue still knows what it has open.
TEST_F(Popup, TheLaddersQueueOpensOneAtATime) {
    const Stacking first{.name = "First", .entrance = Entrance::kAtOnce, .opensByItself = true};
    const Stacking second{.name = "Second", .entrance = Entrance::kAtOnce, .opensByItself = true};
    const Stacking third{.name = "Third", .entrance = Entrance::kAtOnce, .opensByItself = true};
    const std::array<const Stacking*, 3> declarations{&first, &second, &third};
    DeclareOnLadder(declarations);
    for (const bool queuesIt : {true, false}) {
        SCOPED_TRACE(queuesIt ? "queues the second" : "opens the second");
        // Each pass starts with nothing waiting from the one before.
        ClearLadderQueue();
        // The references keep popups alive before they open and after they close, so their parents
        // can be asked at any time.
        const Ref<CPopuLayer> popups[] = {CPopuLayer::create({}), CPopuLayer::create({}), CPopuLayer::create({})};
        // The callback opens the first popup and returns it, which tells the queue what it has
        // open.
        QueueOnLadder([&]() -> Node* {
            OpenOnLadder(popups[0], first);
            if (queuesIt) {
                QueueOnLadder([&]() -> Node* {
                    OpenOnLadder(popups[1], second);
                    return popups[1].get();
                });
            } else {
                // Opened directly while the first is up, the second must still wait, just as if it
                // had been queued.
                OpenOnLadder(popups[1], second);
            }
            return popups[0].get();
        });
        // Asked for outside the callback, the third waits too and comes last.
        OpenOnLadder(popups[2], third);
        for (int open = 0; open < 3; ++open) {
            // After each pump exactly one popup has a parent, in the order first, second, third;
            // dismissing it makes room for the next.
            PumpLadderQueue();
            for (int index = 0; index < 3; ++index)
                EXPECT_EQ(popups[index]->getParent() != nullptr, index == open) << open << index;
            DismissItCallBack(popups[open]);
        }
    }
    ClearLadderQueue();
    DeclareOnLadder({});
}
