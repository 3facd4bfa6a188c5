#include "engine/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/EngineTest.h"
#include "engine/Events.h"
#include "engine/Label.h"
#include "engine/NinePatch.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrame.h"
#include "support/Xvfb.h"

namespace engine {
namespace {

using namespace color;
using ViewTest = EngineTest;

/// Blue in its top left quarter, otherwise red.
Texture* markedSquare(int side) {
    Image image(side, side, kRed);
    for (int i = 0; i < side * side / 4; ++i) image.setPixel(i % (side / 2), i / (side / 2), kBlue);
    return Texture::create(image);
}

Sprite* disc(int side, Color3 color) {
    Image image(side, side);
    for (int i = 0; i < side * side; ++i) {
        const bool inside = Vec2(i % side, i / side).distance({side / 2, side / 2}) < static_cast<float>(side) / 2;
        if (inside) image.setPixel(i % side, i / side, color);
    }
    return Sprite::createFromTexture(Texture::create(image));
}

TEST_F(DrawingTest, TwoHundredSpritesOfOneSheetAreOneDrawCall) {
    Texture* sheet = markedSquare(8);
    for (int i = 0; i < 200; ++i) add(Sprite::createFromTexture(sheet), {i, i % 100});
    add(solidSprite(8, 8, kGreen), {-50, 0});
    director().draw();
    EXPECT_EQ(director().getDrawCalls(), 1);
    EXPECT_EQ(view().getRenderer()->getStats().triangles, 400);
}

TEST_F(DrawingTest, BatchesSurviveInterleavingButNeverChangeWhatIsOnTop) {
    Texture* sheet = markedSquare(30);
    for (int i = 0; i < 5; ++i)
        add(Label::create("牌", 12), {15, 15}, add(Sprite::createFromTexture(sheet), {20 + 40 * i, 50}));
    director().draw();
    EXPECT_EQ(director().getDrawCalls(), 2);

    add(solidSprite(30, 30, kGreen), {20, 50});
    add(Sprite::createFromTexture(sheet), {30, 50});
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 10, 50), kGreen);
    EXPECT_EQ(pixel(frame, 20, 45), kRed);
}

TEST_F(DrawingTest, SpritesFlipTintAndCascadeOnlyWhenAsked) {
    add(Sprite::createFromTexture(markedSquare(20)), {10, 10})->setFlippedX(true);
    Node* parent = add(Node::create());
    parent->setOpacity(51);
    parent->setColor(kGreen);
    add(solidSprite(10, 10, kWhite), {50, 50}, parent);

    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 15, 15), kBlue);
    EXPECT_EQ(pixel(frame, 5, 15), kRed);
    EXPECT_EQ(pixel(frame, 50, 50), kWhite);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(pixel(director().capture(), 50, 50), Color3(51, 51, 51));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(pixel(director().capture(), 50, 50), Color3(0, 51, 0));
}

TEST_F(DrawingTest, APictureBlendsThroughTheAlphaThatAMaskLeaves) {
    add(ColorLayer::create(kGreen));
    add(disc(40, kBlack), {50, 50})->setBlendFunc({BlendFactor::kOneMinusSrcAlpha, BlendFactor::kOneMinusSrcColor});
    add(solidSprite(40, 40, kRed), {50, 50})->setBlendFunc({BlendFactor::kOneMinusDstAlpha, BlendFactor::kDstAlpha});
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 50, 50), kRed);
    EXPECT_EQ(pixel(frame, 32, 32), kGreen);
    EXPECT_TRUE(frame.isOpaque());
}

TEST_F(DrawingTest, TheWindowShowsOpaqueWhereverAPictureLeftItsAlphaLow) {
    add(ColorLayer::create(kGreen));
    // Each replaces the frame's pixels, alpha and all, with half-transparent ones: at a corner and partly outside,
    // small and turned, and inside a clip.
    const auto halfTransparent = [](int side) {
        Sprite* sprite = solidSprite(side, side, Color4(255, 0, 0, 128));
        sprite->setBlendFunc(blend::kReplace);
        return sprite;
    };
    add(halfTransparent(30), {195, 95});
    add(halfTransparent(3), {40.4F, 20.6F})->setRotation(30);
    DrawNode* stencil = DrawNode::create();
    stencil->drawRect({100, 10, 20, 20}, kWhite);
    add(halfTransparent(60), {110, 20}, add(ClippingNode::create(stencil)));
    const Image frame = director().capture();
    EXPECT_TRUE(frame.isOpaque());
    EXPECT_EQ(pixel(frame, 190, 90), Color3(128, 0, 0));
    EXPECT_EQ(pixel(frame, 110, 20), Color3(128, 0, 0));
    EXPECT_EQ(pixel(frame, 130, 20), kGreen);
}

TEST_F(DrawingTest, StencilsNestAndLeaveNoTrace) {
    DrawNode* leftHalf = DrawNode::create();
    leftHalf->drawRect({0, 0, 50, 100}, kTransparent);
    leftHalf->setOpacity(0);
    Node* outer = add(ClippingNode::create(leftHalf));
    ClippingNode* inner = add(ClippingNode::create(disc(40, kWhite)), {50, 50}, outer);
    inner->setAlphaThreshold(0.5F);
    add(solidSprite(100, 100, kRed), {}, inner);
    add(solidSprite(4, 4, kBlue), {150, 50});
    add(solidSprite(100, 100, kGreen), {}, add(ClippingNode::create(solidSprite(4, 4, kWhite)), {70, 10}));

    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 45, 50), kRed);
    EXPECT_EQ(pixel(frame, 55, 50), kBlack);
    EXPECT_EQ(pixel(frame, 32, 32), kBlack);
    EXPECT_EQ(pixel(frame, 150, 50), kBlue);
    EXPECT_EQ(pixel(frame, 70, 10), kGreen);
    inner->setAlphaThreshold(1);
    EXPECT_EQ(pixel(director().capture(), 32, 32), kRed);
}

TEST_F(DrawingTest, ANinePatchKeepsItsCaps) {
    NinePatch* patch = add(NinePatch::createFromFrame(SpriteFrame(markedSquare(20)), {12, 12, 4, 4}), {100, 50});
    patch->setContentSize({200, 100});
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 9, 90), kBlue);
    EXPECT_EQ(pixel(frame, 10, 90), kRed);
    EXPECT_EQ(pixel(frame, 9, 89), kRed);
    EXPECT_EQ(pixel(frame, 199, 0), kRed);
}

TEST_F(DrawingTest, ProgressShowsItsShareOfThePicture) {
    ProgressTimer* timer = add(ProgressTimer::create(solidSprite(80, 80, kRed)), {50, 50});
    const auto litCorners = [] {
        const Image frame = director().capture();
        std::string lit;  // Clockwise from the top right.
        for (const auto& [x, y] : {std::pair{88, 88}, {88, 12}, {12, 12}, {12, 88}})
            lit += pixel(frame, x, y) == kRed ? '#' : '-';
        return lit;
    };
    EXPECT_EQ(litCorners(), "----");
    timer->setPercentage(70);
    EXPECT_EQ(litCorners(), "###-");
    timer->setReverseDirection(true);
    EXPECT_EQ(litCorners(), "-###");
    timer->setType(ProgressTimer::Type::kBar);
    timer->setMidpoint(anchor::kLeft);
    EXPECT_EQ(litCorners(), "--##");
}

TEST_F(DrawingTest, ARenderTextureShowsWhatWasDrawnIntoItUpright) {
    RenderTexture* canvas = add(RenderTexture::create({40, 40}), {20, 20});
    Sprite* source = Sprite::createFromTexture(markedSquare(20));
    source->setPosition(10, 30);
    canvas->render({source}, kGreen);
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 5, 35), kBlue);
    EXPECT_EQ(pixel(frame, 15, 25), kRed);
    EXPECT_EQ(pixel(frame, 30, 10), kGreen);
}

TEST_F(DrawingTest, ACustomProgramDrawsAndABrokenOneFallsBack) {
    writeFile("plain.vsh",
              "attribute vec4 a_position; uniform mat4 u_projection;"
              "void main() { gl_Position = u_projection * a_position; }");
    writeFile("blue.fsh", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }");
    writeFile("broken.fsh", "void main() {");
    add(solidSprite(10, 10, kRed), {10, 10})->setProgram(Program::load("plain.vsh", "blue.fsh"));
    add(solidSprite(10, 10, kRed), {30, 10})->setProgram(Program::load("plain.vsh", "broken.fsh"));
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 10, 10), kBlue);
    EXPECT_EQ(pixel(frame, 30, 10), kRed);
    EXPECT_EQ(Program::load("plain.vsh", "none.fsh"), nullptr);
}

TEST_F(DrawingTest, TheAfterDrawEventCanReadTheFrame) {
    add(ColorLayer::create(kRed));
    Image frame;
    events().addListener(kAfterDrawEvent, [&](const std::any&) { frame = view().getRenderer()->readFrame(); });
    director().draw();
    EXPECT_EQ(frame.getWidth(), 200);
    EXPECT_EQ(frame.getPixel(0, 0), kRed);
}

/// Draws a frame as the main loop does and tells whether one was shown.
bool showsAFrame() {
    const std::uint64_t before = view().getPresentedFrames();
    director().draw();
    view().present();
    return view().getPresentedFrames() > before;
}

TEST_F(DrawingTest, AFrameIsDrawnAndShownOnlyWhenItsPictureWouldChange) {
    writeFile("plain.vsh",
              "attribute vec4 a_position; uniform mat4 u_projection;"
              "void main() { gl_Position = u_projection * a_position; }");
    writeFile("blue.fsh", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }");
    Texture* sheet = markedSquare(8);
    Sprite* sprite = add(Sprite::createFromTexture(sheet), {20, 20});
    DrawNode* stencil = DrawNode::create();
    stencil->drawRect({0, 0, 100, 100}, kWhite);
    add(solidSprite(10, 10, kGreen), {60, 60}, add(ClippingNode::create(stencil)));
    EXPECT_TRUE(showsAFrame());
    EXPECT_FALSE(showsAFrame());
    step(3);
    EXPECT_FALSE(showsAFrame()) << "steps that change nothing";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a move",
         [&] {
             sprite->setPosition({21, 20});
         }},
        {"a tint", [&] { sprite->setColor(kGreen); }},
        {"an opacity", [&] { sprite->setOpacity(128); }},
        {"hiding", [&] { sprite->setVisible(false); }},
        {"showing", [&] { sprite->setVisible(true); }},
        {"new pixels in its texture", [&] { sheet->write(0, 0, Image(2, 2, kGreen)); }},
        {"another sampling of its texture", [&] { sheet->setSmooth(false); }},
        {"another program", [&] { sprite->setProgram(Program::load("plain.vsh", "blue.fsh")); }},
        {"a new node",
         [&] {
             add(solidSprite(4, 4, kBlue), {150, 50});
         }},
        {"another mask",
         [&] {
             stencil->clear(), stencil->drawRect({0, 0, 62, 62}, kWhite);
         }},
        {"a picture that the window lost", [] { view().redrawNextFrame(); }},
    };
    for (const auto& [what, make] : changes) {
        make();
        EXPECT_TRUE(showsAFrame()) << what;
        EXPECT_FALSE(showsAFrame()) << what;
    }
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 21, 20), kBlue);
    EXPECT_EQ(pixel(frame, 60, 60), kGreen);
    EXPECT_EQ(pixel(frame, 63, 63), kBlack);
}

/// A scene of what a frame by parts can get wrong: a moving and turning sprite, text that changes, a clipped sprite
/// whose mask changes, pictures that blend through the alpha that others left, and a sprite that moves into and out
/// of one frame.
/// For the scenes below, which are built outside a test's fixture.
Sprite* solidSprite(int width, int height, Color4 color) {
    return Sprite::createFromTexture(Texture::create(Image(width, height, color)));
}

template <typename T>
T* put(T* node, Vec2 position = {}, Node* parent = director().getRunningScene()) {
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

/// Builds the scene anew and draws each of its frames whole: each must be the frame that was drawn by parts.
template <typename Scene>
void expectDrawnWhole(const std::vector<Image>& byParts) {
    director().getRunningScene()->removeAllChildren();
    Scene scene;
    for (int frame = 1; frame <= static_cast<int>(byParts.size()); ++frame) {
        scene.change(frame);
        const Image whole = director().capture();
        const Image& drawn = byParts[frame - 1];
        ASSERT_EQ(drawn.getPixels().size(), whole.getPixels().size());
        EXPECT_TRUE(std::ranges::equal(drawn.getPixels(), whole.getPixels())) << "frame " << frame;
    }
}

class ChangingScene {
public:
    ChangingScene() {
        put(ColorLayer::create(kGreen));
        put(Sprite::createFromTexture(markedSquare(120)), {100, 50})->setOpacity(200);
        m_walker = put(solidSprite(12, 12, kWhite), {20.3F, 20.7F});
        m_counter = put(Label::create("0", 14), {170, 80});
        m_stencil = DrawNode::create();
        m_stencil->drawRect({130, 10, 40, 30}, kWhite);
        m_clipped = put(disc(30, kRed), {140, 20}, put(ClippingNode::create(m_stencil)));
        m_avatar = put(Node::create(), {40, 70});
        put(disc(24, kBlack), {}, m_avatar)
            ->setBlendFunc({BlendFactor::kOneMinusSrcAlpha, BlendFactor::kOneMinusSrcColor});
        put(solidSprite(24, 24, kBlue), {}, m_avatar)
            ->setBlendFunc({BlendFactor::kOneMinusDstAlpha, BlendFactor::kDstAlpha});
        m_visitor = put(solidSprite(6, 6, kRed), {5, 90});
    }

    void change(int frame) {
        m_walker->setPosition(m_walker->getPosition() + Vec2(1.37F, 0.61F));
        m_walker->setRotation(static_cast<float>(frame) * 7);
        if (frame % 3 == 0) m_counter->setString(std::to_string(frame * 37));
        m_clipped->setPosition(m_clipped->getPosition() + Vec2(2.5F, 0));
        if (frame == 6) m_avatar->setPosition({60, 70});
        if (frame == 9) m_stencil->clear(), m_stencil->drawRect({120, 5, 50, 40}, kWhite);
        // Seen in one frame only, so that frames older than the last one differ from it where the last one does not.
        m_visitor->setVisible(frame == 4 || frame == 11);
    }

private:
    Sprite* m_walker;
    Label* m_counter;
    DrawNode* m_stencil;
    Sprite* m_clipped;
    Node* m_avatar;
    Sprite* m_visitor;
};

/// Draws the scene frame after frame as the main loop does, each frame shown and none drawn whole in between, and gives
/// the frames and how each was drawn.
template <typename Scene>
std::pair<std::vector<Image>, std::vector<RenderStats>> framesByParts(int frames) {
    std::vector<Image> byParts;
    std::vector<RenderStats> drawn;
    director().getRunningScene()->removeAllChildren();
    Scene scene;
    director().capture();
    view().present();
    for (int frame = 1; frame <= frames; ++frame) {
        scene.change(frame);
        director().draw();
        drawn.push_back(view().getRenderer()->getStats());
        byParts.push_back(view().getRenderer()->readFrame());
        view().present();
    }
    return {std::move(byParts), std::move(drawn)};
}

/// The changing scene by parts, then the same frames each drawn whole in a scene made again: each pair must match to
/// the pixel.
void expectFramesByPartsToLookWhole() {
    constexpr int kFrames = 14;
    const auto [byParts, drawn] = framesByParts<ChangingScene>(kFrames);
    expectDrawnWhole<ChangingScene>(byParts);
    EXPECT_GE(std::ranges::count_if(drawn, [](const RenderStats& stats) { return stats.redrawnShare < 1; }),
              kFrames - 2);
}

TEST_F(DrawingTest, FramesThatDrawOnlyWhatChangedLookAsIfDrawnWhole) {
    expectFramesByPartsToLookWhole();
}

/// The same in a real window, whose driver may keep more than one back buffer, each holding an older frame.
class RealWindowTest : public EngineTest {
protected:
    void SetUp() override {
        if (!m_server.display().empty()) m_server.useForWindows();
        if (!support::Xvfb::find()) GTEST_SKIP() << "Xvfb is not installed: no real window to draw in";
        ASSERT_FALSE(m_server.display().empty()) << "Xvfb did not start";
        view().close();
        view().configure({200, 100});
        ASSERT_TRUE(view().open("test")) << view().getError();
        EngineTest::SetUp();
    }

    void TearDown() override {
        EngineTest::TearDown();
        view().close();
    }

private:
    support::Xvfb m_server{"320x240x24"};
};

TEST_F(RealWindowTest, FramesThatDrawOnlyWhatChangedLookAsIfDrawnWhole) {
    expectFramesByPartsToLookWhole();
}

/// Still layers under a moving figure, and over it: a picture of many colours, a translucent panel, a piece that
/// leaves the window's alpha low for the figure to blend against, and a badge over the figure. Some frames into the
/// chain a layer under the figure changes, then the picture under everything.
class FigureOverLayers {
public:
    FigureOverLayers() {
        Image picture(200, 100);
        for (int i = 0; i < 200 * 100; ++i)
            picture.setPixel(i % 200, i / 200, Color3(i % 200, (i / 200) * 2, (i * 7) % 256));
        m_picture = Texture::create(picture);
        put(Sprite::createFromTexture(m_picture), {100, 50});
        m_panel = put(solidSprite(90, 60, kBlue), {100, 50});
        m_panel->setOpacity(150);
        put(solidSprite(30, 30, Color4(40, 0, 0, 90)), {100, 60})->setBlendFunc(blend::kReplace);
        put(solidSprite(20, 20, kYellow), {20, 20});
        m_figure = put(Node::create(), {70, 40});
        put(disc(24, kRed), {}, m_figure);
        put(solidSprite(16, 10, kGreen), {12, 8}, m_figure)->setRotation(30);
        put(solidSprite(14, 14, kWhite), {-6, 14}, m_figure)
            ->setBlendFunc({BlendFactor::kOneMinusDstAlpha, BlendFactor::kDstAlpha});
        put(solidSprite(10, 10, Color4(255, 255, 255, 128)), {110, 50});
    }

    static constexpr int kLayerChanges = 20;
    static constexpr int kPictureChanges = 44;

    void change(int frame) {
        const auto step = static_cast<float>(frame);
        m_figure->setPosition({70 + 4 * static_cast<float>(frame % 16), 40 + static_cast<float>(frame % 5) * 3});
        m_figure->getChildren()[1]->setRotation(30 + 11 * step);
        m_figure->getChildren()[0]->setScale(1 + static_cast<float>(frame % 3) * 0.2F);
        if (frame == kLayerChanges) m_panel->setColor(kGreen);
        if (frame == kPictureChanges) m_picture->write(60, 20, Image(80, 60, kWhite));
    }

private:
    Texture* m_picture;
    Sprite* m_panel;
    Node* m_figure;
};

/// Frames by parts of the figure over its layers, against the same frames drawn whole: what stays under the figure
/// is drawn once and reused, and drawn again when one of its layers changes.
void expectStillLayersToLookRedrawn() {
    constexpr int kFrames = 64;
    const auto [byParts, drawn] = framesByParts<FigureOverLayers>(kFrames);
    std::vector<int> reused;
    std::vector<int> redrawn;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const RenderStats& stats = drawn[frame - 1];
        if (stats.fromStillPicture) reused.push_back(frame);
        if (stats.drewStillPicture) redrawn.push_back(frame);
        // The picture under everything changes whole, and a frame that draws the still picture is drawn whole.
        if (frame != FigureOverLayers::kPictureChanges && !stats.drewStillPicture) {
            EXPECT_LT(stats.redrawnShare, 1) << "frame " << frame;
        }
    }
    expectDrawnWhole<FigureOverLayers>(byParts);
    EXPECT_GE(reused.size(), kFrames / 3) << "frames that took what stays from the still picture";
    // Drawn once everything has stayed for a while, again when the layer under the figure has changed, and again a
    // while after the picture under everything has.
    EXPECT_GE(redrawn.size(), 3);
    EXPECT_TRUE(std::ranges::any_of(redrawn, [](int frame) { return frame < FigureOverLayers::kLayerChanges; }));
    EXPECT_TRUE(std::ranges::any_of(redrawn, [](int frame) {
        return frame >= FigureOverLayers::kLayerChanges && frame < FigureOverLayers::kPictureChanges;
    }));
    EXPECT_TRUE(std::ranges::any_of(redrawn, [](int frame) { return frame > FigureOverLayers::kPictureChanges; }));
}

TEST_F(DrawingTest, StillLayersUnderAMovingFigureAreDrawnOnceUntilOneChanges) {
    expectStillLayersToLookRedrawn();
    // Where the back buffer's age is not known, the rest of each frame comes from a copy of the last one.
    director().getRunningScene()->removeAllChildren();
    openWindow({200, 100});
    view().getRenderer()->setBackBufferAge({});
    expectStillLayersToLookRedrawn();
}

TEST_F(RealWindowTest, StillLayersUnderAMovingFigureAreDrawnOnceUntilOneChanges) {
    expectStillLayersToLookRedrawn();
}

/// Pictures that are mostly clear, over a picture of many colours: turned, shrunk, grown and mirrored, faded, added
/// on, multiplied, and one frame of a sheet whose painted pixels touch its neighbour, which smooth sampling reads. With
/// `kPaintKnown`, their textures know where they are painted; otherwise each is filled a part at a time, which leaves
/// that unknown, and every quad is drawn whole.
template <bool kPaintKnown>
class CutOuts {
public:
    CutOuts() {
        Image picture(400, 200);
        for (int i = 0; i < 400 * 200; ++i)
            picture.setPixel(i % 400, i / 400, Color3((i * 3) % 256, i / 400, (i * 7) % 256));
        put(Sprite::createFromTexture(Texture::create(picture)), {200, 100});
        // A disc with a soft edge off the middle of a clear picture, its top and left at the edges of the blocks in
        // which the texture tells where it is painted, and a short line along the picture's right edge.
        Image cutOut(48, 40);
        for (int i = 0; i < 48 * 40; ++i) {
            const float distance = Vec2(i % 48, i / 48).distance({32.5F, 16.5F});
            if (distance < 9) cutOut.setPixel(i % 48, i / 48, Color4(255, (i * 5) % 256, 40, distance < 7 ? 255 : 90));
        }
        for (int y = 10; y < 16; ++y) cutOut.setPixel(47, y, kWhite);
        Texture* texture = made(cutOut);
        for (int i = 0; i < 6; ++i) m_cutOuts.push_back(put(Sprite::createFromTexture(texture), {40, 50}));
        m_cutOuts[1]->setScale(0.35F);
        m_cutOuts[2]->setScale(1.6F);
        m_cutOuts[2]->setFlippedX(true);
        m_cutOuts[2]->setOpacity(180);
        m_cutOuts[3]->setBlendFunc(blend::kAdditive);
        m_cutOuts[4]->setColor(kYellow);
        // Its clear pixels darken what is under them: all of it is drawn.
        m_cutOuts[5]->setBlendFunc({BlendFactor::kDstColor, BlendFactor::kZero});
        // The left frame of the sheet is clear but for its rightmost column and one at the edge of a block; the right
        // one is opaque. It is shown much grown, so that each texel spans several pixels.
        Image sheet(32, 16);
        for (int i = 0; i < 16 * 16; ++i) sheet.setPixel(16 + i % 16, i / 16, kGreen);
        for (int y = 4; y < 8; ++y) sheet.setPixel(15, y, kBlue), sheet.setPixel(12, y + 4, kRed);
        m_edge = put(Sprite::createFromFrame(SpriteFrame(made(sheet), {0, 0, 16, 16})), {300, 120});
        m_edge->setScale(6);
    }

    void change(int frame) {
        const auto step = static_cast<float>(frame);
        for (std::size_t i = 0; i < m_cutOuts.size(); ++i) {
            const auto at = static_cast<float>(i);
            m_cutOuts[i]->setPosition({40 + 3.3F * step + 60 * at, 40 + 20 * at + 1.1F * step});
        }
        m_cutOuts[0]->setRotation(13 * step);
        m_cutOuts[2]->setRotation(-5 * step);
        m_edge->setPositionX(300 - 1.7F * step);
    }

private:
    static Texture* made(Image image) {
        if (kPaintKnown) return Texture::create(std::move(image));
        image.premultiply();
        Texture* texture = Texture::createUnfilled(image.getWidth(), image.getHeight());
        texture->write(0, 0, image);
        return texture;
    }

    std::vector<Sprite*> m_cutOuts;
    Sprite* m_edge;
};

TEST_F(DrawingTest, APictureChangesOnlyWhereItIsPaintedAndLooksAsIfDrawnWhole) {
    constexpr int kFrames = 12;
    openWindow({400, 200});
    const auto [known, knownRedrawn] = framesByParts<CutOuts<true>>(kFrames);
    const std::vector<RenderStats> unknownRedrawn = framesByParts<CutOuts<false>>(kFrames).second;
    // Every pixel as when all of each picture is drawn, in frames drawn whole; and far fewer of them drawn again.
    expectDrawnWhole<CutOuts<false>>(known);
    const auto sum = [](const std::vector<RenderStats>& frames) {
        return std::accumulate(frames.begin(), frames.end(), 0.0,
                               [](double total, const RenderStats& stats) { return total + stats.redrawnShare; });
    };
    EXPECT_LT(sum(knownRedrawn), 0.6 * sum(unknownRedrawn));
}

/// A sprite drawn under still ones that it moves across spoils the picture of what stays as soon as it is drawn:
/// drawing that picture again in every frame would cost more than it saves.
TEST_F(DrawingTest, AStillPictureThatKeepsBeingSpoiltIsNotDrawnInEveryFrame) {
    Sprite* crosser = add(solidSprite(10, 10, kWhite), {5, 50});
    for (int i = 0; i < 9; ++i) add(solidSprite(16, 16, kGreen), {20.0F * static_cast<float>(i) + 15, 50});
    Sprite* walker = add(solidSprite(30, 30, kRed), {100, 20});
    EXPECT_TRUE(showsAFrame());
    int drawn = 0;
    constexpr int kFrames = 60;
    for (int frame = 1; frame <= kFrames; ++frame) {
        crosser->setPosition({5 + 3 * static_cast<float>(frame), 50});
        walker->setRotation(static_cast<float>(frame) * 9);
        EXPECT_TRUE(showsAFrame());
        drawn += view().getRenderer()->getStats().drewStillPicture;
    }
    EXPECT_LE(drawn, kFrames / 8);
}

/// A back buffer as a driver would report it that keeps several buffers and shows them in turn.
TEST_F(DrawingTest, AnOlderBackBufferIsDrawnWithAllThatChangedSinceIt) {
    Sprite* walker = add(solidSprite(10, 10, kWhite), {20, 50});
    int age = 0;
    view().getRenderer()->setBackBufferAge([&] { return age; });
    const auto share = [&](int ageNow) {
        age = ageNow;
        walker->setPosition(walker->getPosition() + Vec2(30, 0));
        EXPECT_TRUE(showsAFrame());
        return view().getRenderer()->getStats().redrawnShare;
    };
    EXPECT_EQ(share(0), 1) << "the first frame";
    EXPECT_EQ(share(2), 1) << "older than the one frame known";
    const double lastMove = share(1);
    EXPECT_LT(lastMove, 0.1);
    EXPECT_GT(share(2), lastMove) << "two moves";
    EXPECT_EQ(share(5), 1) << "older than any frame known";
    view().redrawNextFrame();
    EXPECT_EQ(share(1), 1) << "a picture that the window lost";
}

/// Where nodes come or go, only they and what changed are drawn again, not all the still ones drawn between them.
TEST_F(DrawingTest, ANodeThatComesOrGoesRedrawsOnlyItsOwnPixels) {
    Sprite* walker = add(solidSprite(6, 6, kWhite), {10, 10});
    for (int i = 0; i < 8; ++i) add(solidSprite(20, 20, kGreen), {30.0F + 20 * static_cast<float>(i), 60});
    EXPECT_TRUE(showsAFrame());
    Sprite* visitor = nullptr;
    const struct {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a node that comes",
         [&] {
             visitor = add(solidSprite(6, 6, kRed), {190, 90});
         }},
        {"a node that goes", [&] { visitor->removeFromParent(); }},
        {"a node that comes under the others",
         [&] { director().getRunningScene()->addChild(solidSprite(6, 6, kRed), -1); }},
    };
    for (const auto& [what, make] : changes) {
        walker->setPosition(walker->getPosition() + Vec2(3, 0));
        make();
        EXPECT_TRUE(showsAFrame()) << what;
        EXPECT_LT(view().getRenderer()->getStats().redrawnShare, 0.05) << what;
    }
}

TEST_F(DrawingTest, AFrameThatIsReadBackIsAlwaysDrawn) {
    Sprite* sprite = add(solidSprite(200, 100, kWhite), {100, 50});
    EXPECT_TRUE(showsAFrame());
    EXPECT_EQ(pixel(director().capture(), 10, 10), kWhite);
    EXPECT_TRUE(view().getRenderer()->takeNewFrame());

    Image frame;
    const ListenerId listener =
        events().addListener(kAfterDrawEvent, [&](const std::any&) { frame = view().getRenderer()->readFrame(); });
    for (const Color3 color : {kRed, kRed, kGreen}) {
        sprite->setColor(color);
        EXPECT_TRUE(showsAFrame());
        EXPECT_EQ(pixel(frame, 10, 10), color);
    }
    events().removeListener(listener);
    EXPECT_FALSE(showsAFrame());
}

TEST_F(ViewTest, TheFreeSideFollowsTheFrameRoundedUp) {
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        Size world;
    };
    for (const auto& [frame, policy, world] : {Case{{1920, 1080}, ResolutionPolicy::kFixedHeight, {1280, 720}},
                                               {{2340, 1080}, ResolutionPolicy::kFixedHeight, {1560, 720}},
                                               {{1366, 768}, ResolutionPolicy::kFixedHeight, {1281, 720}},
                                               {{1024, 768}, ResolutionPolicy::kFixedWidth, {1280, 960}}}) {
        view().configure(frame);
        view().setDesignResolution({1280, 720}, policy);
        EXPECT_EQ(visibleSize(), world);
        EXPECT_EQ(view().getFrameSize(), frame);
    }
}

TEST_F(ViewTest, AResizedWindowIsLetterboxed) {
    view().setDesignResolution({1280, 720}, ResolutionPolicy::kFixedHeight);
    view().configure({640, 560});
    EXPECT_EQ(visibleSize(), Size(1280, 720));
    EXPECT_EQ(view().getViewport(), Rect(0, 100, 640, 360));
    EXPECT_EQ(view().windowToWorld({640, 100}), Vec2(1280, 720));
}

}  // namespace
}  // namespace engine
