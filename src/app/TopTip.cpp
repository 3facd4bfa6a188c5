/*
 * Builds the banner from the login scene's layout nodes, slides it in and lets it remove itself.
 * Its texture pack is loaded in `init`, before the sprite that uses it.
 */
#include "app/TopTip.h"

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Label.h"

namespace {

constexpr char kPack[] = "tips_bg_translucence";
constexpr char kPackFolder[] = "Image/";

constexpr engine::Vec2 kSlideFrom{0, 100};
constexpr float kSlideSeconds = 0.2F;

}  // namespace

CTopTip* CTopTip::create() {
    return engine::create<CTopTip>();
}

bool CTopTip::init() {
    CLandVantaMain::instance()->LoadPackTexture(kPack, kPackFolder);
    m_banner = AddNodeLoginScene("TipNode", this);
    if (m_banner) {
        AddSpriteLoginScene("TipBG", m_banner);
        m_label = AddLabelLoginScene("TipString", m_banner);
    }
    return true;
}

void CTopTip::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack, kPackFolder);
    Node::cleanup();
}

void CTopTip::Play(const std::string& text, float seconds) {
    using namespace engine::act;
    if (!m_label) return;
    m_label->setString(text);
    // Read before the shift, as the slide ends here; a banner is therefore played once.
    const engine::Vec2 rest = m_banner->getPosition();
    m_banner->setPosition(rest + kSlideFrom);
    // With `seconds` at 2, the banner goes after 2.2 seconds.
    m_banner->runAction(sequence(moveTo(kSlideSeconds, rest), delay(seconds), [this] { removeFromParent(); }));
}
