/*
 * Exercises the helpers for moving sprites, sweeping a circular progress, listing pictures and
 * trimming vectors, and the global per-frame schedule. Movement is checked by letting time pass,
 * while the sweep is driven by hand with fractions of its length. Search paths and the schedule
 * are shared by the whole program, so these tests put them back or stop them.
 */
#include "foundation/SpriteHelpers.h"

#include "engine/ProgressTimer.h"
#include "foundation/CirProgressFromTo.h"
#include "foundation/FoundationTest.h"
#include "foundation/GlobalSchedule.h"

using namespace engine;
using testing::ElementsAre;

using SpriteHelpers = FoundationTest;

TEST_F(SpriteHelpers, OutBringsANodeInAndInSendsItAway) {
    Node* node = add(Node::create(), {640, 360});
    // Jumps by the offset to 360 - 720 = -360, then travels back to where it stood within 0.3
    // seconds.
    MoveSpriteOut(node, 0, -720, 0, 0.3F);
    EXPECT_EQ(node->getPosition(), Vec2(640, -360));
    Wait(0.35F);
    EXPECT_EQ(node->getPosition(), Vec2(640, 360));

    bool done = false;
    MoveSpriteInLine(node, 0, 500, 0, 10);
    // Replaces the ten-second move just begun: during its own delay of 0.2 seconds the node stands
    // still.
    MoveSpriteIn(node, 100, 0, 0.2F, 0.3F, [&] { done = true; });
    Wait(0.15F);
    EXPECT_EQ(node->getPosition(), Vec2(640, 360));
    Wait(0.4F);
    EXPECT_EQ(node->getPosition(), Vec2(740, 360));
    EXPECT_TRUE(done);
}

TEST_F(SpriteHelpers, CircularProgressReportsItsTip) {
    auto* timer = add(ProgressTimer::create(solidSprite(100, 100, color::kRed)));
    // Reversing 100 to 0 gives a sweep from 0 to 100.
    auto* sweep = CirProgressFromTo::create(1, 100, 0)->reverse();
    Vec2 tip;
    sweep->setCallBack([&](Node*, float, float, Vec2 point) { tip = point; });
    sweep->startWithTarget(timer);
    sweep->update(0.25F);
    EXPECT_EQ(timer->getPercentage(), 25);
    // A quarter turn clockwise from the top ends at the middle of the right edge.
    EXPECT_LT(tip.distance({100, 50}), 0.1F);
    sweep->update(1);
    EXPECT_LT(tip.distance({50, 100}), 0.2F);
}

TEST_F(SpriteHelpers, ListsThePicturesBesideTheRoomsOwn) {
    for (const char* file :
         {"RoomSceneImg/bg.png", "Heads/a.png", "Heads/b.JPG", "Heads/notes.txt", "Heads/sub/c.png"}) {
        writeFile("UI/Small/" + std::string(file), "x");
    }
    FileUtils::getInstance()->setSearchPaths({"Elsewhere", "UI/Small"});
    // Endings match in either case; other file types and subfolders are left out.
    EXPECT_THAT(GetAllFiles("Heads"),
                ElementsAre(testing::EndsWith("UI/Small/Heads/a.png"), testing::EndsWith("b.JPG")));
    EXPECT_THAT(dfsFolder("assets/UI/Small/RoomSceneImg"), ElementsAre("assets/UI/Small/RoomSceneImg/bg.png"));
    // Later tests share this `FileUtils`.
    FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(SpriteHelpers, DeleteVectorTakesTheFirstMatches) {
    std::vector<std::uint8_t> bytes{5, 1, 5, 5};
    // Takes the first two fives, leaving 1 and 5; the absent 7 changes nothing.
    DeleteVector(bytes, 5, 2);
    DeleteVector(bytes, 7, 2);
    EXPECT_THAT(bytes, ElementsAre(1, 5));
}

using Schedule = FoundationTest;

TEST_F(Schedule, TicksEachFrameUntilPausedOrStopped) {
    // Static, so that the callback can count without capturing.
    static int ticks = 0;
    const auto ticksInThreeFrames = [] {
        ticks = 0;
        step(3);
        return ticks;
    };
    GlobalSchedule::start(0, 0);
    // A second start must not double the ticks.
    GlobalSchedule::start(0, 0);
    // A frame without a callback must pass quietly.
    step();
    GlobalSchedule::setCallBack([](float) { ++ticks; });
    EXPECT_EQ(ticksInThreeFrames(), 3);
    GlobalSchedule::pause();
    EXPECT_EQ(ticksInThreeFrames(), 0);
    GlobalSchedule::resume();
    EXPECT_EQ(ticksInThreeFrames(), 3);
    GlobalSchedule::stop();
    EXPECT_EQ(ticksInThreeFrames(), 0);
}
