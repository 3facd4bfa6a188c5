/*
 * Runs a fall and a shake on a bare node, frame by frame, and checks where the node stands on the
 * way and at the end.
 */
#include "foundation/FoundationTest.h"
#include "widgets/FreeFallBy.h"
#include "widgets/Shake.h"

using namespace engine;

using WidgetActions = FoundationTest;

TEST_F(WidgetActions, AFallSpeedsUpAndStopsExactlyAtItsDepth) {
    Node* node = add(Node::create(), {10, 500});
    auto* fall = FreeFallBy::create({50, -300});
    EXPECT_NEAR(fall->getDuration(), 0.447, 0.001);
    node->runAction(fall);
    // The first six steps cover less than 50 of the 300, the next six the rest, down to 500 - 300
    // = 200. The x of 50 moves nothing.
    step(6);
    EXPECT_GT(node->getPositionY(), 450);
    EXPECT_FALSE(fall->isDone());
    step(6);
    EXPECT_EQ(node->getPosition(), Vec2(10, 200));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    node->runAction(FreeFallBy::create({0, -300})->reverse());
    step(2);
    EXPECT_EQ(node->getPosition(), Vec2(10, 500));
}

TEST_F(WidgetActions, AShakeStaysWithinItsStrengthAndPutsTheNodeBack) {
    Node* node = add(Node::create(), {100, 100});
    node->runAction(Shake::createWithStrength(1, 10, 0));
    float farthest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        step();
        farthest = std::max(farthest, std::abs(node->getPositionX() - 100));
        EXPECT_EQ(node->getPositionY(), 100);
    }
    EXPECT_GT(farthest, 0);
    // A strength of 10 is the whole width of the shake, so 5 to either side.
    EXPECT_LE(farthest, 5);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}
