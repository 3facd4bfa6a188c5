/*
 * Taps radio buttons and checks the events that they and their group send. Every listener writes
 * to one shared log, so a test sees the order across buttons and group as well as the events
 * themselves. Reading the log empties it, so each check covers only what happened since the last
 * one.
 */
#include "widgets/ManRadioButton.h"

#include "engine/Input.h"
#include "foundation/FoundationTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ManRadio : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        for (const char* name : {"back", "back on", "cross", "cross on"}) AddFrame(name, 40, 40);
        m_group = add(CUIManRadioButtonGroup::create());
        m_group->addEventListener(
            [this](auto*, int index, auto) { m_events.push_back("group " + std::to_string(index)); });
        m_a = AddButton("A", 100);
        m_b = AddButton("B", 200);
    }

    CUIManRadioButton* AddButton(const std::string& name, float x) {
        auto* button = CUIManRadioButton::create("back", "back on", "cross", "cross on", PictureKind::kFrame);
        button->addEventListener([this, name](auto*, CUIManRadioButton::EventType event) {
            m_events.push_back(name + (event == CUIManRadioButton::EventType::kSelected ? " on" : " off"));
        });
        // The button hangs in the scene and not under the group, so removing the group leaves it
        // there to be tapped.
        m_group->addRadioButton(add(button, {x, 100}));
        return button;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    std::vector<std::string> Tap(const Node* button) {
        input().tap(button->getPosition());
        return TakeEvents();
    }

    CUIManRadioButtonGroup* m_group = nullptr;
    CUIManRadioButton* m_a = nullptr;
    CUIManRadioButton* m_b = nullptr;
    std::vector<std::string> m_events;
};

TEST_F(ManRadio, ATapMovesTheSelectionAndSwapsThePictures) {
    EXPECT_EQ(m_group->getSelectedButtonIndex(), 0);
    // The log is not emptied after the set-up, so this also shows that selecting A on joining the
    // group sent no event.
    EXPECT_THAT(Tap(m_a), IsEmpty());
    EXPECT_THAT(Tap(m_b), ElementsAre("B on", "A off", "group 1"));
    EXPECT_EQ(m_b->getBackgroundRenderer()->getSpriteFrame().name, "back on");
    EXPECT_EQ(m_a->getCrossRenderer()->getSpriteFrame().name, "cross");
    EXPECT_TRUE(m_a->getCrossRenderer()->isVisible());
}

TEST_F(ManRadio, InCheckRadioModeATapUnselects) {
    m_group->enableCheckRadio();
    EXPECT_THAT(Tap(m_a), ElementsAre("A off", "group 0"));
    EXPECT_FALSE(m_a->isSelected());
    // The index stays at 0 although no button is selected, and the next tap on B reports A off a
    // second time.
    EXPECT_EQ(m_group->getSelectedButtonIndex(), 0);
    EXPECT_THAT(Tap(m_b), ElementsAre("B on", "A off", "group 0", "group 1"));
}

TEST_F(ManRadio, AGroupKeepsASelectionUnlessAllowedNone) {
    m_group->setSelectedButton(7);
    m_group->setSelectedButtonWithoutEvent(nullptr);
    m_group->removeRadioButton(m_a);
    // The index 7 and the null are both ignored. Removing the selected A hands the selection to B
    // without an event from B or the group.
    EXPECT_THAT(TakeEvents(), ElementsAre("A off"));
    EXPECT_TRUE(m_b->isSelected());

    m_group->setAllowedNoSelection(true);
    m_group->setSelectedButton(nullptr);
    m_group->setAllowedNoSelection(false);
    // Once none is no longer allowed, the first button left is selected again; the group reports
    // it, B does not.
    EXPECT_THAT(TakeEvents(), ElementsAre("B off", "group -1", "group 0"));
}

TEST_F(ManRadio, ButtonsAndTheirClonesOutliveTheGroup) {
    const Node* clone = add(m_b->clone(), {300, 100});
    m_group->removeFromParent();
    step();
    EXPECT_THAT(Tap(m_b), ElementsAre("B on"));
    // The clone brings B's listener along and so logs under B's name, but it starts unselected.
    EXPECT_THAT(Tap(clone), ElementsAre("B on"));
}
