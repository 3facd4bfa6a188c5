#include "engine/FramePlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::plan {
namespace {

using ::testing::UnorderedElementsAreArray;
using Kind = Plan::Kind;

constexpr Rect kWindow{0, 0, 100, 100};

Piece piece(std::uint64_t fingerprint, Box pixels) {
    return {.fingerprint = fingerprint, .pixels = pixels, .reach = pixels};
}

Frame frame(std::vector<Piece> pieces, Rect viewport = kWindow) {
    return {.viewport = viewport, .world = viewport.size, .pieces = std::move(pieces)};
}

/// Plans each frame as the renderer does, draws it as planned, and shows it.
class FramePlanTest : public ::testing::Test {
protected:
    Plan show(Frame drawn, int age = 1, bool copyHoldsIt = true) {
        Plan planned = planner.hasLastFrame() ? planner.plan(drawn, age, copyHoldsIt) : planner.whole(age);
        if (planned.kind == Kind::kParts) planner.drawnByParts();
        if (planned.kind == Kind::kWhole) {
            if (!planned.intoStill.empty()) planner.stillTaken(drawn, planned.intoStill, stillCanBeTaken);
            planner.drawnWhole(drawn, planned);
        }
        if (planned.kind != Kind::kNothing) planner.shown();
        return planned;
    }

    Planner planner;
    bool stillCanBeTaken = true;
};

const Piece kBackground = piece(1, {0, 0, 100, 100});
const Piece kCard = piece(2, {10, 10, 20, 20});

TEST_F(FramePlanTest, AFrameDrawsOnlyThePixelsWhereItsPiecesDifferFromTheLastOne) {
    struct Case {
        std::string what;
        Frame next;
        Kind kind;
        std::vector<Box> damage;
    };
    Piece part = piece(3, {50, 50, 90, 60});
    part.parts = {{31, {50, 50, 60, 60}}, {32, {70, 50, 80, 60}}, {33, {80, 50, 90, 60}}};
    Piece onePartChanged = part;
    onePartChanged.fingerprint = 4;
    onePartChanged.parts[1].fingerprint = 42;
    const Piece clip{.fingerprint = 5, .pixels = {0, 0, 30, 30}, .drawsNothing = true};
    Piece otherClip = clip;
    otherClip.fingerprint = 6;
    const std::vector<Case> cases{
        {"the same pieces", frame({kBackground, kCard, part, clip}), Kind::kNothing, {}},
        {"a card moved onto its old place",
         frame({kBackground, piece(2, {15, 10, 25, 20}), part, clip}),
         Kind::kParts,
         {{10, 10, 25, 20}}},
        {"a card moved away",
         frame({kBackground, piece(2, {60, 10, 70, 20}), part, clip}),
         Kind::kParts,
         {{10, 10, 20, 20}, {60, 10, 70, 20}}},
        {"a card that came",
         frame({kBackground, kCard, piece(7, {30, 70, 40, 80}), part, clip}),
         Kind::kParts,
         {{30, 70, 40, 80}}},
        {"a card that went", frame({kBackground, part, clip}), Kind::kParts, {{10, 10, 20, 20}}},
        {"one quad of several", frame({kBackground, kCard, onePartChanged, clip}), Kind::kParts, {{70, 50, 80, 60}}},
        {"a clip changed", frame({kBackground, kCard, part, otherClip}), Kind::kParts, {{0, 0, 30, 30}}},
        {"more than half the window", frame({piece(8, {0, 0, 100, 100}), kCard, part, clip}), Kind::kWhole, {}},
        {"a larger window", frame({kBackground, kCard, part, clip}, {0, 0, 200, 100}), Kind::kWhole, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        planner = {};
        show(frame({kBackground, kCard, part, clip}));
        const Plan planned = show(each.next);
        EXPECT_EQ(planned.kind, each.kind);
        EXPECT_THAT(planned.damage, UnorderedElementsAreArray(each.damage));
        if (planned.kind == Kind::kParts) {
            EXPECT_FALSE(planned.fromCopy);
        }
    }
}

TEST_F(FramePlanTest, AFrameWhoseDrawingCannotBeToldIsDrawnWholeAndSoIsTheNext) {
    show(frame({kBackground, kCard}));
    Frame spoilt = frame({kBackground, kCard});
    spoilt.spoilt = true;
    EXPECT_EQ(show(spoilt).kind, Kind::kWhole);
    EXPECT_EQ(show(frame({kBackground, kCard})).kind, Kind::kWhole);
    EXPECT_EQ(show(frame({kBackground, kCard})).kind, Kind::kNothing);
}

TEST_F(FramePlanTest, AnOlderBackBufferGetsWhatChangedSinceItWasShown) {
    show(frame({kBackground, kCard}));
    show(frame({kBackground, piece(2, {60, 60, 70, 70})}));
    // Shown two frames ago, the buffer still has the card where it first was.
    Plan planned = show(frame({kBackground, piece(2, {80, 80, 90, 90})}), 2);
    EXPECT_EQ(planned.kind, Kind::kParts);
    EXPECT_THAT(planned.damage,
                UnorderedElementsAreArray(std::vector<Box>{{10, 10, 20, 20}, {60, 60, 70, 70}, {80, 80, 90, 90}}));
    // Older than all that is known of the frames shown before it.
    EXPECT_EQ(show(frame({kBackground, kCard}), 5).kind, Kind::kWhole);
    // Where the age is not known, the parts are drawn over the copy of the last frame, while it holds that.
    planned = show(frame({kBackground, piece(2, {60, 60, 70, 70})}), 0);
    EXPECT_EQ(planned.kind, Kind::kParts);
    EXPECT_TRUE(planned.fromCopy);
    EXPECT_THAT(planned.damage, UnorderedElementsAreArray(std::vector<Box>{{10, 10, 20, 20}, {60, 60, 70, 70}}));
    planned = show(frame({kBackground, kCard}), 0, false);
    EXPECT_EQ(planned.kind, Kind::kWhole);
    EXPECT_TRUE(planned.keepsCopy);
}

TEST_F(FramePlanTest, FramesDrawnBeforeOneIsShownAddUpToWhatTheSwapNames) {
    show(frame({kBackground, kCard}));
    for (const Box& card : {Box{40, 40, 50, 50}, Box{80, 10, 90, 20}}) {
        const Plan planned = planner.plan(frame({kBackground, piece(2, card)}), 1, true);
        ASSERT_EQ(planned.kind, Kind::kParts);
        planner.drawnByParts();
    }
    EXPECT_THAT(planner.changedSinceShown().value_or(std::vector<Box>()),
                UnorderedElementsAreArray(std::vector<Box>{{10, 10, 20, 20}, {40, 40, 50, 50}, {80, 10, 90, 20}}));
    planner.shown();
    // Once a frame was drawn without a plan, what changed is not known until one is shown.
    planner.drawnUnplanned();
    EXPECT_FALSE(planner.changedSinceShown());
    show(frame({kBackground, kCard}));
    EXPECT_EQ(planner.plan(frame({kBackground, piece(2, {40, 40, 50, 50})}), 1, true).kind, Kind::kParts);
    planner.drawnByParts();
    EXPECT_TRUE(planner.changedSinceShown());
}

/// The background and a panel stay; a figure on the panel changes in every frame.
Frame figureOnPanel(std::uint64_t pose, std::uint64_t panel = 2) {
    return frame({kBackground, piece(panel, {0, 0, 60, 80}), piece(100 + pose, {20, 20, 60, 60})});
}

TEST_F(FramePlanTest, WhatStaysUnderAMovingFigureIsTakenIntoTheStillPictureOnceAndThenGivenByIt) {
    std::uint64_t pose = 0;
    show(figureOnPanel(pose));
    Plan planned;
    for (int frames = 1; frames < kStillAfterFrames; ++frames) {
        planned = show(figureOnPanel(++pose));
        ASSERT_EQ(planned.kind, Kind::kParts);
        EXPECT_TRUE(planned.fromStill.empty());
    }
    planned = show(figureOnPanel(++pose));
    EXPECT_EQ(planned.kind, Kind::kWhole);
    EXPECT_EQ(planned.intoStill, std::vector<bool>({true, true, false}));
    for (int frames = 0; frames < 3; ++frames) {
        planned = show(figureOnPanel(++pose));
        EXPECT_EQ(planned.kind, Kind::kParts);
        EXPECT_THAT(planned.damage, UnorderedElementsAreArray(std::vector<Box>{{20, 20, 60, 60}}));
        EXPECT_EQ(planned.fromStill, std::vector<bool>({true, true, false}));
    }
    // The panel changes: the picture no longer shows what the frame has there, and it is not drawn again so soon.
    for (int frames = 0; frames < 2 * kStillAfterFrames; ++frames) {
        planned = show(figureOnPanel(++pose, 3));
        EXPECT_TRUE(planned.fromStill.empty());
        EXPECT_TRUE(planned.intoStill.empty());
    }
}

TEST_F(FramePlanTest, APieceThatHasSettledSinceTheStillPictureWasTakenJoinsItWhenThatPays) {
    // A panel under the figure changes once, just before the picture is first taken without it; once it has stayed
    // long enough it is taken in, and from then on only the figure is drawn over the picture.
    const Piece rug = piece(2, {0, 0, 100, 100});
    const auto shown = [&](int step) {
        const Piece panel = piece(step < 3 ? 3 : 4, {0, 0, 60, 80});
        return frame({kBackground, rug, panel, piece(100 + static_cast<std::uint64_t>(step), {20, 20, 60, 60})});
    };
    show(shown(0));
    std::vector<std::vector<bool>> taken;
    Plan planned;
    for (int step = 1; step < 8 * kStillAfterFrames; ++step) {
        planned = show(shown(step));
        if (!planned.intoStill.empty()) taken.push_back(planned.intoStill);
    }
    EXPECT_EQ(taken, (std::vector<std::vector<bool>>{{true, true, false, false}, {true, true, true, false}}));
    EXPECT_EQ(planned.kind, Kind::kParts);
    EXPECT_EQ(planned.fromStill, std::vector<bool>({true, true, true, false}));
}

TEST_F(FramePlanTest, AStillPictureThatCouldNotBeTakenIsNeverUsed) {
    stillCanBeTaken = false;
    std::uint64_t pose = 0;
    show(figureOnPanel(pose));
    int drawn = 0;
    for (int frames = 0; frames < 4 * kStillAfterFrames; ++frames) {
        const Plan planned = show(figureOnPanel(++pose));
        EXPECT_TRUE(planned.fromStill.empty());
        if (!planned.intoStill.empty()) ++drawn;
    }
    // It is tried again now and then, yet never in every frame.
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 4);
}

TEST_F(FramePlanTest, APieceOverWhereverAFigureHasMovedStaysOutOfTheStillPicture) {
    // The figure walks to and fro over a panel, and once passed under a badge: where it is now, the badge could go
    // into the picture under it, which the figure would spoil as soon as it came by again.
    const Piece panel = piece(2, {30, 10, 100, 60});
    const Piece badge = piece(3, {96, 40, 100, 48});
    const auto walk = [&](int step) {
        const int x = step % 10 < 5 ? 40 + 8 * (step % 5) : 72 - 8 * (step % 5);
        return frame({kBackground, panel, piece(100 + static_cast<std::uint64_t>(step), {x, 20, x + 30, 50}), badge});
    };
    show(walk(0));
    int drawn = 0;
    for (int step = 1; step < 4 * kStillAfterFrames; ++step) {
        const Plan planned = show(walk(step));
        if (!planned.intoStill.empty()) {
            ++drawn;
            EXPECT_EQ(planned.intoStill, std::vector<bool>({true, true, false, false}));
        }
        if (!planned.fromStill.empty()) {
            EXPECT_EQ(planned.fromStill, std::vector<bool>({true, true, false, false}));
        }
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(FramePlanTest, APieceThatChangesNoPixelNeitherJoinsNorSpoilsTheStillPicture) {
    // A picture that is clear wherever it is drawn stays the same while the still picture is taken, then changes.
    const auto shown = [](std::uint64_t pose, std::uint64_t clear) {
        return frame({kBackground, piece(clear, {}), piece(2, {0, 0, 60, 80}), piece(100 + pose, {20, 20, 60, 60})});
    };
    std::uint64_t pose = 0;
    show(shown(pose, 5));
    Plan planned;
    for (int frames = 0; frames < kStillAfterFrames; ++frames) planned = show(shown(++pose, 5));
    EXPECT_EQ(planned.intoStill, std::vector<bool>({true, false, true, false}));
    for (std::uint64_t clear = 6; clear < 9; ++clear) {
        planned = show(shown(++pose, clear));
        EXPECT_EQ(planned.kind, Kind::kParts);
        EXPECT_EQ(planned.fromStill, std::vector<bool>({true, false, true, false}));
    }
}

TEST(FewSeparateBoxesTest, BoxesAreJoinedWhereTheyMeetOrAreTooManyAndGiveUpPastHalfTheFrame) {
    const Box window{0, 0, 100, 100};
    EXPECT_THAT(fewSeparateBoxes(std::vector<Box>{{0, 0, 10, 10}, {5, 5, 15, 15}, {50, 50, 60, 60}}, window).value(),
                UnorderedElementsAreArray(std::vector<Box>{{0, 0, 15, 15}, {50, 50, 60, 60}}));
    EXPECT_THAT(
        fewSeparateBoxes(std::vector<Box>{{-10, -10, 5, 5}, {95, 95, 120, 120}, {200, 0, 210, 10}}, window).value(),
        UnorderedElementsAreArray(std::vector<Box>{{0, 0, 5, 5}, {95, 95, 100, 100}}));
    std::vector<Box> many;
    for (int i = 0; i < 20; ++i) many.push_back({i * 5, 0, i * 5 + 2, 2});
    const std::optional<std::vector<Box>> few = fewSeparateBoxes(many, window);
    ASSERT_TRUE(few);
    EXPECT_LE(few->size(), 12U);
    for (const Box& box : many) {
        EXPECT_TRUE(std::ranges::any_of(*few, [&](const Box& kept) { return kept.intersection(box) == box; }));
    }
    EXPECT_FALSE(fewSeparateBoxes(std::vector<Box>{{0, 0, 100, 30}, {0, 40, 100, 70}}, window));
}

}  // namespace
}  // namespace engine::plan
