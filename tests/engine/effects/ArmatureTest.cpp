/*
 * Plays a short arm swing built from JSON text and checks where the hand is, which pixels are lit
 * and which events are heard. SetUp() leaves the atlas and its picture on disk; build() adds the
 * skeleton, loads both through a factory and places the display at (100, 50), the origin for the
 * pixel checks. Thirty calls of step() make a second, so one step is one frame of the swing. The
 * easing test at the end needs no files or drawing.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/Renderer.h"
#include "engine/View.h"
#include "engine/effects/ArmatureFactory.h"

namespace engine {
namespace {

using enum ArmatureEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// An arm 30 long that swings a quarter turn clockwise in 10 frames. Its hand turns from red to a trimmed green.
constexpr std::string_view kSkeleton = R"({"frameRate": 30, "armature": [{
    "name": "arm",
    "bone": [{"name": "root"}, {"name": "hand", "parent": "root", "transform": {"x": 30}}],
    "slot": [{"name": "glove", "parent": "hand"}],
    "skin": [{"slot": [{"name": "glove", "display": [{"name": "red"}, {"name": "other", "path": "green"}]}]}],
    "animation": [{"name": "swing", "duration": 10, "playTimes": 0,
        "bone": [{"name": "root", "rotateFrame": [{"duration": 10, "tweenEasing": 0}, {"duration": 0, "rotate": 90}]}],
        "slot": [{"name": "glove", "displayFrame": [{"duration": 10}, {"duration": 0, "value": 1}]}]}]}]})";

// Green is stored as 10 by 10 but stands for a picture of 20 by 20. A frameX of -10 leaves ten
// empty columns at its left and a frameY of 0 keeps it at the top, so a lost trim or a wrong turn
// moves its pixels.
constexpr std::string_view kAtlas = R"({"imagePath": "tex.png", "SubTexture": [
    {"name": "red", "x": 0, "y": 0, "width": 10, "height": 10},
    {"name": "green", "x": 10, "y": 0, "width": 10, "height": 10,
     "frameX": -10, "frameY": 0, "frameWidth": 20, "frameHeight": 20}]})";

class Armature : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Image sheet(20, 10, color::kRed);
        for (int index = 0; index < 100; ++index) sheet.setPixel(10 + index % 10, index / 10, color::kGreen);
        writeFile("anim/tex.json", kAtlas);
        writePicture("anim/tex.png", sheet);
    }

    // Gives null, with nothing added to the scene, if the display can't be built. Neither load is
    // checked here, so damage in a file shows only through buildDisplay().
    ArmatureDisplay* build(std::string_view skeleton = kSkeleton) {
        writeFile("anim/ske.json", skeleton);
        ArmatureFactory factory;
        factory.loadSkeleton("anim/ske.json");
        factory.loadAtlas("anim/tex.json");
        auto* display = factory.buildDisplay("arm");
        if (!display) return nullptr;
        for (const auto event : {kStart, kLoopComplete, kComplete}) {
            display->addListener(event, [this](ArmatureEvent heard) { m_events.push_back(heard); });
        }
        return add(display, {100, 50});
    }

    std::vector<ArmatureEvent> m_events;
};

TEST_F(Armature, MovesItsPicturesWithTheBonesAndKeepsTheLastPose) {
    auto* display = build();
    EXPECT_EQ(pixel(director().capture(), 130, 50), Color4(color::kRed));
    display->play("swing", 1);
    step(5);
    // Five of the ten frames turn the arm 45 degrees, and 30 * cos(45) is 21.21. The y is negative
    // because it grows upwards and the swing is clockwise.
    EXPECT_LT(display->getBonePosition("hand")->distance({21.21, -21.21}), 0.05);
    // Twenty-five steps outlast the single pass, so the hand must have stayed at (100, 20), with
    // the picture that the last display frame swapped in.
    step(20);
    // The green pixels are the picture's top right quarter, which the turn has brought to the bottom right.
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 105, 15), Color4(color::kGreen));
    EXPECT_EQ(pixel(frame, 105, 25), Color4(color::kBlack));
    EXPECT_EQ(pixel(frame, 95, 15), Color4(color::kBlack));

    display->dispose();
    EXPECT_EQ(pixel(director().capture(), 105, 15), Color4(color::kBlack));
}

TEST_F(Armature, OneMadeAtFewerFramesASecondThanTheLoopIsDrawnAgainOnlyWhenItsOwnFrameChanges) {
    std::string tenFramesASecond(kSkeleton);
    // The first "30" in the text is the frame rate. The hand's x of 30 comes later and must stay,
    // as the last check relies on it.
    tenFramesASecond.replace(tenFramesASecond.find("30"), 2, "10");
    auto* display = build(tenFramesASecond);
    display->play("swing", 1);
    Renderer& renderer = *view().getRenderer();
    director().draw();
    renderer.takeNewFrame();
    std::vector<bool> drawn;
    for (int frame = 0; frame < 7; ++frame) {
        step();
        director().draw();
        drawn.push_back(renderer.takeNewFrame());
    }
    EXPECT_THAT(drawn, ElementsAre(false, false, true, false, false, true, false));
    // Its frames are a tenth of a second apart: two have passed, of the ten that turn the arm a quarter turn.
    EXPECT_LT(display->getBonePosition("hand")->distance({30 * 0.951F, -30 * 0.309F}), 0.05);
}

TEST_F(Armature, CountsItsPasses) {
    auto* display = build();
    EXPECT_FALSE(display->play("absent"));
    display->play("swing", 2);
    // One step short of the twenty that two passes take. The final pass then sends kLoopComplete
    // as well as kComplete.
    step(19);
    EXPECT_THAT(std::exchange(m_events, {}), ElementsAre(kStart, kLoopComplete));
    step(30);
    EXPECT_THAT(std::exchange(m_events, {}), ElementsAre(kLoopComplete, kComplete));

    display->play("swing");
    step(100);
    EXPECT_EQ(std::ranges::count(m_events, kLoopComplete), 10) << "its own count is for ever";
}

TEST_F(Armature, AListenerMayReplayOrRemoveIt) {
    auto* display = build();
    int passes = 0;
    // Both branches act on the display while it is still sending the event. Replaying or disposing
    // of it here also drops the kComplete that would end a single pass, so the list holds none.
    display->addListener(kLoopComplete, [&](ArmatureEvent) {
        if (++passes == 1) {
            display->play("swing", 1);
        } else {
            display->dispose();
            display->removeFromParent();
        }
    });
    display->play("swing", 1);
    step(40);
    EXPECT_THAT(m_events, ElementsAre(kStart, kLoopComplete, kStart, kLoopComplete));
    EXPECT_THAT(scene()->getChildren(), IsEmpty());
}

TEST_F(Armature, DamagedFilesGiveNullAndAMiss) {
    // Changes the first match only: one case makes the hand its own parent, the next gives the
    // glove's slot a number for a parent. Text that kSkeleton lacks makes replace() throw
    // std::out_of_range, so no case can slip through undamaged.
    const auto with = [](std::string_view from, std::string_view to) {
        return std::string(kSkeleton).replace(kSkeleton.find(from), from.size(), to);
    };
    for (const std::string& damaged :
         {std::string(kSkeleton.substr(0, 100)), std::string("[]"), std::string(R"({"armature": [7]})"),
          with(R"("parent": "root")", R"("parent": "hand")"), with(R"("parent": "hand")", R"("parent": 3)"),
          with(R"("path": "green")", R"("path": "absent")")}) {
        EXPECT_EQ(build(damaged), nullptr) << damaged;
        EXPECT_FALSE(takeMisses().empty());
    }
}

TEST(SkeletonEasing, FollowsItsKind) {
    using skeleton::Easing;
    using enum Easing::Kind;
    // For a time t of 0.25, the quadratic values are t for 0, t * t for -1, 1 - 0.75 * 0.75 for 1
    // and (1 - cos(pi * t)) / 2 for 2. The curve is a cubic Bezier whose x must first be solved
    // for t: its parameter is about 0.225, where y is 0.129.
    const std::pair<Easing, float> atOneQuarter[] = {{{kHold}, 0},
                                                     {{kQuadratic, 0}, 0.25F},
                                                     {{kQuadratic, -1}, 0.0625F},
                                                     {{kQuadratic, 1}, 0.4375F},
                                                     {{kQuadratic, 2}, 0.1464F},
                                                     {{kCurve, 0, {0.42F, 0, 0.58F, 1}}, 0.1292F}};
    for (const auto& [easing, share] : atOneQuarter) EXPECT_NEAR(easing.apply(0.25F), share, 0.001);
}

}  // namespace
}  // namespace engine
