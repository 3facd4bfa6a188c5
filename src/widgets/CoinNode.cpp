/*
 * Draws a text as a row of sprites, by way of a map from characters to frame names. init fills the
 * map with the coin glyphs, and the loaders overwrite entries, so characters they leave out keep
 * their earlier picture. The setNumber methods differ in how closely the glyphs stand and in where
 * the sprites come from; LayOut does the work for all of them. The loader belonging to a style has
 * to run before its setNumber method.
 */
#include "widgets/CoinNode.h"

#include <cmath>
#include <utility>

#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/Resources.h"
#include "widgets/RiseAndFade.h"

using engine::Sprite;

namespace {

Sprite* GlyphFromFrame(const std::string& name) {
    return Sprite::createFromFrame(name);
}

/// 万 and 亿 have traditional twins, 萬 and 億.
std::string UnitFrame(const std::string& simplified) {
    // Swaps the ending after the last dot: "CoinNumber/w.png" stays as it is or becomes
    // "CoinNumber/w_f.png", as ReaderText chooses.
    return simplified.substr(0, simplified.rfind('.')) + ReaderText(".png", "_f.png");
}

}  // namespace

CCoinNode* CCoinNode::create() {
    return engine::create<CCoinNode>();
}

bool CCoinNode::init() {
    m_numFrames = {{',', "CoinNumber/d.png"},
                   {'.', "CoinNumber/p.png"},
                   {'w', UnitFrame("CoinNumber/w.png")},
                   {'y', UnitFrame("CoinNumber/y.png")},
                   {'-', "CoinNumber/-.png"},
                   {'x', "CoinNumber/x.png"}};
    MapDigits("CoinNumber/");
    return true;
}

void CCoinNode::setNumber(const std::string& text, float scale) {
    LayOut(text, scale, {.glyph = 2, .comma = 1}, GlyphFromFrame);
}

// The comma and 'x' are not replaced here, so they keep the frames that init gave them.
void CCoinNode::LoadNumUI_Room() {
    const std::string prefix = "RoomNumber/RoomNumber1_";
    MapDigits(prefix);
    m_numFrames['.'] = prefix + "P.png";
    m_numFrames['w'] = UnitFrame(prefix + "W.png");
    m_numFrames['y'] = UnitFrame(prefix + "Y.png");
    m_numFrames['-'] = prefix + "J.png";
}

void CCoinNode::setNumberRoom(const std::string& text, float scale) {
    LayOut(text, scale, {.glyph = 6, .comma = 3}, GlyphFromFrame);
}

void CCoinNode::LoadNumRoomTexas() {
    MapSpelledGlyphs();
    m_numFrames['+'] = "+.png";
    // The plus sign's frame stands for the whole sheet: if it is cached, the sheet is not loaded
    // again.
    if (!engine::frameCache().contains("+.png")) LoadTexture("Pack/roomNum.plist", "Pack/roomNum.png");
}

void CCoinNode::setNumberRoomTexas(const std::string& text, float scale) {
    LayOut(text, scale, {.glyph = 0, .comma = 3}, GlyphFromFrame);
}

void CCoinNode::setPinMap(std::map<std::string, pinMap_t> pinMaps) {
    m_pinMaps = std::move(pinMaps);
    MapSpelledGlyphs();
    m_numFrames['h'] = "yifan.png";
}

void CCoinNode::setNumberPinMap(const std::string& text, float scale) {
    LayOut(text, scale, {.glyph = 2, .comma = 1}, [this](const std::string& name) -> Sprite* {
        const auto pin = m_pinMaps.find(name);
        // A glyph without a pin gives null, which LayOut skips without leaving a gap.
        if (pin == m_pinMaps.end()) return nullptr;
        Sprite* glyph = Sprite::create(pin->second.fileName);
        if (glyph) glyph->setTextureRect(pin->second.rect);
        return glyph;
    });
}

void CCoinNode::PlayAnim(int distance) {
    constexpr float kStaySeconds = 2.28F;
    // Only 0 picks the default rise; a negative distance is passed on as it is.
    runAction(RiseAndFade(distance != 0 ? distance : kDefaultRise, kStaySeconds));
}

void CCoinNode::MapDigits(const std::string& prefix) {
    for (char digit = '0'; digit <= '9'; ++digit) m_numFrames[digit] = prefix + digit + ".png";
}

void CCoinNode::MapSpelledGlyphs() {
    static constexpr std::pair<char, const char*> kGlyphs[] = {{',', "dou.png"}, {'.', "dian.png"}, {'g', "wanfan.png"},
                                                               {'k', "k.png"},   {'m', "m.png"},    {'b', "b.png"}};
    MapDigits("");
    for (const auto& [character, name] : kGlyphs) m_numFrames[character] = name;
    m_numFrames['w'] = ReaderText("wan.png", "wanfan.png");
    m_numFrames['y'] = ReaderText("yi.png", "yifan.png");
}

// The pen marks where the next glyph starts. For "1,2" at scale 1, with digits 20 wide, a comma 8
// wide and a narrowing of 2 and 1, the digit 1 stands at 0 and moves the pen to 18. The comma
// steps back to 17 and moves it to 22, where the 2 stands, and the row ends at 40.
void CCoinNode::LayOut(const std::string& text, float scale, Narrowing narrowing, const GlyphMaker& makeGlyph) {
    removeAllChildren();
    // The marker is -1, which would otherwise mirror the glyphs and move the pen backwards.
    if (scale == kNaturalScale) scale = 1;
    m_text = text;
    m_numSize = {};

    float pen = 0;
    for (char character : text) {
        const auto name = m_numFrames.find(character);
        Sprite* glyph = name != m_numFrames.end() ? makeGlyph(name->second) : nullptr;
        if (!glyph) continue;

        const int closer = character == ',' ? narrowing.comma : 0;
        pen -= closer;
        glyph->setAnchorPoint(engine::anchor::kBottomLeft);
        glyph->setScale(scale);
        glyph->setPosition(pen, 0);
        addChild(glyph);

        const engine::Size size = glyph->getContentSize();
        // Cutting the fraction keeps each glyph at a whole position even when the scale is not
        // whole.
        pen = std::trunc(pen + (size.width - narrowing.glyph - closer) * scale);
        m_numSize = {pen, size.height};
    }
}
