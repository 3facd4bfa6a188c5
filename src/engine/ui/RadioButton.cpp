/*
 * Keeps one button of a group selected. A button that reports itself selected sends its index to
 * the group, which deselects the one before and runs its callback.
 */
#include "engine/ui/RadioButton.h"

#include <algorithm>
#include <utility>

namespace engine {

RadioButton* RadioButton::create(std::string_view background, std::string_view cross, PictureKind kind) {
    return create({.background = background, .cross = cross}, kind);
}

RadioButton* RadioButton::create(const Pictures& pictures, PictureKind kind) {
    return engine::create<RadioButton>(pictures, kind);
}

void RadioButton::releaseUpEvent() {
    CheckButton::releaseUpEvent();
    // If the base has left the button off, it is turned on again and reported as selected, so a
    // tap does not leave a radio button off.
    if (isSelected()) return;
    setSelected(true);
    dispatchSelectChangedEvent(true);
}

void RadioButton::dispatchSelectChangedEvent(bool selected) {
    dispatchEvent(selected ? kSelected : kUnselected);
    if (selected && m_group) m_group->setSelectedButton(m_group->indexOf(this));
}

RadioGroup* RadioGroup::create() {
    return make<RadioGroup>();
}

RadioGroup::~RadioGroup() {
    // Buttons may outlive the group through their parents.
    for (RadioButton* button : m_buttons) button->m_group = nullptr;
}

void RadioGroup::addRadioButton(RadioButton* button) {
    if (!button || button->m_group) return;
    button->m_group = this;
    button->setSelected(m_buttons.empty());
    if (m_buttons.empty()) m_selected = 0;
    m_buttons.emplace_back(button);
}

RadioButton* RadioGroup::getButton(int index) const {
    return index >= 0 && index < getButtonCount() ? m_buttons[index].get() : nullptr;
}

int RadioGroup::indexOf(const RadioButton* button) const {
    // A button outside the group gives the count, which getButton turns into null.
    return static_cast<int>(std::ranges::find(m_buttons, button, &Ref<RadioButton>::get) - m_buttons.begin());
}

void RadioGroup::setSelectedButton(int index) {
    RadioButton* button = getButton(index);
    if (!button) return;
    // Not null here: the first button sets the index, and buttons are not taken out again. With 0
    // selected, a call with 2 stores 2 first, so listeners of button 0 already read the new index.
    RadioButton* before = getButton(std::exchange(m_selected, index));
    button->setSelected(true);
    if (before != button) {
        before->setSelected(false);
        before->dispatchSelectChangedEvent(false);
    }
    if (const auto callback = m_onSelected) callback(button, index);
}

}  // namespace engine
