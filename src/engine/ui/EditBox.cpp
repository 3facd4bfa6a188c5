/*
 * Edits a line of text held as UTF-32, so the caret position and the length limit count code
 * points; UTF-8 is used only toward callers, labels and the input system. beginEditing registers
 * the box for text input, after which typed text, compositions and keys change m_text,
 * m_composition and m_caretPosition. Each such change passes through updateParts, which rebuilds
 * labels, scroll and caret from those fields. The delegate hears of the beginning, the end, the
 * return key and edits made by the user.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/NinePatch.h"
#include "engine/Utf8.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeightInFontSizes = 1.1F;
constexpr float kBlinkSeconds = 0.5F;
/// How far the hint's colour lies from the text's toward a middle grey: far enough to tell the two apart, and near
/// enough that the hint stays at least 4.5 : 1 against a box that its text suits, light or dark.
constexpr float kPlaceholderFade = 0.55F;
constexpr int kMiddleGrey = 128;

// Moves each channel 55 % of the way to 128: white's 255 becomes 185, and black's 0 becomes 70.
Color3 placeholderFor(Color3 text) {
    const auto fade = [](std::uint8_t channel) {
        return static_cast<int>(std::lround(channel + (kMiddleGrey - channel) * kPlaceholderFade));
    };
    return {fade(text.r), fade(text.g), fade(text.b)};
}
constexpr char32_t kMask = U'●';
constexpr char kEllipsis[] = "…";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

}  // namespace

EditBox* EditBox::create(Size size, std::string_view background, PictureKind kind) {
    auto* box = make<EditBox>();
    if (const auto frame = loadPicture(background, kind)) box->m_background->setSpriteFrame(*frame);
    box->setContentSize(size);
    return box;
}

EditBox::EditBox()
    : m_background(make<NinePatch>()),
      m_window(Panel::create()),
      m_label(Label::create()),
      m_placeholder(Label::create()),
      m_caret(Panel::create()) {
    addPart(m_background);
    addPart(m_window);
    m_window->setClippingEnabled(true);
    m_window->setCascadeOpacityEnabled(true);
    for (Node* node : std::initializer_list<Node*>{m_placeholder, m_label, m_caret}) {
        // Left-anchored, so that updateParts can give each node the x of its left edge within the
        // window.
        node->setAnchorPoint(anchor::kLeft);
        m_window->addChild(node);
    }
    setFontColor(color::kWhite);
    setTouchEnabled(true);
    refresh();
}

void EditBox::setText(std::string_view text) {
    // Taken as it is: neither the input mode nor the maximum length is applied, and the delegate
    // is not told.
    m_text = decodeUtf8(text);
    moveCaret(m_text.size());
}

std::string EditBox::getText() const {
    return encodeUtf8(m_text);
}

void EditBox::setPlaceholder(std::string text) {
    m_placeholderText = std::move(text);
    updateParts();
}

void EditBox::setFontSize(float size) {
    m_label->setFontSize(size);
    m_placeholder->setFontSize(size);
    updateParts();
}

void EditBox::setFontColor(Color3 color) {
    m_label->setTextColor(color);
    m_caret->setBackgroundColor(color);
    // The hint follows the text's colour until setPlaceholderColor has been called once.
    if (!m_placeholderColorChosen) m_placeholder->setTextColor(placeholderFor(color));
}

void EditBox::setPlaceholderColor(Color3 color) {
    m_placeholderColorChosen = true;
    m_placeholder->setTextColor(color);
}

void EditBox::setInputFlag(InputFlag flag) {
    m_flag = flag;
    updateParts();
}

// Showing

std::u32string EditBox::masked(std::u32string text) const {
    // One mask replaces one code point, so caret positions hold for the masked text too.
    if (m_flag == InputFlag::kPassword) std::ranges::fill(text, kMask);
    return text;
}

void EditBox::updateParts() {
    stretchOver(m_background);
    // A box 200 wide leaves a window of 184; one narrower than both paddings gets 0, not a
    // negative width.
    const Size window(std::max(0.0F, getContentSize().width - 2 * kPadding), getContentSize().height);
    m_window->setContentSize(window);
    m_window->setPositionX(kPadding);

    // The composition is shown at the caret but is not yet part of m_text. This first half is kept
    // apart because its width gives the caret's place below.
    const std::string beforeCaret = encodeUtf8(masked(m_text.substr(0, m_caretPosition) + m_composition));
    m_label->setString(beforeCaret + encodeUtf8(masked(m_text.substr(m_caretPosition))));
    // Decided while the label still holds the composition, so the hint vanishes as soon as
    // composing starts.
    m_placeholder->setVisible(m_label->getString().empty());
    // Out of editing, a text or hint too long for the box ends in an ellipsis where the box cuts it, not in half a
    // letter.
    const auto fit = [&](Label* label, std::u32string shown) {
        label->setString(encodeUtf8(shown));
        if (m_editing || label->getContentSize().width <= window.width) return;
        // Drops characters from the end until the rest fits together with the ellipsis. In a very
        // narrow box the ellipsis alone remains.
        while (!shown.empty() && label->getFont().measure(encodeUtf8(shown) + kEllipsis) > window.width) {
            shown.pop_back();
        }
        label->setString(encodeUtf8(shown) + kEllipsis);
    };
    if (!m_editing) fit(m_label, masked(m_text));
    fit(m_placeholder, decodeUtf8(m_placeholderText));

    // The line slides as little as it must to keep the caret in the window.
    const float room = std::max(0.0F, window.width - kCaretWidth);
    const float caretX = m_label->getFont().measure(beforeCaret);
    const float overflow = std::max(0.0F, m_label->getContentSize().width - room);
    // With a room of 182 and the caret at the end of a text 300 wide, a scroll of 0 becomes 118;
    // moving the caret to 100 then brings it to 100. The cap at the overflow pulls the line back
    // after deletions, so no gap opens on the right. Since room is never negative, the bounds of
    // the clamp stay in order.
    m_scroll = m_editing ? std::min(std::clamp(m_scroll, caretX - room, caretX), overflow) : 0;
    m_label->setPosition(-m_scroll, window.height / 2);
    m_placeholder->setPosition(0, window.height / 2);
    updateCaret(caretX - m_scroll);
}

void EditBox::updateCaret(float x) {
    m_caret->setContentSize({kCaretWidth, m_label->getFontSize() * kCaretHeightInFontSizes});
    m_caret->setPosition(x, getContentSize().height / 2);
    // Blinking may have left the caret hidden. Showing it and restarting the cycle keeps it
    // visible for the first half second after each update.
    m_caret->setVisible(m_editing);
    m_caret->stopAllActions();
    if (!m_editing) return;
    using namespace act;
    m_caret->runAction(forever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
}

// Starting and ending

void EditBox::onTouchEnded(const Touch& touch) {
    // The tap that starts editing puts the caret at the end; later taps put it at the gap nearest
    // to the finger.
    if (isHighlighted()) moveCaret(m_editing ? caretNearest(touch.location) : m_text.size());
    Widget::onTouchEnded(touch);
}

void EditBox::releaseUpEvent() {
    beginEditing();
    Widget::releaseUpEvent();
}

void EditBox::beginEditing() {
    if (m_editing) return;
    input().beginTextInput(this, this);
    m_editing = true;
    // Must follow the flag, by which updateParts replaces the shortened text with the whole and
    // shows the caret.
    updateParts();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::onTextInputEnded() {
    m_editing = false;
    // An unfinished composition is discarded, not added to the text.
    m_composition.clear();
    moveCaret(m_text.size());
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

// The edit ends now rather than in the next step, by when the delegate may have been destroyed.
void EditBox::onExit() {
    if (m_editing) input().endTextInput();
    Widget::onExit();
}

void EditBox::editNextBox() {
    Node* root = this;
    while (root->getParent()) root = root->getParent();
    std::vector<EditBox*> boxes;
    root->forEachVisible([&](Node& node) {
        auto* box = dynamic_cast<EditBox*>(&node);
        // Tab moves among the visible, enabled boxes that share this box's delegate, in the order
        // of the visit.
        if (box && box->m_delegate == m_delegate && box->isEnabled()) boxes.push_back(box);
    });
    const auto self = std::ranges::find(boxes, this);
    // After the last box comes the first. A box that is alone finds itself, and beginEditing
    // returns at once if it is already being edited.
    if (self != boxes.end()) (self + 1 == boxes.end() ? boxes.front() : self[1])->beginEditing();
}

// Editing

bool EditBox::accepts(char32_t character) const {
    switch (m_mode) {
        case InputMode::kNumeric:
            return isDigit(character);
        case InputMode::kPhoneNumber:
            return isDigit(character) || character == U'+' || character == U'-';
        case InputMode::kEmailAddress:
            return !isControl(character) && character != U' ';
        case InputMode::kSingleLine:
            break;
    }
    return !isControl(character);
}

void EditBox::onTextInput(std::string_view text) {
    const std::size_t oldLength = m_text.size();
    for (const char32_t character : decodeUtf8(text)) {
        // A limit of 0 or less means none. With a limit of 5 and three characters present, typing
        // "defg" adds only "de".
        if (m_maxLength > 0 && std::cmp_greater_equal(m_text.size(), m_maxLength)) break;
        if (accepts(character)) m_text.insert(m_caretPosition++, 1, character);
    }
    // Cleared before the redraw, or the finished text would show next to the composition it
    // replaces.
    m_composition.clear();
    updateParts();
    // Input can only insert here, so an equal length means that nothing was accepted.
    if (m_text.size() != oldLength) textChanged();
}

void EditBox::onTextComposition(std::string_view text) {
    m_composition = decodeUtf8(text);
    updateParts();
}

void EditBox::onKey(Key key) {
    if (!m_composition.empty()) return;  // The keys are the input method's until it has finished.
    switch (key) {
        case Key::kEnter:
            if (m_delegate) m_delegate->editBoxReturn(this);
            [[fallthrough]];
        case Key::kEscape:
            // Checked after the delegate's call, which may itself have ended the edit.
            if (m_editing) input().endTextInput();
            break;
        case Key::kTab:
            editNextBox();
            break;
        case Key::kBackspace:
            if (m_caretPosition > 0) eraseAt(m_caretPosition - 1);
            break;
        case Key::kDelete:
            if (m_caretPosition < m_text.size()) eraseAt(m_caretPosition);
            break;
        case Key::kLeft:
            // The position is unsigned: at 0 the subtraction would wrap, and moveCaret would clamp
            // it to the end. Moving right needs no such check, thanks to that clamp.
            if (m_caretPosition > 0) moveCaret(m_caretPosition - 1);
            break;
        case Key::kRight:
            moveCaret(m_caretPosition + 1);
            break;
        case Key::kHome:
            moveCaret(0);
            break;
        case Key::kEnd:
            moveCaret(m_text.size());
            break;
    }
}

// Walks along the characters and stops at the first whose middle lies right of the point. With two
// characters 10 wide, x = 14 passes the first, leaves 4 and gives position 1. The label's own
// space already accounts for the scroll.
std::size_t EditBox::caretNearest(Vec2 worldPoint) const {
    float x = m_label->convertToNodeSpace(worldPoint).x;
    std::size_t position = 0;
    for (const char32_t character : masked(m_text)) {
        const float advance = m_label->getFont().advance(character);
        if (x < advance / 2) break;
        x -= advance;
        ++position;
    }
    return position;
}

void EditBox::moveCaret(std::size_t position) {
    // Also redraws, which setText, eraseAt and onTextInputEnded rely on after changing the text or
    // the state.
    m_caretPosition = std::min(position, m_text.size());
    updateParts();
}

void EditBox::eraseAt(std::size_t position) {
    m_text.erase(position, 1);
    // The caret is settled before the delegate is told, so the delegate finds text and caret in
    // agreement.
    moveCaret(position);
    textChanged();
}

void EditBox::textChanged() {
    // setText does not come here, so a delegate may correct the text from this call without being
    // called again.
    if (m_delegate) m_delegate->editBoxTextChanged(this, getText());
}

}  // namespace engine
