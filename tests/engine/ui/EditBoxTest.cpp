/*
 * Drives edit boxes with simulated keys, taps and composed input, then checks what each box shows,
 * stores and reports. The fixture is the delegate of the boxes it adds, so begin, change, return
 * and end land in one list whose order the tests compare. Shown text and stored text are checked
 * apart, since composition, passwords and long names make them differ. An edit has to begin with a
 * tap or the Tab key before typed text reaches a box.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Editing : public WidgetTest, public EditBoxDelegate {
protected:
    EditBox* addBox(Vec2 position) {
        auto* box = add(EditBox::create({200, 40}, "red.png"), position);
        box->setDelegate(this);
        return box;
    }

    // The tap falls on the box's own position and begins the edit, so "begin" is already in
    // m_heard when this returns.
    EditBox* editBox() {
        auto* box = addBox({100, 100});
        input().tap({100, 100});
        return box;
    }

    void editBoxEditingDidBegin(EditBox*) override { m_heard.emplace_back("begin"); }
    // The text is read during the callback, so an entry shows both that the edit ended and what it
    // left. An empty box gives "end " with the trailing space.
    void editBoxEditingDidEnd(EditBox* box) override { m_heard.push_back("end " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { m_heard.push_back(text); }
    void editBoxReturn(EditBox*) override { m_heard.emplace_back("return"); }

    std::vector<std::string> m_heard;
};

/// As the web's accessibility guidelines measure it, from 1 to 21.
double contrast(Color3 one, Color3 other) {
    const auto luminance = [](Color3 color) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            // Dark channels take the straight part of the curve: 10 / 255 = 0.0392 is still below
            // the limit, 11 / 255 = 0.0431 takes the power.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    // Taking the larger as numerator makes the order of the arguments irrelevant. White and black
    // give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(Editing, APlaceholderIsReadableOnTheGroundThatItsTextSuits) {
    // Ink on the paper and cream boxes of the forms, and light text in the dark boxes.
    const struct {
        Color3 text, ground;
    } cases[] = {{{35, 32, 42}, {255, 253, 246}},
                 {{35, 32, 42}, {242, 229, 202}},
                 {{90, 50, 30}, {250, 243, 226}},
                 {{255, 252, 219}, {42, 10, 14}},
                 {color::kWhite, {58, 13, 18}}};
    EditBox* box = addBox({100, 100});
    for (const auto& c : cases) {
        // The box is told its text colour but never the ground, so the hint has to be derived from
        // the text colour alone.
        box->setFontColor(c.text);
        const Color3 hint = box->getPlaceholderColor();
        EXPECT_GE(contrast(hint, c.ground), 4.5) << int(c.text.r) << " on " << int(c.ground.r);
        EXPECT_GE(contrast(hint, c.text), 1.5) << "a hint must not look typed";
    }
    // A placeholder colour set by hand has to outlast a later change of the font colour.
    box->setPlaceholderColor({118, 96, 78});
    box->setFontColor(color::kWhite);
    EXPECT_EQ(box->getPlaceholderColor(), Color3(118, 96, 78));
}

TEST_F(Editing, TakesChineseThroughTheInputMethodAndEditsByCharacter) {
    auto* box = editBox();
    input().composeText("dizhu");
    // While a composition is open, Enter belongs to it: the box reports no "return" and its stored
    // text stays empty.
    input().pressKey(Key::kEnter);
    EXPECT_EQ(box->getShownText(), "dizhu");
    EXPECT_EQ(box->getText(), "");
    input().typeText("地主");
    input().pressKey(Key::kHome);
    // With the caret at the start there is nothing to delete, and no change is reported.
    input().pressKey(Key::kBackspace);
    input().typeText("鬥");
    // The caret stands after 鬥, so Right passes 地 and Backspace removes that whole character,
    // though it is three bytes long in UTF-8.
    input().pressKey(Key::kRight);
    input().pressKey(Key::kBackspace);
    input().pressKey(Key::kEnter);
    EXPECT_THAT(m_heard, ElementsAre("begin", "地主", "鬥地主", "鬥主", "return", "end 鬥主"));
}

TEST_F(Editing, ModeAndLengthLimitWhatIsPasted) {
    using enum EditBox::InputMode;
    auto* box = editBox();
    // The limit counts characters, not bytes: "+1 牌a" is five characters in seven bytes. It
    // applies to what the mode lets through, so a phone number still gets "+1234" although 牌 and a
    // come before the 2.
    box->setMaxLength(5);
    for (const auto& [mode, kept] : {std::pair(kSingleLine, "+1 牌a"), std::pair(kEmailAddress, "+1牌a2"),
                                     std::pair(kPhoneNumber, "+1234"), std::pair(kNumeric, "12345")}) {
        box->setInputMode(mode);
        // Without emptying the box, the text kept in the last round would use up the limit.
        box->setText("");
        input().typeText("+1\n 牌a23456");
        EXPECT_EQ(box->getText(), kept);
    }
}

TEST_F(Editing, APasswordIsNeverShown) {
    auto* box = editBox();
    box->setInputFlag(EditBox::InputFlag::kPassword);
    input().typeText("密1");
    // The open composition is masked too: two stored characters and one composed make three dots.
    input().composeText("x");
    EXPECT_EQ(box->getShownText(), "●●●");
    EXPECT_EQ(box->getText(), "密1");
}

TEST_F(Editing, ALongTextOutOfEditingEndsInAnEllipsisWithinTheBox) {
    auto* box = editBox();
    const std::string name(40, 'W');
    input().typeText(name);
    EXPECT_EQ(box->getShownText(), name);
    input().pressKey(Key::kEnter);
    const std::string shown = box->getShownText();
    ASSERT_TRUE(shown.ends_with("…")) << shown;
    // The sizes are in bytes, and the ellipsis takes more than one. The name is plain ASCII, so
    // the rest can be compared as it is.
    const std::string kept = shown.substr(0, shown.size() - std::string("…").size());
    EXPECT_TRUE(name.starts_with(kept));
    // Keeps a box that cuts nearly everything from passing the width check below.
    EXPECT_GT(kept.size(), 5U);
    EXPECT_LE(Label::create(shown, Font().size)->getContentSize().width, box->getContentSize().width);
    EXPECT_EQ(box->getText(), name);
    input().tap({100, 100});
    EXPECT_EQ(box->getShownText(), name);

    // A hint as long is cut the same way, and kept whole.
    auto* other = addBox({100, 200});
    other->setPlaceholder(name);
    EXPECT_EQ(other->getPlaceholder(), name);
    // Empty labels are skipped, so exactly one visible label may carry text, and it must be cut as
    // the typed name was.
    std::vector<std::string> shownHints;
    other->forEachVisible([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->getString().empty()) shownHints.push_back(label->getString());
    });
    EXPECT_THAT(shownHints, ElementsAre(shown));
}

TEST_F(Editing, ATapInsidePlacesTheCaret) {
    auto* box = editBox();
    input().typeText("一二三");
    input().tap({30, 100});
    input().typeText("-");
    EXPECT_EQ(box->getText(), "一-二三");
}

TEST_F(Editing, ATapElsewhereEndsTheEditBeforeItActs) {
    // The button notes its click in the same list as the delegate, which makes the order of the
    // two comparable.
    add(Button::create("red.png"), {400, 100})->setClickCallback([&](Widget*) { m_heard.emplace_back("click"); });
    editBox();
    input().typeText("a");
    input().tap({400, 100});
    EXPECT_THAT(m_heard, ElementsAre("begin", "a", "end a", "click"));
}

TEST_F(Editing, TabMovesOnAndRemovalEndsTheEditAtOnce) {
    editBox();
    // This box joins the scene before the one at y 200, yet Tab is to reach the latter. It has no
    // delegate, so an edit in it would go unheard.
    add(EditBox::create({200, 40}), {100, 300});
    auto* next = addBox({100, 200});
    input().pressKey(Key::kTab);
    input().typeText("b");
    EXPECT_EQ(next->getText(), "b");
    // No frame is stepped after this, so the "end b" has to come from within the removal.
    next->removeFromParent();
    EXPECT_THAT(m_heard, ElementsAre("begin", "end ", "begin", "b", "end b"));
}

}  // namespace
}  // namespace engine
