// One line of text that the player edits. Its parent owns it.
#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class EditBox;
class NinePatch;
class Panel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    /// However the edit ends: the return key, a tap elsewhere, or the box leaving the screen.
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key, just before the edit ends.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// Tab moves on to the next box of the same delegate.
class EditBox : public Widget, private TextInputClient {
public:
    /// Which characters can be typed.
    enum class InputMode { kSingleLine, kNumeric, kPhoneNumber, kEmailAddress };
    /// A password is masked. Capitals, like the return key's label, are a hint for an on-screen keyboard.
    enum class InputFlag { kNone, kPassword, kInitialCapsWord };
    enum class ReturnKey { kDefault, kDone };

    /// The background is a nine-patch; when it is missing, the box has none.
    static EditBox* create(Size size, std::string_view background = {}, PictureKind kind = PictureKind::kFile);
    EditBox();

    /// Not owned; it must be an ancestor of the box or outlive it.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// Does not notify the delegate.
    void setText(std::string_view text);
    std::string getText() const;
    void setPlaceholder(std::string text);
    const std::string& getPlaceholder() const { return m_placeholderText; }
    /// In characters; 0 or less is no limit. It limits typing, not `setText`.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }

    /// Of the text and the placeholder.
    void setFontSize(float size);
    void setFontColor(Color3 color);
    Color3 getFontColor() const { return m_label->getTextColor().rgb(); }
    /// Until it is chosen, the placeholder takes a faded form of the text's colour.
    void setPlaceholderColor(Color3 color);
    Color3 getPlaceholderColor() const { return m_placeholder->getTextColor().rgb(); }

    void setInputMode(InputMode mode) { m_mode = mode; }
    InputMode getInputMode() const { return m_mode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_flag; }
    void setReturnKey(ReturnKey key) { m_returnKey = key; }
    ReturnKey getReturnKey() const { return m_returnKey; }

    /// What a tap does.
    void beginEditing();
    bool isEditing() const { return m_editing; }
    /// The text as the player sees it, masked or with the input method's unfinished text.
    const std::string& getShownText() const { return m_label->getString(); }

    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

protected:
    void releaseUpEvent() override;
    void updateParts() override;

private:
    void onTextInput(std::string_view text) override;
    void onTextComposition(std::string_view text) override;
    void onKey(Key key) override;
    void onTextInputEnded() override;

    bool accepts(char32_t character) const;
    std::u32string masked(std::u32string text) const;
    std::size_t caretNearest(Vec2 worldPoint) const;
    void moveCaret(std::size_t position);
    void eraseAt(std::size_t position);
    void textChanged();
    void editNextBox();
    void updateCaret(float x);

    NinePatch* m_background;
    Panel* m_window;
    Label* m_label;
    Label* m_placeholder;
    std::string m_placeholderText;
    bool m_placeholderColorChosen = false;
    Panel* m_caret;
    EditBoxDelegate* m_delegate = nullptr;

    std::u32string m_text;
    std::u32string m_composition;
    std::size_t m_caretPosition = 0;
    float m_scroll = 0;
    int m_maxLength = 0;
    InputMode m_mode = InputMode::kSingleLine;
    InputFlag m_flag = InputFlag::kNone;
    ReturnKey m_returnKey = ReturnKey::kDefault;
    bool m_editing = false;
};

}  // namespace engine
