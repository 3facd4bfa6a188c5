/*
 * Drives the widgets with simulated touches and checks what they report, how large they are and
 * what they draw. Tests on WidgetTest look at callbacks and state; those on WidgetDrawingTest also
 * capture a frame and read single pixels. Expected pixels and percentages follow from each
 * widget's position and size, so changing one means working out the others again.
 */
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/WebView.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WidgetTest, AButtonActsOnlyWhenLiftedOnIt) {
    Phases phases;
    add(button(phases), {100, 100});
    input().tap({100, 100});
    input().tap({100, 120});
    drag({100, 100}, {200, 100});
    // Pulls the finger off without lifting it, then brings it back. Leaving the button is no
    // cancellation yet: only the place of lifting decides between kEnded and kCancelled. The tap
    // at y 120 misses and adds nothing.
    pull({100, 100}, {200, 100});
    input().touchMoved({110, 100});
    input().touchEnded({110, 100});
    EXPECT_THAT(phases, ElementsAre(kBegan, kEnded, kBegan, kCancelled, kBegan, kEnded));
}

TEST_F(WidgetTest, OnlyALiveButtonKeepsATouchFromWhatIsBelow) {
    Phases below;
    add(button(below), {100, 100});
    auto* holder = add(Panel::create());
    auto* cover = add(Button::create("red.png"), {100, 100}, holder);
    const auto reachesBelow = [&] {
        input().tap({100, 100});
        // Empties the record while reading it, so each probe is judged by its own tap.
        return !std::exchange(below, {}).empty();
    };
    cover->setOpacity(0);
    EXPECT_FALSE(reachesBelow()) << "no callback and no opacity";
    cover->setEnabled(false);
    EXPECT_TRUE(reachesBelow());
    cover->setEnabled(true);
    // The cover itself is enabled again; a disabled parent is enough to let the touch through.
    holder->setEnabled(false);
    EXPECT_TRUE(reachesBelow());
}

TEST_F(WidgetTest, AButtonDisabledUnderTheFingerDoesNotAct) {
    Phases phases;
    auto* pressed = add(button(phases), {100, 100});
    input().touchBegan({100, 100});
    pressed->setEnabled(false);
    input().touchEnded({100, 100});
    EXPECT_THAT(phases, ElementsAre(kBegan, kCancelled));
}

TEST_F(WidgetTest, ACallbackMayRemoveItsButtonAndReplaceItself) {
    auto* pressed = add(Button::create("red.png"), {100, 100});
    std::string seen;
    // Clearing the callback from within could destroy the captured string before it is read. With
    // 100 characters it is too long for the usual in-place storage of short strings, so a read
    // after its destruction is more likely to show.
    pressed->setClickCallback([&seen, kept = std::string(100, 'x')](Widget* sender) {
        sender->setClickCallback({});
        sender->removeFromParent();
        seen = kept;
    });
    input().tap({100, 100});
    step();
    EXPECT_EQ(seen.size(), 100U);
    EXPECT_THAT(scene()->getChildren(), IsEmpty());
}

TEST_F(WidgetTest, SizeFollowsThePictureOnlyWhileAdapting) {
    EXPECT_EQ(Button::create("absent.png"), nullptr);
    // The picture exists as a file but not as a frame, and the kind decides where it is looked up.
    EXPECT_EQ(ImageView::create("red.png", PictureKind::kFrame), nullptr);

    auto* sized = Button::create("red.png");
    // While adapting, the size stays that of the picture, 40 by 20, but the 90 by 90 is
    // remembered. It applies once adapting is off, and again under scale 9 even though adapting is
    // back on.
    sized->setContentSize({90, 90});
    EXPECT_EQ(sized->getContentSize(), Size(40, 20));
    sized->setContentAdaptation(false);
    sized->loadTextures("blue.png", "absent.png");
    EXPECT_EQ(sized->getRenderer()->getContentSize(), Size(90, 90));
    sized->setContentAdaptation(true);
    EXPECT_EQ(sized->getContentSize(), Size(10, 10));
    sized->setScale9Enabled(true);
    EXPECT_EQ(sized->getContentSize(), Size(90, 90));
}

TEST_F(WidgetDrawingTest, AButtonShowsItsState) {
    auto* shown = add(Button::create("red.png", "green.png"), {100, 50});
    // Captures a new frame on each call, so it shows the state at that moment.
    const auto color = [] { return pixel(director().capture(), 100, 50); };
    EXPECT_EQ(color(), Color4(color::kRed));
    input().touchBegan({100, 50});
    EXPECT_EQ(color(), Color4(color::kGreen));
    // The finger is still down but off the button, which shows its normal picture again.
    input().touchMoved({0, 0});
    EXPECT_EQ(color(), Color4(color::kRed));
    shown->setEnabled(false);
    // Without a picture for the disabled state the normal one is drawn in grey.
    EXPECT_EQ(color(), Color4(76, 76, 76, 255));
    shown->loadTextureDisabled("blue.png");
    EXPECT_EQ(color(), Color4(color::kBlue));
}

TEST_F(WidgetDrawingTest, ASliderFollowsTheFingerAndFillsItsBar) {
    auto* slider = add(Slider::create(), {100, 50});
    slider->loadBarTexture("red.png");
    slider->loadProgressBarTexture("green.png");
    slider->loadBallTextures("blue.png", "");
    // Centred on x 100, the bar runs from 50 to 150, so the percentage is x - 50.
    slider->setContentSize({100, 20});
    std::vector<int> reported;
    slider->setValueChangedCallback([&](Slider* sender) { reported.push_back(sender->getPercent()); });
    slider->setPercent(90);
    // Pressing at 60 gives 10, and 400 lies past the end and is held at 100; the tap at 80 gives
    // 30. The 90 set in code is not reported.
    pull({60, 50}, {400, 0}, 1);
    input().tap({80, 50});
    EXPECT_THAT(reported, ElementsAre(10, 100, 30));

    const Image frame = director().capture();
    // At 30 percent the ball's centre is at x 80, with the filled part to its left and the bare
    // bar to its right.
    EXPECT_EQ(pixel(frame, 70, 50), Color4(color::kGreen));
    EXPECT_EQ(pixel(frame, 80, 50), Color4(color::kBlue));
    EXPECT_EQ(pixel(frame, 90, 50), Color4(color::kRed));
}

TEST_F(WidgetDrawingTest, ASwitchReportsTapsSlidesAndSetting) {
    auto* toggle = add(Switch::create(solidSprite(100, 40, color::kWhite), Sprite::create("green.png"),
                                      Sprite::create("red.png"), Sprite::create("blue.png")),
                       {100, 50});
    std::vector<bool> reported;
    toggle->setValueChangedCallback([&](Switch* sender) { reported.push_back(sender->isOn()); });
    toggle->setOn(true);
    EXPECT_EQ(pixel(director().capture(), 100, 50), Color4(color::kGreen));
    input().tap({100, 50});
    // The knob slides after a tap, so let it arrive before reading pixels.
    step(10);
    EXPECT_EQ(pixel(director().capture(), 100, 50), Color4(color::kRed));
    EXPECT_EQ(pixel(director().capture(), 55, 50), Color4(color::kBlue));
    // The switch spans x 50 to 150 and its 10 wide knob rests at 55 when off, so it can travel 90.
    // A drag of 20 is less than half and falls back unreported; the next one goes past the end and
    // turns it on. The three reports come from setOn, the tap and that drag.
    drag({55, 50}, {75, 50});
    drag({55, 50}, {190, 90});
    EXPECT_THAT(reported, ElementsAre(true, false, true));
}

TEST_F(WidgetTest, ACheckBoxTogglesOnEachTap) {
    auto* box = add(CheckBox::create("red.png", "blue.png"), {100, 100});
    std::vector<bool> reported;
    box->setToggledCallback([&](CheckBox*, bool selected) { reported.push_back(selected); });
    input().tap({100, 100});
    EXPECT_TRUE(box->getCrossRenderer()->isVisible());
    // The cross keeps its own size and is not stretched to the 40 by 20 of the box.
    EXPECT_EQ(box->getCrossRenderer()->getContentSize(), Size(10, 10));
    input().tap({100, 100});
    EXPECT_FALSE(box->getCrossRenderer()->isVisible());
    EXPECT_THAT(reported, ElementsAre(true, false));
}

TEST_F(WidgetTest, ARadioGroupKeepsOneSelected) {
    auto* group = add(RadioGroup::create());
    std::vector<int> reported;
    group->setSelectionCallback([&](RadioButton*, int index) { reported.push_back(index); });
    for (int x : {100, 200, 300}) group->addRadioButton(add(RadioButton::create("red.png", "blue.png"), {x, 100}));
    group->setSelectedButton(0);
    input().tap({300, 100});
    // A second tap on the selected button neither clears it nor reports again, and index 7 is out
    // of range and changes nothing.
    input().tap({300, 100});
    group->setSelectedButton(7);
    EXPECT_THAT(reported, ElementsAre(0, 2));
    EXPECT_FALSE(group->getButton(0)->isSelected());
    EXPECT_TRUE(group->getButton(2)->isSelected());

    group->removeFromParent();
    // Lets the removed group go before the tap, which must not reach it through the buttons.
    step();
    input().tap({100, 100});
    EXPECT_THAT(reported, ElementsAre(0, 2)) << "the buttons outlive their group";
}

TEST_F(WidgetTest, AWebViewOpensItsPageOnceOnScreenAndOnATap) {
    int opened = 0;
    // The count is never zero here, so it converts to true and tells the view that the page was
    // opened.
    setUrlOpener([&](const std::string&) { return ++opened; });
    auto* page = WebView::create();
    page->loadUrl("https://pay.example/");
    page->setContentSize({200, 200});
    // Off screen, loading and reloading open nothing; together they lead to a single opening when
    // the view is added.
    page->reload();
    EXPECT_EQ(opened, 0);
    add(page, {100, 100});
    EXPECT_EQ(opened, 1);
    input().tap({100, 100});
    EXPECT_EQ(opened, 2);
    // The opener is global and refers to a local counter, so it has to go before the test returns.
    setUrlOpener({});
}

TEST_F(WidgetDrawingTest, RichTextWrapsAcrossRunsAndRunsOnBelowItsBox) {
    const Font font{20};
    auto* text = add(RichText::create(), {0, 100});
    text->setAnchorPoint(anchor::kTopLeft);
    text->addText("斗地主", font, color::kWhite);
    text->addText("鬥地主", font, color::kYellow);
    text->addImage("red.png");
    // Six characters of 20 and the 40 wide picture make 160.
    EXPECT_EQ(text->getContentSize(), Size(160, font.lineHeight()));

    // A width of 85 holds four characters, 80 in all. The other two start the second line and the
    // picture follows from x 40 to 80, so x 60 is its middle. The height of 10 does not limit the
    // lines.
    text->setContentSize({85, 10});
    text->setContentAdaptation(false);
    EXPECT_EQ(text->getLineCount(), 2);
    EXPECT_EQ(text->getContentSize(), Size(85, 10));
    // The top is at y 100, so the second line ends at 100 minus two line heights; this is 5 above
    // that.
    const int secondLine = 105 - static_cast<int>(2 * font.lineHeight());
    EXPECT_EQ(pixel(director().capture(), 60, secondLine), Color4(color::kRed)) << "after two characters";

    // The first break ends line two and the second leaves line three empty, so the character
    // stands on line four.
    text->addText("\n\n完", font, color::kWhite);
    EXPECT_EQ(text->getLineCount(), 4);
}

TEST_F(WidgetDrawingTest, RichTextKeepsAQuotationAndAFigureWithItsUnitAcrossRuns) {
    const Font font{20};
    auto* text = add(RichText::create(), {0, 100});
    text->setContentAdaptation(false);
    // The width holds six characters of 20. Three are used when the quotation begins, and it moves
    // down whole instead of being split at its inner space.
    text->setContentSize({120, 10});
    text->addText("有人叫", font, color::kWhite);
    text->addText("“3 分”", font, color::kYellow);
    text->addText("时，留 3 张", font, color::kWhite);
    EXPECT_EQ(text->getLines(), (std::vector<std::string>{"有人叫", "“3 分”时，", "留 3 张"}));
}

}  // namespace
}  // namespace engine
