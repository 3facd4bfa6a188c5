/*
 * Checks how long nodes live, the order and transforms of the node tree, timers and events. Many
 * of the tests drive the engine by step(), since destruction, timers and posted functions take
 * effect there and not at the call. Results gather in a journal, a string or a sum whose value
 * shows what ran.
 */
#include "engine/Node.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/Clock.h"
#include "engine/Actions.h"
#include "engine/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using NodeTest = EngineTest;
using TimerTest = EngineTest;
using EventTest = EngineTest;

// Journals the end of its life into a vector that it only refers to, which must outlive it.
struct Probe : Node {
    explicit Probe(std::vector<std::string>& journal) : log(journal) {}
    ~Probe() override { log.push_back("destroyed"); }

    void onExit() override {
        Node::onExit();
        log.push_back("exit");
        // Asks for removal while one is under way; the journal must still show one exit and one
        // cleanup.
        removeFromParent();
    }
    void cleanup() override {
        Node::cleanup();
        log.push_back("cleanup");
    }

    std::vector<std::string>& log;
};

TEST_F(NodeTest, RemovalCleansUpOnceAndDestroysAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    Node* probe = add(make<Probe>(log));
    Node* child = add(Node::create(), {}, probe);
    child->runAction(act::forever(act::delay(1)));
    child->schedule("tick", 1, [] {});
    step();

    probe->removeFromParent();
    probe->removeFromParent();
    EXPECT_THAT(log, ElementsAre("exit", "cleanup"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(child->isScheduled("tick"));
    step();
    EXPECT_EQ(log.back(), "destroyed");
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(NodeTest, ANodeThatIsHeldOrAddedAgainSurvivesTheFrame) {
    const Ref<Node> held = Node::create();
    Node* moved = add(Node::create());
    Node::create();
    moved->removeFromParent();
    held->addChild(moved);
    step();
    // The scene, the held node and the moved one, now its child; the node neither held nor added
    // is gone.
    EXPECT_EQ(Node::liveCount(), 3);
    EXPECT_FALSE(moved->isRunning());
}

TEST_F(NodeTest, ChildrenKeepTheOrderOfZThenOfInsertion) {
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}}) {
        scene()->addChild(Node::create(), z, name);
    }
    scene()->setName("S");
    const auto order = [] {
        std::string names;
        scene()->forEachVisible([&](Node& node) { names += node.getName(); });
        return names;
    };
    // A node comes after its children of negative z and before the others, hence S behind d.
    EXPECT_EQ(order(), "dSbeac");
    scene()->getChildByName("b")->setLocalZOrder(1);
    // a already has z 1 and keeps its place; b is new there and goes behind c.
    scene()->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(order(), "dSeacb");
}

TEST_F(NodeTest, TransformsGoThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = add(Node::create(), {100, 100});
    parent->setScale(2);
    Node* node = add(solidSprite(20, 10, color::kRed), {10, 0}, parent);
    node->setRotation(90);

    // The point is 10 right of the anchor at (10, 5). Turned clockwise it is 10 below, doubled by
    // the parent 20. The anchor lies at (100 + 2 * 10, 100), which gives (120, 80).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distance({120, 80}), 0.001);
    EXPECT_LT(node->convertToNodeSpace({120, 80}).distance({20, 5}), 0.001);
    EXPECT_NEAR(node->getBoundingBox().size.height, 20, 0.001);
    EXPECT_TRUE(node->hitTest({129, 119}));
    EXPECT_FALSE(node->hitTest({131, 100}));
    parent->setScale(0);
    EXPECT_FALSE(node->hitTest({100, 100}));

    Node* layer = add(Layer::create());
    layer->setScale(0.5);
    EXPECT_EQ(layer->getBoundingBox(), Rect(320, 180, 640, 360));
}

TEST_F(TimerTest, IntervalsDoNotDriftAndRunOnUnderAHiddenNode) {
    Node* node = add(Node::create());
    node->setVisible(false);
    int ticks = 0;
    int frames = 0;
    node->schedule("tick", 0.25F, [&] { ++ticks; });
    node->schedule("frame", 0, [&](float seconds) { frames += seconds == kFrame; });
    step(300);
    // An interval is 7.5 frames. Counting anew from the frame that fired would round it up to 8
    // and give 37 ticks, not 40.
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(frames, 300);
    director().step(1);
    EXPECT_EQ(ticks, 44);
}

TEST_F(TimerTest, CallbacksMayReplaceThemselvesAndRemoveTheirNode) {
    Node* node = add(Node::create());
    std::string log;
    node->scheduleOnce("key", 5, [&] { log += "replaced"; });
    node->scheduleOnce("key", 0, [&] {
        node->scheduleOnce("key", 0, [&] {
            node->removeFromParent();
            // The function is still running when its node goes, so it must stay alive until it
            // returns.
            log += "second";
        });
        log += "first ";
    });
    step();
    EXPECT_EQ(log, "first ");
    step(200);
    EXPECT_EQ(log, "first second");
}

TEST_F(TimerTest, StepsFollowTheClockExceptWhileStoppedOrPaused) {
    base::ManualClock clock;
    float total = 0;
    scheduler().schedule("sum", 0, [&](float seconds) { total += seconds; });
    const auto stepAfter = [&](std::chrono::seconds time) {
        clock.Advance(time);
        director().step();
    };
    stepAfter(9s);
    stepAfter(1s);
    director().stopAnimation();
    stepAfter(100s);
    director().startAnimation();
    stepAfter(100s);
    scheduler().setPaused("sum", true);
    stepAfter(100s);
    scheduler().setPaused("sum", false);
    stepAfter(2s);
    // Only the second step's 1 and the last one's 2 count: the first has nothing to measure from,
    // and the time while stopped, across the restart or while paused is dropped.
    EXPECT_EQ(total, 3);
}

TEST_F(TimerTest, PostedFunctionsRunInOrderInTheNextStep) {
    std::string log;
    std::thread([&] {
        scheduler().post([&] {
            log += 'a';
            // Posted while the queue runs, so it waits for the step after.
            scheduler().post([&] { log += 'c'; });
        });
        scheduler().post([&] { log += 'b'; });
    }).join();
    step();
    EXPECT_EQ(log, "ab");
    step();
    EXPECT_EQ(log, "abc");
}

TEST_F(EventTest, ListenersMayBeRemovedMidDispatchAndEndWithTheirNode) {
    int sum = 0;
    const auto addPayload = [&](const std::any& payload) { sum += std::any_cast<int>(payload); };
    ListenerId second = 0;
    const ListenerId first = events().addListener("event", [&](const std::any&) {
        events().removeListener(first);
        events().removeListener(second);
        sum += 100;
    });
    second = events().addListener("event", addPayload);
    Node* node = add(Node::create());
    node->addEventListener("event", addPayload);

    events().dispatch("event", 1);
    events().dispatch("other", 2);
    node->removeFromParent();
    events().dispatch("event", 4);
    step();
    events().dispatch("event", 8);
    // 100 from the first listener and 1 from the node's. The second was removed before its turn,
    // and 4 and 8 come after the node's removal.
    EXPECT_EQ(sum, 101);
}

}  // namespace
}  // namespace engine
