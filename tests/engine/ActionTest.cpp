/*
 * Steps actions by hand and checks what they leave on a node or in a log. Time passes only through
 * step(), in frames of 1/30 second, or director().step(), in seconds, so expected values can be
 * worked out on paper. The fixture's sprite is already in the running scene, so its actions
 * advance with the next step.
 */
#include "engine/Actions.h"
#include "engine/EngineTest.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        // The base has to start a scene first, because add() puts the sprite under the running
        // one.
        EngineTest::SetUp();
        m_node = add(solidSprite(10, 10, color::kRed));
    }

    Sprite* m_node = nullptr;
};

TEST_F(ActionTest, WaitsUntilItsNodeEntersTheScene) {
    const Ref<Node> node = Node::create();
    node->runAction(moveTo(1, {30, 0}));
    step(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene()->addChild(node);
    step(10);
    EXPECT_NEAR(node->getPositionX(), 10, 0.001);

    // Passing false keeps the move, which stands still off the scene: 10 frames before and 20
    // after make up its full second.
    node->removeFromParent(false);
    step(10);
    scene()->addChild(node);
    step(20);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ChainsCarryLeftoverTime) {
    int rounds = 0;
    // One round lasts 0.02 + 3 * 0.01 = 0.05 seconds, so 100 seconds hold 2000 rounds of 3 points.
    // Time lost at any hand-over would lower both totals.
    m_node->runAction(forever(sequence(delay(0.02F), repeat(moveBy(0.01F, {1, 0}), 3), [&] { ++rounds; })));
    step(3000);
    EXPECT_EQ(rounds, 2000);
    EXPECT_NEAR(m_node->getPositionX(), 6000, 0.1);
}

TEST_F(ActionTest, OneLongStepLeavesEveryEndValue) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    m_node->setRotation(350);
    // The null member and the empty callback must not break the chain. Each member starts from its
    // predecessor's end: scale (2, 3) doubles to (4, 6), and orbit goes from 270 by 90 to 360.
    m_node->runAction(sequence(count, place({5, 5}), static_cast<Action*>(nullptr), call({}),
                               spawn(count, scaleTo(1, 2, 3), fadeOut(0.5F), tintTo(2, color::kBlue), blink(1, 3)),
                               easeBackOut(moveBy(1, {10, 0})), scaleBy(1, 2), rotateTo(1, 10), orbit(1, 270, 90),
                               count));
    director().step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(m_node->getPosition(), Vec2(15, 5));
    EXPECT_EQ(Vec2(m_node->getScaleX(), m_node->getScaleY()), Vec2(4, 6));
    EXPECT_EQ(Color4(m_node->getColor(), m_node->getOpacity()), Color4(color::kBlue, 0));
    EXPECT_EQ(m_node->getRotation(), 10);
    EXPECT_EQ(m_node->getOrbitAngle(), 360);
    EXPECT_TRUE(m_node->isVisible());
}

TEST_F(ActionTest, EasingsFollowTheirCurves) {
    struct Case {
        Action* (*easing)(Action*);
        float atQuarter;
    };
    for (const auto& [easing, atQuarter] : {Case{easeSineIn, 7.61F},
                                            {easeSineOut, 38.27F},
                                            {easeSineInOut, 14.64F},
                                            {easeBackIn, -6.41F},
                                            {easeBackOut, 81.74F},
                                            {easeExponentialIn, 0.55F},
                                            {easeExponentialOut, 82.32F}}) {
        m_node->setPositionX(0);
        // The spawn lasts as long as its longest member, one second, so sine in has covered 1 -
        // cos(pi / 8) = 0.0761 of the way at a quarter.
        m_node->runAction(easing(spawn(moveTo(1, {100, 0}), delay(0.5F))));
        director().step(0.25F);
        EXPECT_NEAR(m_node->getPositionX(), atQuarter, 0.01);
        director().step(0.75F);
        EXPECT_EQ(m_node->getPositionX(), 100);
    }
}

TEST_F(ActionTest, TheLaterOfTwoMovesWinsEvenWhenItEndsFirst) {
    m_node->runAction(moveTo(2, {100, 0}));
    m_node->runAction(moveTo(0.5F, {0, 50}));
    step(90);
    EXPECT_EQ(m_node->getPosition(), Vec2(0, 50));
}

TEST_F(ActionTest, ACallbackMayRemoveAnAncestorWhichEndsTheChain) {
    Node* child = add(Node::create(), {}, m_node);
    std::string log;
    child->runAction(sequence(
        [&] {
            m_node->removeFromParent();
            // Reading the tag needs the child to outlive its removal until this callback returns.
            log += "ran on at " + std::to_string(child->getTag());
        },
        [&] { log += " and too far"; }));
    child->runAction(call([&] { log += " with its neighbour"; }));
    step(2);
    EXPECT_EQ(log, "ran on at -1");
}

TEST_F(ActionTest, StoppingReachesTheRunningMemberOnce) {
    struct Counting : Action {
        Counting() : Action(1) {}
        void update(float) override {}
        void stop() override {
            ++stops;
            Action::stop();
        }
        int stops = 0;
    };
    const Ref<Counting> running = make<Counting>();
    const Ref<Counting> waiting = make<Counting>();
    m_node->runAction(sequence(easeSineIn(running), waiting.get()))->setTag(7);
    step();
    m_node->stopActionByTag(7);
    // Finds nothing left to stop, so the count stays at 1.
    m_node->stopAllActions();
    EXPECT_EQ(running->stops, 1);
    EXPECT_EQ(waiting->stops, 0);
}

TEST_F(ActionTest, AnActionMayRestartItselfAndEndlessInstantsTakeTurns) {
    int restarts = 0;
    int turns = 0;
    Action* action = nullptr;
    action = m_node->runAction(after(0.1F, [&] {
        if (++restarts < 3) m_node->runAction(action);
    }));
    // An endless instant runs once a step: the delay ends in frame 15, and frames 15 to 30 make 16
    // turns.
    m_node->runAction(after(0.5F, forever(call([&] { ++turns; }))));
    step(30);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(turns, 16);
}

TEST_F(ActionTest, AFrameAnimationShowsEachFrameThenRestores) {
    Texture* sheet = m_node->getTexture();
    m_node->runAction(animate({{sheet, {0, 0, 1, 1}}, {sheet, {0, 0, 2, 2}}}, 0.1F, true));
    for (const int width : {1, 2, 10}) {
        // Time reaches 0.07, 0.14 and 0.21 seconds: first frame, second frame, then past both,
        // where the sprite's own width of 10 returns.
        director().step(0.07F);
        EXPECT_EQ(m_node->getContentSize().width, width);
    }
}

}  // namespace
}  // namespace engine
