/*
 * Builds message boxes, with or without a turning spinner, that fade out and remove themselves
 * when their time is up. The label is made first because its measured size decides the box; the
 * background is added next, then the text and the spinner on top of it. Children are placed around
 * the node's origin, which is the middle of the box. `ShowTipInProcess` and `ShowTipStatus` fill a
 * new box and hand it to `Present`, which centres it and attaches it. A time of 0 leaves it up
 * until something else removes it.
 */
#include "foundation/ProcessHUD.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/NinePatch.h"
#include "engine/View.h"
#include "foundation/Ladder.h"

using engine::Vec2;
using namespace engine::act;

namespace {

/// Around the text, and between the spinner and the text. The picture's rounded corners take 40 of the box's sides.
constexpr float kMarginX = 36;
constexpr float kMarginY = 20;
constexpr float kLeastBoxSide = 80;
/// A text wider than this share of the screen wraps.
constexpr float kWidestShare = 0.8F;
/// Lacquer in a gold rim, which reads over anything: the table, a board, the fields of a form.
constexpr char kBoxPicture[] = "Common/tip.png";
constexpr engine::Color3 kTextColor{255, 252, 219};

constexpr float kStatusFadeSeconds = 1.2F;
constexpr float kStatusLeastSeconds = 1;
constexpr float kBusyFadeSeconds = 0.5F;
constexpr float kBusyLeastSeconds = 0.2F;

constexpr int kSpokes = 12;
constexpr float kSpokeDegrees = 360.0F / kSpokes;
constexpr float kSecondsPerSpoke = 0.2F;
constexpr float kSpokeFrom = 20;
constexpr float kSpokeTo = 35;
constexpr float kSpokeRadius = 4;
constexpr float kSpokeAlphaStep = 0.1F;

Vec2 Direction(float degrees) {
    return {std::cos(engine::toRadians(degrees)), std::sin(engine::toRadians(degrees))};
}

// Points 11.25 degrees apart, starting at the right: entry 8 is at 90 degrees, 16 at 180 and 24 at
// 270. `DrawRoundedRect` relies on this order.
const std::array<Vec2, 32> s_hudCircle = [] {
    std::array<Vec2, 32> circle;
    for (std::size_t k = 0; k < circle.size(); ++k) circle[k] = Direction(360.0F * k / circle.size());
    return circle;
}();

VantaProcessHUD* Present(VantaProcessHUD* hud, engine::Node* parent, const std::string& name) {
    hud->setPosition(engine::visibleSize().center());
    hud->setName(name);
    if (parent) {
        // One box of a name per parent: a new message takes the place of the old one. Without a
        // parent the box is returned unattached, for the caller to add.
        parent->removeChildByName(name);
        parent->addChild(hud, ZOrder(Ladder::kBusy));
    }
    return hud;
}

}  // namespace

VantaProcessHUD* VantaProcessHUD::create() {
    return engine::create<VantaProcessHUD>();
}

bool VantaProcessHUD::init() {
    setAnchorPoint(engine::anchor::kCenter);
    return true;
}

void VantaProcessHUD::AddProcessHUD(const std::string& text, float seconds) {
    engine::Label* label = GetLabel(text);
    const engine::Size textSize = label->getContentSize();
    m_size = {textSize.width + 2 * kMarginX, textSize.height + 2 * kMarginY};
    AddRectBG();
    AddText(label, 0);
    if (seconds == 0) return;
    // The fade counts towards the time: 5 seconds are 3.8 of waiting and 1.2 of fading. Short
    // times are stretched, so 1 second becomes 1 and 1.2.
    const float wait = std::max(seconds - kStatusFadeSeconds, kStatusLeastSeconds);
    runAction(sequence(delay(wait), fadeOut(kStatusFadeSeconds), [this] { DisAppear(); }));
}

void VantaProcessHUD::AddIndorProcessHUD(const std::string& text, float seconds) {
    engine::Label* label = GetLabel(text);
    const engine::Size textSize = label->getContentSize();
    // The spokes end at 35 and their round ends add 4, so the spinner is 78 across.
    const float spinner = 2 * kSpokeTo + 2 * kSpokeRadius;
    m_size = {std::max(textSize.width, spinner) + 2 * kMarginX, spinner + textSize.height + 3 * kMarginY};
    AddRectBG();
    // Measured from the bottom edge up, and from the top edge down for the spinner. With a text 30
    // high the box is 168: the text sits at -49, the spinner at 25, and 20 remain between them.
    // Both need `m_size` as `AddRectBG` has rounded it.
    AddText(label, std::trunc(-m_size.height / 2 + kMarginY + textSize.height / 2));
    AddChrMum(std::trunc(m_size.height / 2 - kMarginY - spinner / 2));
    if (seconds == 0) return;
    // A time of 3 seconds is 2.5 of waiting and 0.5 of fading; 0.3 seconds become 0.2 and 0.5.
    const float wait = seconds < kBusyFadeSeconds ? kBusyLeastSeconds : seconds - kBusyFadeSeconds;
    // The spinner stops before the fade, so it stands still while it vanishes.
    runAction(sequence(after(wait, [this] { StopMum(); }), fadeOut(kBusyFadeSeconds), [this] { DisAppear(); }));
}

void VantaProcessHUD::StopMum() {
    if (m_spinner) m_spinner->stopAllActions();
}

void VantaProcessHUD::DisAppear() {
    // The parent may hold the last reference, so this has to stay the final step of the sequence.
    removeFromParent();
}

engine::Label* VantaProcessHUD::GetLabel(const std::string& text) const {
    auto* label = engine::Label::create(text, m_fontSize);
    // One line where it fits; a longer text wraps rather than leaves the screen.
    const float widest = std::trunc(engine::visibleSize().width * kWidestShare - 2 * kMarginX);
    // The margins are already taken off: on a screen 1000 wide a text may take 728, which makes
    // the box 800. The height of 0 leaves the label free to grow downwards, and the callers
    // measure it after this.
    if (label->getContentSize().width > widest) label->setDimensions({widest, 0});
    return label;
}

void VantaProcessHUD::AddText(engine::Label* label, float textY) {
    label->setPosition(0, textY);
    label->setColor(kTextColor);
    label->setAlignment(engine::HAlign::kCenter, engine::VAlign::kCenter);
    addChild(label);
}

void VantaProcessHUD::AddRectBG() {
    // Written back to the member, because the callers place the text and the spinner by the final
    // size.
    m_size = {std::ceil(std::max(m_size.width, kLeastBoxSide)), std::ceil(std::max(m_size.height, kLeastBoxSide))};
    if (auto* box = engine::NinePatch::create(kBoxPicture)) {
        box->setContentSize({std::trunc(m_size.width), std::trunc(m_size.height)});
        addChild(box);
        return;
    }
    // Reached only when the picture gives no box; a plain filled shape stands in for it.
    DrawRoundedRect(std::trunc(-m_size.width / 2), std::trunc(-m_size.height / 2), m_size.width, m_size.height,
                    m_cornerRadius, m_fillColor);
}

// The outline runs once around through the four corners, each an arc about a corner of the inner
// rectangle. The radius must not exceed half of either side, or that rectangle turns inside out.
void VantaProcessHUD::DrawRoundedRect(float x, float y, float width, float height, float radius, engine::ColorF color) {
    const engine::Rect inner(x + radius, y + radius, width - 2 * radius, height - 2 * radius);
    // Each corner takes every second point of its stretch of the circle.
    const struct {
        Vec2 center;
        int first;
        int last;
    } corners[] = {{{inner.maxX(), inner.maxY()}, 0, 8},
                   {{inner.minX(), inner.maxY()}, 9, 15},
                   {{inner.minX(), inner.minY()}, 16, 24},
                   {{inner.maxX(), inner.minY()}, 25, 31}};

    std::vector<Vec2> outline;
    for (const auto& corner : corners) {
        // The first corner takes points 0, 2, 4, 6 and 8, the second 9, 11, 13 and 15; all four
        // together give 18.
        for (int k = corner.first; k <= corner.last; k += 2) outline.push_back(corner.center + s_hudCircle[k] * radius);
    }
    auto* box = engine::DrawNode::create();
    box->drawPolygon(outline, color);
    addChild(box);
}

void VantaProcessHUD::AddChrMum(float y) {
    // A second call replaces the spinner instead of leaving two on top of each other.
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner = engine::Node::create();
    for (int i = 0; i < kSpokes; ++i) {
        const Vec2 from = Direction(i * kSpokeDegrees) * kSpokeFrom;
        const Vec2 to = Direction(i * kSpokeDegrees) * kSpokeTo;
        AddMum(from.x, from.y, to.x, to.y, kSpokeRadius, i * kSpokeAlphaStep);
    }
    m_spinner->setPosition(0, y);
    m_spinner->setAnchorPoint(engine::anchor::kCenter);
    // One spoke's angle, 30 degrees, every 0.2 seconds, so a full turn takes 2.4.
    m_spinner->runAction(forever(rotateBy(kSecondsPerSpoke, kSpokeDegrees)));
    addChild(m_spinner);
}

void VantaProcessHUD::AddMum(float x1, float y1, float x2, float y2, float radius, float alpha) {
    // The spokes pass 0, 0.1, 0.2 and so on up to 1.1. The clamp keeps the first faintly visible
    // and the last within range. Only the alpha of the shared colour changes.
    m_spinnerColor.a = std::clamp(alpha, kSpokeAlphaStep, 1.0F);
    auto* spoke = engine::DrawNode::create();
    spoke->drawSegment({x1, y1}, {x2, y2}, radius, m_spinnerColor);
    m_spinner->addChild(spoke);
}

VantaProcessHUD* ShowTipInProcess(const std::string& text, float seconds, engine::Node* parent,
                                  const std::string& name) {
    auto* hud = VantaProcessHUD::create();
    hud->AddIndorProcessHUD(text, seconds);
    return Present(hud, parent, name);
}

VantaProcessHUD* ShowTipStatus(const std::string& text, float seconds, engine::Node* parent, const std::string& name) {
    auto* hud = VantaProcessHUD::create();
    hud->AddProcessHUD(text, seconds);
    return Present(hud, parent, name);
}
