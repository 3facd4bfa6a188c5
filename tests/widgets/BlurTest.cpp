/*
 * Checks the blur against a slow reference, then the capture that hands a board a small blurred
 * copy of the screen. The fixture's requests only note how they were answered, so that a test can
 * compare the order and number of answers after drawing. Answers come with a draw, not with a
 * step.
 */
#include <random>

#include "foundation/FoundationTest.h"
#include "widgets/ScreenCapture.h"
#include "widgets/StackBlur.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// One pass of the blur, straight from its definition.
Bytes WeightedMeans(const Bytes& pixels, int width, int height, int radius, int dx, int dy) {
    Bytes result(pixels.size());
    for (int i = 0; i < width * height * 4; ++i) {
        int sum = 0;
        // The weights rise from 1 at the rim to radius + 1 in the middle and add up to (radius +
        // 1) squared: for radius 2, 1 + 2 + 3 + 2 + 1 = 9. Past an edge, the edge pixel counts
        // again. Radius 0 gives the picture back unchanged.
        for (int k = -radius; k <= radius; ++k) {
            const int x = std::clamp(i / 4 % width + k * dx, 0, width - 1);
            const int y = std::clamp(i / 4 / width + k * dy, 0, height - 1);
            sum += pixels[(y * width + x) * 4 + i % 4] * (radius + 1 - std::abs(k));
        }
        result[i] = static_cast<std::uint8_t>(sum / ((radius + 1) * (radius + 1)));
    }
    return result;
}

}  // namespace

TEST(StackBlur, MatchesItsDefinition) {
    const struct {
        int width, height, radius, cores;
    } cases[] = {{23, 17, 5, 1}, {23, 17, 2, 3}, {1, 1, 5, 1}, {3, 40, 254, 2}, {9, 9, 1, 1}, {9, 9, 255, 1}};
    std::mt19937 random(1);
    for (const auto& [width, height, radius, cores] : cases) {
        Bytes pixels(width * height * 4);
        for (auto& byte : pixels) byte = static_cast<std::uint8_t>(random());
        // Radii outside 2 to 254 have to leave the picture as it is, which the reference does at
        // radius 0.
        const int applied = radius < 2 || radius > 254 ? 0 : radius;
        const Bytes expected =
            WeightedMeans(WeightedMeans(pixels, width, height, applied, 1, 0), width, height, applied, 0, 1);
        stackblur(pixels, width, height, radius, cores);
        EXPECT_EQ(pixels, expected) << width << 'x' << height << ", radius " << radius;
    }
}

class BlurredCapture : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        OpenWindow();
    }

    void Request(Node* board, const std::string& name) {
        gaussianBlur(board, [this, name](bool ok, const Image* image) {
            m_answers.push_back(name + (ok ? " served" : " refused"));
            if (ok) m_image = *image;
        });
    }

    std::vector<std::string> m_answers;
    Image m_image;
};

TEST_F(BlurredCapture, IsTheNextFrameShrunkAndBlurred) {
    // Asked for before the red layer is added, yet the picture shows it, since it is taken at the
    // draw.
    Request(scene(), "board");
    add(ColorLayer::create(color::kRed, {1280, 360}), {0, 360});
    director().draw();
    ASSERT_EQ(Size(m_image.getWidth(), m_image.getHeight()), Size(320, 180));
    EXPECT_EQ(m_image.getPixel(0, 0), Color4(color::kRed));
    EXPECT_EQ(m_image.getPixel(319, 179), Color4(color::kBlack));
    // Row 90 is the first black one. Of the 36 parts of weight at radius 5, the red rows above it
    // hold 1 + 2 + 3 + 4 + 5 = 15, which gives 106.
    EXPECT_EQ(m_image.getPixel(160, 90).r, 255 * 15 / 36);
}

TEST_F(BlurredCapture, EveryBoardStillInTheSceneIsAnsweredOnceAfterTheFrame) {
    Node* removed = add(Node::create());
    Request(removed, "removed");
    Request(add(Node::create()), "first");
    Request(add(Node::create()), "second");
    removed->removeFromParent();
    step();
    EXPECT_TRUE(m_answers.empty());

    director().draw();
    director().draw();
    // One frame serves one request and refuses the other. The board that left the scene gets no
    // answer, and the second draw adds none.
    EXPECT_THAT(m_answers, ElementsAre("first served", "second refused"));
}

TEST_F(BlurredCapture, ARequestFromACallbackWaitsForTheFrameAfter) {
    gaussianBlur(scene(), [this](bool, const Image*) { Request(scene(), "inner"); });
    director().draw();
    EXPECT_TRUE(m_answers.empty());
    director().draw();
    EXPECT_THAT(m_answers, ElementsAre("inner served"));
}

TEST_F(BlurredCapture, ARequestThatOutlivedTheEngineBlocksNoLaterOne) {
    Request(scene(), "old");
    director().shutdown();
    OpenWindow();
    director().runScene(Scene::create());
    Request(scene(), "new");
    director().draw();
    // If the old request still held its place, this one would be refused.
    EXPECT_THAT(m_answers, ElementsAre("new served"));
}
