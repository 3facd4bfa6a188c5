/*
 * Builds the arrows from a layout, then moves them up or down to a tab's height while their column
 * stays fixed. If the layout yields no node, SlideTo does nothing.
 */
#include "widgets/TabMarker.h"

#include "app/LayoutBuilders.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace {

constexpr float kSlideSeconds = 0.3F;

}  // namespace

void TabMarker::Build(const std::string& layout, engine::Node* parent) {
    m_node = AddNodeCom(layout, "ArrowNode", parent);
    if (!m_node) return;
    AddSpriteCom(layout, "ArrowSprite1", m_node);
    AddSpriteCom(layout, "ArrowSprite2", m_node);
    m_x = static_cast<int>(m_node->getPositionX());
}

void TabMarker::SlideTo(const engine::Node& tab) {
    if (!m_node) return;
    // Ends a slide still under way, so two moves never pull at the node together.
    m_node->stopAllActions();
    m_node->runAction(engine::act::moveTo(kSlideSeconds, engine::Vec2(m_x, tab.getPositionY())));
}
