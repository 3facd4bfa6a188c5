/*
 * Lays out a signed number as a row of glyph sprites, which `PlayAnim` then lets rise and fade.
 * `setNumber` replaces the whole row, so it can be called again with a new amount.
 */
#include "widgets/AddMoney.h"

#include <cmath>
#include <cstdlib>

#include "engine/Sprite.h"
#include "widgets/RiseAndFade.h"

using engine::Sprite;

namespace {

// With the prefix "#AwardNum/", -50 gives "losemin", "lose5" and "lose0", each after the prefix
// and before ".png". Zero counts as a win.
std::vector<std::string> GlyphNames(int amount, const std::string& prefix) {
    const std::string colouring = prefix + (amount >= 0 ? "win" : "lose");
    std::vector<std::string> names{colouring + (amount >= 0 ? "add" : "min") + ".png"};
    // Widened first, because the lowest int has no positive counterpart in an int.
    for (char digit : std::to_string(std::abs(std::int64_t{amount}))) names.push_back(colouring + digit + ".png");
    return names;
}

}  // namespace

CAddMoney* CAddMoney::create() {
    return engine::create<CAddMoney>();
}

void CAddMoney::setNumber(int amount, const std::string& prefix) {
    removeAllChildren();
    m_amount = amount;
    m_numSprites.clear();
    m_numSize = {};
    m_numRoot = Node::create();
    addChild(m_numRoot);

    float pen = 0;
    for (const std::string& name : GlyphNames(amount, prefix)) {
        Sprite* glyph = name.starts_with('#') ? Sprite::createFromFrame(name.substr(1)) : Sprite::create(name);
        if (!glyph) continue;
        glyph->setAnchorPoint(engine::anchor::kBottomLeft);
        glyph->setPosition(pen, 0);
        m_numRoot->addChild(glyph);
        m_numSprites.emplace_back(glyph);

        const engine::Size size = glyph->getContentSize();
        // Keeps each glyph at a whole position: after a width of 20.6 the next starts at 20, while
        // `m_numSize` adds the full 20.6.
        pen = std::trunc(pen + size.width);
        m_numSize = {m_numSize.width + size.width, size.height};
    }
    // Comes last, since `setOpacity` reaches only the glyphs already in `m_numSprites`.
    setOpacity(0);
}

void CAddMoney::PlayAnim(int rise) {
    constexpr float kStaySeconds = 1.5F;
    runAction(RiseAndFade(rise, kStaySeconds));
}

void CAddMoney::setScale(float scale) {
    for (Node* glyph : m_numSprites) glyph->setScale(scale);
}

void CAddMoney::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* glyph : m_numSprites) glyph->setOpacity(opacity);
}
