/*
 * Keeps a picture for each state and shows them through one renderer, so a change of state swaps
 * the frame rather than the node. Every loader goes through load, which stores a found picture and
 * calls refresh; updateParts derives the frame, the shader, the title's place and the zoom from
 * the current state. The title label is made by the first title setter that runs.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/VertexShader.h"

namespace engine {
namespace {

constexpr float kZoomSeconds = 0.05F;

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// kept.
constexpr const char* kGreyFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// Made on first use and shared by all buttons. The reference is never deleted, so the program
// lasts as long as the process.
Program* greyProgram() {
    static const auto* program = new Ref<Program>(make<Program>(kVertexShader, kGreyFragmentShader));
    return *program;
}

}  // namespace

Button* Button::create() {
    return make<Button>();
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled, PictureKind kind) {
    return engine::create<Button>(normal, pressed, disabled, kind);
}

Button::Button() {
    setTouchEnabled(true);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled, PictureKind kind) {
    loadTextures(normal, pressed, disabled, kind);
    // Only a named normal picture can fail the creation; missing pressed or disabled pictures are
    // made up for in updateParts.
    return normal.empty() || m_normal.texture;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          PictureKind kind) {
    loadTextureNormal(normal, kind);
    loadTexturePressed(pressed, kind);
    loadTextureDisabled(disabled, kind);
}

void Button::loadTextureNormal(std::string_view picture, PictureKind kind) {
    load(m_normal, picture, kind);
}

void Button::loadTexturePressed(std::string_view picture, PictureKind kind) {
    load(m_pressed, picture, kind);
}

void Button::loadTextureDisabled(std::string_view picture, PictureKind kind) {
    load(m_disabled, picture, kind);
}

void Button::load(SpriteFrame& slot, std::string_view picture, PictureKind kind) {
    if (auto frame = loadPicture(picture, kind)) {
        slot = std::move(*frame);
        refresh();
    }
}

Label* Button::title() {
    if (!m_title) {
        m_title = Label::create();
        m_title->setAlignment(HAlign::kCenter, VAlign::kCenter);
        addPart(m_title);
        updateParts();
    }
    return m_title;
}

void Button::setTitleText(std::string text) {
    title()->setString(std::move(text));
}

void Button::setTitleFontSize(float size) {
    title()->setFontSize(size);
}

void Button::setTitleColor(Color3 color) {
    title()->setTextColor(color);
}

void Button::updateParts() {
    // Disabled goes before pressed.
    const SpriteFrame& wanted = !isEnabled() ? m_disabled : isHighlighted() ? m_pressed : m_normal;
    NinePatch* picture = getRenderer();
    picture->setSpriteFrame(wanted.texture ? wanted : m_normal);
    picture->setProgram(!isEnabled() && !m_disabled.texture ? greyProgram() : nullptr);
    stretchOver(picture);

    // A caller may have nudged the title, which a mere press must not undo.
    const Vec2 center = getContentSize().center();
    // The title moves by as much as the centre did: from (50, 20) to (60, 20) it goes 10 to the
    // right and keeps its offset.
    if (m_title) m_title->setPosition(m_title->getPosition() + center - std::exchange(m_titleCenter, center));
    zoomTo(m_zoomsOnPress && isHighlighted() ? 1 + m_zoomScale : 1);
}

void Button::zoomTo(float scale) {
    // Every update comes through here, so an unchanged target must return early or the animation
    // would start over. By default a press aims at 1.1 and a release at 1.
    if (std::exchange(m_currentZoom, scale) == scale) return;
    for (Node* part : std::initializer_list<Node*>{getRenderer(), m_title}) {
        if (!part) continue;
        // This also ends actions that a caller has started on the title.
        part->stopAllActions();
        part->runAction(act::scaleTo(kZoomSeconds, scale));
    }
}

}  // namespace engine
