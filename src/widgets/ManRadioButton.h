// A radio button whose background and cross each have a picture for either state, and the group that keeps at most one
// such button selected. A parent owns each; the group also holds its buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/CheckButton.h"

class CUIManRadioButtonGroup;

class CUIManRadioButton : public engine::CheckButton {
public:
    enum class EventType { kSelected = 0, kUnselected = 1 };
    using Listener = std::function<void(CUIManRadioButton* button, EventType event)>;

    static CUIManRadioButton* create();
    static CUIManRadioButton* createInstance() { return create(); }
    /// Null when the background or the cross is missing.
    static CUIManRadioButton* create(const std::string& backGround, const std::string& backGroundSelected,
                                     const std::string& cross, const std::string& crossSelected,
                                     engine::PictureKind kind = engine::PictureKind::kFile);

    /// Keeps the cross showing in both states, and makes a press shrink the button.
    void initMan();

    /// These take effect at the next change of state.
    void SetBackGround(std::string picture) { m_BackGroundFile = std::move(picture); }
    void SetBackGroundSelected(std::string picture) { m_BackGroundSelectedFile = std::move(picture); }
    void SetCross(std::string picture) { m_CrossFile = std::move(picture); }
    void SetCrossSelected(std::string picture) { m_CrossSelectedFile = std::move(picture); }
    void SetCrossPosition(engine::Vec2 position) { m_CrossPosition = position; }

    void HideCross();
    void HideOneBack();

    /// Notifies nobody.
    void setSelected(bool selected) override;
    void addEventListener(Listener listener) { m_listener = std::move(listener); }

    std::string getDescription() const override { return "ManRadioButton"; }

protected:
    void releaseUpEvent() override;
    void dispatchSelectChangedEvent(bool selected) override;
    bool showsCross() const override { return m_showsCross; }
    engine::Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const engine::Widget* model) override;

private:
    friend class CUIManRadioButtonGroup;

    bool IsInCheckRadioGroup() const;

    std::string m_BackGroundSelectedFile;
    std::string m_BackGroundFile;
    std::string m_CrossFile;
    engine::Vec2 m_CrossPosition;
    std::string m_CrossSelectedFile;
    /// Weak, since a button or its clone may outlive the group.
    std::weak_ptr<CUIManRadioButtonGroup> m_Group;
    Listener m_listener;
    bool m_showsCross = false;
};

class CUIManRadioButtonGroup : public engine::Widget {
public:
    enum class EventType { kSelectChanged = 0 };
    using Listener = std::function<void(CUIManRadioButton* selected, int index, EventType event)>;

    static CUIManRadioButtonGroup* create();

    void addEventListener(Listener listener) { m_listener = std::move(listener); }

    /// A group that needs a selection selects its first button, without an event.
    virtual void addRadioButton(CUIManRadioButton* button);
    virtual void removeRadioButton(CUIManRadioButton* button);
    virtual void removeAllRadioButtons();
    int getNumberOfRadioButtons() const { return static_cast<int>(m_RadioButtons.size()); }
    /// Null when there is no such button.
    CUIManRadioButton* getRadioButtonByIndex(int index) const;

    /// -1 without a selection.
    virtual int getSelectedButtonIndex() const { return IndexOf(m_SelectedButton); }
    /// Tells the listener, even when the selection stays. An index out of range does nothing.
    virtual void setSelectedButton(int index);
    virtual void setSelectedButton(CUIManRadioButton* button);
    /// Only the button that was selected before reports.
    virtual void setSelectedButtonWithoutEvent(int index);
    virtual void setSelectedButtonWithoutEvent(CUIManRadioButton* button);
    void deselect();
    void ResetAll() { deselect(); }

    void setAllowedNoSelection(bool allowed);
    bool isAllowedNoSelection() const { return m_AllowedNoSelection; }

    /// From then on a tap on the selected button unselects it, though the group still counts it as its selection.
    void enableCheckRadio() { m_CheckRadio = true; }
    bool isCheckRadio() const { return m_CheckRadio; }

    std::string getDescription() const override { return "ManRadioButtonGroup"; }

protected:
    engine::Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const engine::Widget* model) override;

private:
    friend class CUIManRadioButton;

    int IndexOf(const CUIManRadioButton* button) const;
    bool LacksSelection() const { return !m_AllowedNoSelection && !m_SelectedButton; }
    void onChangedRadioButtonSelect(CUIManRadioButton* button);

    engine::Ref<CUIManRadioButton> m_SelectedButton;
    std::vector<engine::Ref<CUIManRadioButton>> m_RadioButtons;
    Listener m_listener;
    bool m_AllowedNoSelection = false;
    bool m_CheckRadio = false;
    /// Owns nothing; it is what the buttons' weak pointers watch.
    std::shared_ptr<CUIManRadioButtonGroup> m_self{this, [](CUIManRadioButtonGroup*) {}};
};
