// Radio buttons, and the group that keeps one of them selected. A parent owns each; the group also holds its buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/CheckButton.h"

namespace engine {

class RadioGroup;

class RadioButton : public CheckButton {
public:
    // These give null when the background or the cross is missing.
    static RadioButton* create(std::string_view background, std::string_view cross,
                               PictureKind kind = PictureKind::kFile);
    static RadioButton* create(const Pictures& pictures, PictureKind kind = PictureKind::kFile);

protected:
    void releaseUpEvent() override;
    void dispatchSelectChangedEvent(bool selected) override;

private:
    friend class RadioGroup;

    RadioGroup* m_group = nullptr;
};

/// It draws nothing and does not place its buttons; they have parents of their own.
class RadioGroup : public Widget {
public:
    using Callback = std::function<void(RadioButton* button, int index)>;

    static RadioGroup* create();
    ~RadioGroup() override;

    /// The first button is selected, without a report.
    void addRadioButton(RadioButton* button);
    int getButtonCount() const { return static_cast<int>(m_buttons.size()); }
    /// Null when there is no such button.
    RadioButton* getButton(int index) const;

    /// Runs the callback, even when that button was selected already. An index out of range does nothing.
    void setSelectedButton(int index);
    /// -1 without buttons.
    int getSelectedButtonIndex() const { return m_selected; }
    /// Runs when a tap selects another button, and on `setSelectedButton`.
    void setSelectionCallback(Callback callback) { m_onSelected = std::move(callback); }

private:
    friend class RadioButton;

    int indexOf(const RadioButton* button) const;

    std::vector<Ref<RadioButton>> m_buttons;
    int m_selected = -1;
    Callback m_onSelected;
};

}  // namespace engine
