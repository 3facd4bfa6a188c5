/*
 * Builds a full-screen board in two stages and takes it down again. InitFrame stores the parts,
 * loads their packs and asks for a blurred capture; OnCallBackGaoSi then adds backdrop, dimming,
 * top bar, centre and the derived board's content, in that order. Until then the node pointers are
 * null, and GoAway relies on that to tell whether there is a centre to slide out. The same two
 * Slide constants serve the way in and the way out.
 */
#include "widgets/BoardFrame.h"

#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/Widget.h"
#include "foundation/Display.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/ScreenCapture.h"

using engine::Node;
using engine::Vec2;
using namespace engine::act;

namespace {

constexpr char kTopBarPack[] = "bg_top_sub";
constexpr char kTopBarFolder[] = "Image/";
constexpr char kCaptureKey[] = "GaoSi";

constexpr engine::Color4 kPlainBackdrop{58, 13, 18, 255};
constexpr engine::Color4 kDimming{engine::color::kBlack, 60};
constexpr float kFadeOutSeconds = 0.3F;

/// Where a panel waits outside the screen, and how long its way takes.
struct Slide {
    Vec2 offset;
    float seconds;
};
constexpr Slide kTopSlide{{0, 100}, 0.3F};
constexpr Slide kCentreSlide{{0, -720}, 0.4F};
/// The blurred screen is whole once the board is in: a slower fade would show the screen's sharp lettering between
/// the board's parts.
constexpr float kFadeInSeconds = kCentreSlide.seconds;

// The panel must already stand at its final place, which is read here as the goal. Laid out at y
// 600 with an offset of 100, it starts at 700 and comes down to 600.
void SlideIn(Node* panel, const Slide& slide) {
    const Vec2 home = panel->getPosition();
    panel->setPosition(home + slide.offset);
    panel->runAction(moveTo(slide.seconds, home));
}

Node* CreateBlurredBackdrop(const engine::Image& capture) {
    engine::Texture* texture = engine::textureCache().addImage(capture, kCaptureKey);
    engine::Sprite* sprite = engine::Sprite::createFromTexture(texture);
    if (!sprite) return nullptr;
    sprite->setPosition(Vec2(g_display.centerX, g_display.centerY));
    // Stretches the capture to the display whatever its own size: with a pixelWidth of 1280, a
    // scaleY of 0.5 and a texture 320 wide, the scale is 2 and the picture is 640 wide.
    sprite->setScale(g_display.pixelWidth * g_display.scaleY / texture->getSize().width,
                     g_display.pixelHeight * g_display.scaleY / texture->getSize().height);
    return sprite;
}

}  // namespace

// True means that the capture has been asked for, not that the board stands, so a derived board
// adds its nodes in BuildContent.
bool CBoardFrame::InitFrame(Parts parts) {
    if (!CPopuLayer::init()) return false;
    m_parts = std::move(parts);
    LoadPacks();
    InitView();
    return true;
}

void CBoardFrame::cleanup() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    for (const std::string& pack : m_parts.packs) controller->UnLoadPackTexture(pack);
    controller->UnLoadPackTexture(kTopBarPack, kTopBarFolder);
    for (engine::Sprite* sprite : m_largeSprites) controller->RemoveSpriteTexture(sprite);
    CPopuLayer::cleanup();
}

void CBoardFrame::LoadPacks() const {
    for (const std::string& pack : m_parts.packs) CLandVantaMain::instance()->LoadPackTexture(pack);
    CLandVantaMain::instance()->LoadPackTexture(kTopBarPack, kTopBarFolder);
}

void CBoardFrame::InitView() {
    gaussianBlur(this, std::bind_front(&CBoardFrame::OnCallBackGaoSi, this), kBoardBlurFactor);
}

void CBoardFrame::OnCallBackGaoSi(bool ok, const engine::Image* image) {
    // A popup that has closed since `InitFrame` may have taken a shared pack with it.
    LoadPacks();

    BuildBackdrop(ok ? image : nullptr);
    if (m_parts.dimmed) AddDimming();
    // Without a top node no return button is made here; such a board calls AddReturnButton itself,
    // for example from BuildContent.
    if (!m_parts.topNode.empty()) BuildTopBar();
    BuildCentre();
    BuildContent();
    Localized();
}

// Without a capture the board is built all the same: it takes every touch, so it must have its return button.
void CBoardFrame::BuildBackdrop(const engine::Image* capture) {
    m_backdrop = capture ? CreateBlurredBackdrop(*capture) : nullptr;
    // Covers a failed capture as well as a sprite that could not be made, so m_backdrop is set
    // from here on and IsBuilt turns true.
    if (!m_backdrop) m_backdrop = engine::ColorLayer::create(kPlainBackdrop);
    addChild(m_backdrop, 0, "Backdrop");
    if (!m_parts.fadesIn) return;
    m_backdrop->setOpacity(0);
    m_backdrop->runAction(fadeIn(kFadeInSeconds));
}

// The board itself takes every touch, so the dimming lets them through to the board's own hooks.
void CBoardFrame::AddDimming() {
    CPopuLayer* dimming = CPopuLayer::create(kDimming);
    dimming->DisableTouch();
    addChild(dimming);
}

void CBoardFrame::BuildTopBar() {
    m_topNode = AddTopNode();
    m_topBg = AddSpriteCom(m_parts.layout, "TopBG", m_topNode);
    if (!m_parts.title.empty()) m_titleSprite = AddSpriteCom(m_parts.layout, m_parts.title, m_topNode);
    AddReturnButton(m_topNode);
}

void CBoardFrame::BuildCentre() {
    m_centreNode = AddNodeCom(m_parts.layout, m_parts.centreNode, this);
    if (!m_centreNode) return;
    if (!m_parts.background.empty()) m_boardBg = AddSpriteCom(m_parts.layout, m_parts.background, m_centreNode);
    DropTextureOnRemoval(m_boardBg);
    SlideIn(m_centreNode, kCentreSlide);
}

Node* CBoardFrame::AddTopNode() {
    Node* node = AddNodeCom(m_parts.layout, m_parts.topNode, this);
    if (!node) return nullptr;
    SlideIn(node, kTopSlide);
    m_topNodes.push_back(node);
    return node;
}

void CBoardFrame::AddReturnButton(Node* parent) {
    AddButtonCom(m_parts.layout, "ReturnBtn", std::bind_front(&CBoardFrame::OnCloseBorad, this), parent);
}

void CBoardFrame::DropTextureOnRemoval(engine::Sprite* sprite) {
    if (sprite) m_largeSprites.emplace_back(sprite);
}

void CBoardFrame::OnCloseBorad(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) Close();
}

void CBoardFrame::GoAway() {
    // Without a centre node, as before the board is built, there is nothing to wait for and the
    // board goes at once. Past this line m_backdrop is set, because BuildBackdrop runs before
    // BuildCentre.
    if (!m_centreNode) return removeFromParent();
    for (Node* node : m_topNodes) node->runAction(moveBy(kTopSlide.seconds, kTopSlide.offset));
    // A board closed early may still be fading in, and that action would work against the
    // fade-out.
    m_backdrop->stopAllActions();
    m_backdrop->runAction(fadeOut(kFadeOutSeconds));
    // The removal hangs on the centre's slide because its 0.4 seconds outlast the 0.3 of the top
    // bar and the backdrop.
    m_centreNode->runAction(
        sequence(moveBy(kCentreSlide.seconds, kCentreSlide.offset), [this] { removeFromParent(); }));
}
