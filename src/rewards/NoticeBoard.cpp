/*
 * Builds a notice from the parts that a derived board hands to `InitBoard`: it loads the pack if
 * one is named, lays out background, title and text, and lets `FillText` supply the words;
 * `cleanup` releases the pack again.
 */
#include "rewards/NoticeBoard.h"

#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"

namespace {

constexpr char kPackFolder[] = "Pack/";

}  // namespace

bool CNoticeBoard::InitBoard(Parts parts) {
    if (!CPopuLayer::init()) return false;
    // Stored before `InitView` reads the title's node and key, and kept so that `cleanup` can
    // release the same pack.
    m_parts = std::move(parts);
    if (!m_parts.pack.empty()) CLandVantaMain::instance()->LoadPackTexture(m_parts.pack, kPackFolder, true);
    InitView();
    return true;
}

void CNoticeBoard::cleanup() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    if (!m_parts.pack.empty()) controller->UnLoadPackTexture(m_parts.pack, kPackFolder);
    controller->RemoveSpriteTexture(m_bgSprite);
    CPopuLayer::cleanup();
}

void CNoticeBoard::InitView() {
    m_centerNode = AddNodeCom(layout::kGongGao, "GongGaoNode", this);
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(layout::kGongGao, "GongGaoBG", m_centerNode);
    m_titleSprite = AddSpriteCom(layout::kGongGao, m_parts.titleNode, m_centerNode);
    if (engine::Label* text = AddLabelCom(layout::kGongGao, "GongGaoInfo", m_centerNode)) FillText(text);
    // Comes after the title sprite is made, since it sets that sprite's picture.
    Localized();
}

void CNoticeBoard::Localized() {
    LocalizedIt(m_titleSprite, m_parts.titlePictureKey);
}

bool CNoticeBoard::onTouchBegan(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_bgSprite)) DismissIt(this);
    return true;
}
