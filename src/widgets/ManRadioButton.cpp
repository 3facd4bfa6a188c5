/*
 * Swaps the pictures of a radio button as its state changes, and keeps a group's selection in step
 * with its buttons. A tap first sets the button's state, then tells the button's own listener, and
 * last the group, which unselects the button chosen before and reports to its own listener. A
 * selection made through the group runs the other way, from the group to the button's setSelected.
 * The button's link back is a weak pointer, so one whose group is gone acts as if it had none.
 */
#include "widgets/ManRadioButton.h"

#include <algorithm>

#include "engine/Sprite.h"

CUIManRadioButton* CUIManRadioButton::create() {
    return engine::create<CUIManRadioButton>();
}

CUIManRadioButton* CUIManRadioButton::create(const std::string& backGround, const std::string& backGroundSelected,
                                             const std::string& cross, const std::string& crossSelected,
                                             engine::PictureKind kind) {
    // The normal background also fills the selected slot, because setSelected later puts one
    // picture into both background renderers. The four names stored below are first read at the
    // next change of state.
    auto* button =
        engine::create<CUIManRadioButton>(Pictures{backGround, backGround, cross, backGround, backGround}, kind);
    if (!button) return nullptr;
    button->SetBackGround(backGround);
    button->SetBackGroundSelected(backGroundSelected);
    button->SetCross(cross);
    button->SetCrossSelected(crossSelected);
    button->initMan();
    return button;
}

void CUIManRadioButton::initMan() {
    constexpr float kPressedShrink = -0.05F;
    m_showsCross = true;
    ignoreSelectedBackground();
    setZoomScale(kPressedShrink);
    refresh();
}

void CUIManRadioButton::HideCross() {
    m_showsCross = false;
    refresh();
}

void CUIManRadioButton::HideOneBack() {
    ignoreSelectedBackground();
    refresh();
}

void CUIManRadioButton::setSelected(bool selected) {
    // An unchanged state returns before any picture is loaded, so new names set meanwhile stay
    // unseen until the state really flips.
    if (selected == isSelected()) return;
    const auto show = [this](engine::Sprite* renderer, const std::string& name) {
        // A picture that fails to load leaves the renderer with the one it had.
        if (const auto picture = engine::loadPicture(name, getPictureKind())) renderer->setSpriteFrame(*picture);
    };
    const std::string& background = selected ? m_BackGroundSelectedFile : m_BackGroundFile;
    show(getBackgroundRenderer(), background);
    show(getSelectedBackgroundRenderer(), background);
    show(getCrossRenderer(), selected ? m_CrossSelectedFile : m_CrossFile);
    CheckButton::setSelected(selected);
}

void CUIManRadioButton::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Outside a check group a tap can't unselect, so tapping the selected button ends here without
    // any event.
    if (isSelected() && !IsInCheckRadioGroup()) return;
    const bool selected = !isSelected();
    setSelected(selected);
    dispatchSelectChangedEvent(selected);
}

void CUIManRadioButton::dispatchSelectChangedEvent(bool selected) {
    const EventType event = selected ? EventType::kSelected : EventType::kUnselected;
    // The listener is called through a copy, so it may replace itself with addEventListener while
    // it runs.
    if (const Listener listener = m_listener) listener(this, event);
    dispatchEvent(static_cast<int>(event));
    // An ordinary group hears only of selections; a check group hears of both changes.
    if (const auto group = m_Group.lock(); group && (selected || group->isCheckRadio())) {
        group->onChangedRadioButtonSelect(this);
    }
}

void CUIManRadioButton::copySpecialProperties(const engine::Widget* model) {
    const auto* other = dynamic_cast<const CUIManRadioButton*>(model);
    if (!other) return;
    m_showsCross = other->m_showsCross;
    CheckButton::copySpecialProperties(model);
    m_listener = other->m_listener;
    setEventCallback(other->getEventCallback());
    m_Group = other->m_Group;
}

bool CUIManRadioButton::IsInCheckRadioGroup() const {
    const auto group = m_Group.lock();
    return group && group->isCheckRadio();
}

CUIManRadioButtonGroup* CUIManRadioButtonGroup::create() {
    return engine::create<CUIManRadioButtonGroup>();
}

void CUIManRadioButtonGroup::addRadioButton(CUIManRadioButton* button) {
    if (!button) return;
    button->m_Group = m_self;
    m_RadioButtons.emplace_back(button);
    if (LacksSelection()) setSelectedButtonWithoutEvent(button);
}

void CUIManRadioButtonGroup::removeRadioButton(CUIManRadioButton* button) {
    if (IndexOf(button) < 0) return;
    // The link is cut before deselect, so the button's own listener hears of the change but the
    // group does not.
    button->m_Group.reset();
    if (button == m_SelectedButton) deselect();
    std::erase(m_RadioButtons, button);
    // The literal 0 picks the int overload and so the first remaining button; an emptied group
    // finds none and stays without a selection.
    if (LacksSelection()) setSelectedButtonWithoutEvent(0);
}

void CUIManRadioButtonGroup::removeAllRadioButtons() {
    while (!m_RadioButtons.empty()) removeRadioButton(m_RadioButtons.front());
}

CUIManRadioButton* CUIManRadioButtonGroup::getRadioButtonByIndex(int index) const {
    return index >= 0 && index < getNumberOfRadioButtons() ? m_RadioButtons[index].get() : nullptr;
}

void CUIManRadioButtonGroup::setSelectedButton(int index) {
    if (CUIManRadioButton* button = getRadioButtonByIndex(index)) setSelectedButton(button);
}

void CUIManRadioButtonGroup::setSelectedButton(CUIManRadioButton* button) {
    setSelectedButtonWithoutEvent(button);
    // Passes the selection as it now stands, not the argument: a button from outside the group was
    // refused above and must not be recorded here.
    onChangedRadioButtonSelect(m_SelectedButton);
}

void CUIManRadioButtonGroup::setSelectedButtonWithoutEvent(int index) {
    if (CUIManRadioButton* button = getRadioButtonByIndex(index)) setSelectedButtonWithoutEvent(button);
}

void CUIManRadioButtonGroup::setSelectedButtonWithoutEvent(CUIManRadioButton* button) {
    // Null means "select nothing" and is accepted only where the group allows that.
    const bool selectable = button ? IndexOf(button) >= 0 : m_AllowedNoSelection;
    if (!selectable || button == m_SelectedButton) return;
    deselect();
    m_SelectedButton = button;
    if (button) button->setSelected(true);
}

void CUIManRadioButtonGroup::deselect() {
    if (CUIManRadioButton* button = m_SelectedButton) {
        button->setSelected(false);
        button->dispatchSelectChangedEvent(false);
    }
    // Cleared only after the dispatch. In a check group the dispatch calls back into
    // onChangedRadioButtonSelect, which would take a button that no longer matches the selection
    // for a newly chosen one and record it again.
    m_SelectedButton.reset();
}

void CUIManRadioButtonGroup::setAllowedNoSelection(bool allowed) {
    m_AllowedNoSelection = allowed;
    if (LacksSelection()) setSelectedButton(0);
}

void CUIManRadioButtonGroup::copySpecialProperties(const engine::Widget* model) {
    const auto* other = dynamic_cast<const CUIManRadioButtonGroup*>(model);
    if (!other) return;
    m_listener = other->m_listener;
    setEventCallback(other->getEventCallback());
    m_SelectedButton = other->m_SelectedButton;
    m_AllowedNoSelection = other->m_AllowedNoSelection;
    m_RadioButtons = other->m_RadioButtons;
}

int CUIManRadioButtonGroup::IndexOf(const CUIManRadioButton* button) const {
    const auto found = std::ranges::find(m_RadioButtons, button, &engine::Ref<CUIManRadioButton>::get);
    return found != m_RadioButtons.end() ? static_cast<int>(found - m_RadioButtons.begin()) : -1;
}

void CUIManRadioButtonGroup::onChangedRadioButtonSelect(CUIManRadioButton* button) {
    // After a tap on B while A is selected, A is unselected and reports, then B is recorded. When
    // the button already is the selection, only the report below is made.
    if (button != m_SelectedButton) {
        deselect();
        m_SelectedButton = button;
    }
    if (const Listener listener = m_listener) listener(button, IndexOf(button), EventType::kSelectChanged);
    dispatchEvent(static_cast<int>(EventType::kSelectChanged));
}
