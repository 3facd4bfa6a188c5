/*
 * Slides a hall's panels in and out around the positions and scales they had when recorded.
 * Recording must come first, with the panels at rest, since a show resets them to those values,
 * while a hide starts from wherever they stand.
 */
#include "halls/SlidingPanels.h"

#include <utility>

#include "engine/Node.h"
#include "foundation/SpriteHelpers.h"

namespace {

constexpr float kShowSeconds = 0.5F;
constexpr float kHideSeconds = 0.3F;

}  // namespace

void SlidingPanels::RecordPos(engine::Node* panel, const PanelMotion& motion) {
    if (panel) m_panels.push_back({panel, motion, panel->getPosition(), {panel->getScaleX(), panel->getScaleY()}});
}

void SlidingPanels::RecoverPos() {
    for (const Panel& panel : m_panels) {
        panel.node->setPosition(panel.home);
        // The button that started the hide was stopped before it had shrunk back.
        panel.node->setScale(panel.scale.x, panel.scale.y);
    }
}

void SlidingPanels::Show() {
    RecoverPos();
    for (const Panel& panel : m_panels) {
        const auto slide = panel.motion.springs ? MoveSpriteOut : MoveSpriteOutLine;
        slide(panel.node, panel.motion.from.x, panel.motion.from.y, panel.motion.showDelay, kShowSeconds, {});
    }
}

void SlidingPanels::Hide(std::function<void()> done) {
    for (const Panel& panel : m_panels) {
        const auto slide = panel.motion.springs ? MoveSpriteIn : MoveSpriteInLine;
        // The first panel takes the callback and the exchange leaves it empty for the others, so
        // it is handed over once.
        slide(panel.node, panel.motion.away.x, panel.motion.away.y, 0, kHideSeconds, std::exchange(done, {}));
    }
    // Still set only when no panel was recorded; the caller is then answered at once.
    if (done) done();
}
