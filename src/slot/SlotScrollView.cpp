/*
 * Builds three reels behind one clipping window and starts them one after the other. `init` places
 * the reels and keeps a pointer to each; `start` turns the result into letters and passes the
 * completion callback to the right reel alone, as that one starts last.
 */
#include "slot/SlotScrollView.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/SVar.h"
#include "slot/SlotElementView.h"
#include "slot/SlotSymbols.h"

using namespace engine::act;

namespace {

// From centre to centre: the reels stand at -330, 0 and 330, so the window's half width of 476
// reaches 146 past the centre of an outer reel.
constexpr float kReelSpacing = 330;
/// Each reel shows its centre line and this much above and below it.
constexpr float kHalfWindowWidth = 476;
constexpr float kHalfWindowHeight = 188;
constexpr float kMiddleReelDelay = 0.5F;
constexpr float kRightReelDelay = 1.0F;

engine::DrawNode* WindowStencil() {
    auto* stencil = engine::DrawNode::create();
    const std::array<engine::Vec2, 4> corners{{{-kHalfWindowWidth, -kHalfWindowHeight},
                                               {-kHalfWindowWidth, kHalfWindowHeight},
                                               {kHalfWindowWidth, kHalfWindowHeight},
                                               {kHalfWindowWidth, -kHalfWindowHeight}}};
    // Invisible: a stencil clips whatever its alpha.
    stencil->drawPolygon(corners, {engine::color::kRed, 0}, 1, {engine::color::kGreen, 0});
    return stencil;
}

}  // namespace

CSlotScrollView* CSlotScrollView::create() {
    return engine::create<CSlotScrollView>();
}

bool CSlotScrollView::init() {
    if (!Node::init()) return false;
    NewSpriteCom(kSlotLayout, "SlotContentBG", this);

    auto* reels = engine::Node::create();
    const std::array<CSlotElementView**, 3> slots{&m_elementView1, &m_elementView2, &m_elementView3};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        CSlotElementView* reel = CSlotElementView::create();
        // Index 0 gives -330, index 1 gives 0 and index 2 gives 330.
        reel->setPosition(kReelSpacing * (static_cast<float>(i) - 1), 0);
        reels->addChild(reel);
        *slots[i] = reel;
    }
    auto* window = engine::ClippingNode::create(WindowStencil());
    addChild(window);
    window->addChild(reels);

    for (int i = 1; i <= 3; ++i) {
        NewImageViewCom(kSlotLayout, "SlotBottomShadeBG" + std::to_string(i), this);
        NewImageViewCom(kSlotLayout, "SlotTopShadeBG" + std::to_string(i), this);
    }
    return true;
}

void CSlotScrollView::start(kfSVar& result, std::function<void()> done) {
    // All three letters are taken at once, because the result belongs to the caller and two reels
    // start later. A value of 2 gives "C"; 12 names no symbol and gives "A".
    const std::string left(SlotLetterOf(result["Value1"].m_number));
    const std::string middle(SlotLetterOf(result["Value2"].m_number));
    const std::string right(SlotLetterOf(result["Value3"].m_number));

    m_elementView1->start(left, {});
    m_elementView2->runAction(sequence(delay(kMiddleReelDelay), [this, middle] { m_elementView2->start(middle, {}); }));
    // This reel's delay of 1 s and its three legs of 1.5 s make up the 5.5 s until `done`.
    m_elementView3->runAction(sequence(delay(kRightReelDelay),
                                       [this, right, done = std::move(done)] { m_elementView3->start(right, done); }));
}

void CSlotScrollView::stop() {
    m_elementView1->stop();
    m_elementView2->stop();
    m_elementView3->stop();
}
