/*
 * Draws a two-state button from five sprites that stay attached; updateParts shows or hides them
 * by the enabled, highlighted and selected states. setSelected only changes the state and redraws,
 * whereas a tap on a check box also reports the new state, first to its callback and then as a
 * widget event.
 */
#include "engine/ui/CheckButton.h"

namespace engine {
namespace {

/// False when a picture is named and missing.
bool show(Sprite* renderer, std::string_view picture, PictureKind kind) {
    const auto frame = loadPicture(picture, kind);
    if (frame) renderer->setSpriteFrame(*frame);
    return frame || picture.empty();
}

}  // namespace

CheckButton::CheckButton() {
    // The order of renderers() puts the crosses after the backgrounds.
    for (Sprite* renderer : renderers()) addPart(renderer);
    setTouchEnabled(true);
}

std::array<Sprite*, 5> CheckButton::renderers() const {
    return {m_background, m_selectedBackground, m_disabledBackground, m_cross, m_disabledCross};
}

bool CheckButton::init(const Pictures& pictures, PictureKind kind) {
    m_kind = kind;
    // Only these two decide the result; the three pictures below are optional, and their failure
    // is ignored.
    if (!show(m_background, pictures.background, kind) || !show(m_cross, pictures.cross, kind)) return false;
    show(m_selectedBackground, pictures.selectedBackground, kind);
    show(m_disabledBackground, pictures.disabledBackground, kind);
    show(m_disabledCross, pictures.disabledCross, kind);
    // Set anew by each init, so a subclass that wants ignoreSelectedBackground must call it
    // afterwards.
    m_hasSelectedBackground = m_selectedBackground->getTexture() != nullptr;
    refresh();
    return true;
}

bool CheckButton::loadTextureBackground(std::string_view picture, PictureKind kind) {
    // Unlike in show, an empty name counts as a failure here.
    const bool loaded = !picture.empty() && show(m_background, picture, kind);
    refresh();
    return loaded;
}

void CheckButton::setContentSize(Size size) {
    // With adaptation off, updateParts no longer gives the crosses back their own size.
    setContentAdaptation(false);
    Widget::setContentSize(size);
}

void CheckButton::setSelected(bool selected) {
    m_selected = selected;
    updateParts();
}

void CheckButton::updateParts() {
    // Without a disabled picture, the normal one stays visible on a disabled button.
    const bool greyBackground = !isEnabled() && m_disabledBackground->getTexture();
    const bool greyCross = !isEnabled() && m_disabledCross->getTexture();
    const bool pressedBackground = isHighlighted() && m_hasSelectedBackground;
    m_background->setVisible(!greyBackground && !pressedBackground);
    m_selectedBackground->setVisible(pressedBackground);
    m_disabledBackground->setVisible(greyBackground);
    m_cross->setVisible(showsCross() && !greyCross);
    m_disabledCross->setVisible(showsCross() && greyCross);

    for (Sprite* renderer : renderers()) {
        stretchOver(renderer);
        renderer->setScale(isHighlighted() && !m_hasSelectedBackground ? 1 + m_zoomScale : 1);
    }
    if (!adaptsToContent()) return;
    // Undoes the stretching above for the crosses, which keep their pictures' sizes until the
    // button is given one.
    for (Sprite* cross : {m_cross, m_disabledCross}) cross->setContentSize(cross->getSpriteFrame().size);
}

void CheckButton::copySpecialProperties(const Widget* model) {
    const auto* other = dynamic_cast<const CheckButton*>(model);
    if (!other) return;
    for (std::size_t i = 0; i < renderers().size(); ++i) {
        // Both arrays have the same order, so equal indices mean the same part.
        renderers()[i]->setSpriteFrame(other->renderers()[i]->getSpriteFrame());
    }
    m_kind = other->m_kind;
    m_zoomScale = other->m_zoomScale;
    m_hasSelectedBackground = other->m_hasSelectedBackground;
    m_selected = other->m_selected;
    refresh();
}

CheckBox* CheckBox::create(std::string_view background, std::string_view cross, PictureKind kind) {
    return engine::create<CheckBox>(Pictures{.background = background, .cross = cross}, kind);
}

void CheckBox::releaseUpEvent() {
    CheckButton::releaseUpEvent();
    setSelected(!isSelected());
    // setSelected is virtual, so the state it really left is reported, not the one asked for.
    dispatchSelectChangedEvent(isSelected());
}

void CheckBox::dispatchSelectChangedEvent(bool selected) {
    // A copy is called, so the callback may replace itself through setToggledCallback while it
    // runs.
    if (const auto callback = m_onToggled) callback(this, selected);
    dispatchEvent(selected ? kSelected : kUnselected);
}

}  // namespace engine
