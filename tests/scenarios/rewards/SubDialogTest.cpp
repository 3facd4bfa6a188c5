// The quit question that the back key asks on the login scene, and which of its buttons quits.
#include "app/Popups.h"
#include "engine/Director.h"
#include "rewards/SubDialog.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Opens the dialog with the back key on the login scene, leaves it by each of its ways out, and
// reads from the director whether a quit was requested. The last test skips the back key and opens
// a bare dialog, to see its built-in texts and how it keeps its callback.
constexpr char kDialog[] = "SubDialog";

class QuitQuestion : public ScenarioTest {
protected:
    // Launches only when the game is not yet running, so a loop can ask again on the same scene,
    // and a test can launch with its own locale first.
    void Ask() {
        if (!IsLaunched()) {
            Launch();
            WaitFor("ClientLoginBtn");
        }
        PressBack();
        WaitFor(kDialog);
        Wait(1s);
    }

    static bool Quitting() { return engine::director().isQuitRequested(); }
};

TEST_F(QuitQuestion, TheBackKeyAsksOnceAndTheReluctantAnswerQuits) {
    Ask();
    EXPECT_EQ(TextOf("DialogTitle"), "确认退出");
    EXPECT_EQ(TextOf("ComDialogContent"), "确定要退出了吗?\n明天登录还可以领取更多奖励哦。");
    // The roles run against the names: CancleBtn carries the answer that quits, SureBtn the one
    // that stays.
    EXPECT_EQ(TextOf("SubDialog/CancleBtn"), "忍痛退出");
    EXPECT_EQ(TextOf("SubDialog/SureBtn"), "我点错了");
    PressBack();
    // The second press may close the dialog or leave it, but must not stack another on it; here
    // exactly one remains.
    EXPECT_THAT(FindAll(kDialog), SizeIs(1));

    Tap("CancleBtn");
    EXPECT_TRUE(Quitting());  // At once, while the dialog zooms out and takes any second tap.
    WaitUntilGone(kDialog, 1s);
}

TEST_F(QuitQuestion, EveryOtherWayOutQuitsNothing) {
    for (const std::string_view how : {"SureBtn", "CloseBtn", "beside"}) {
        SCOPED_TRACE(how);
        Ask();
        // Not a button name like the other two, but a touch near the left edge, outside the
        // dialog.
        if (how == "beside") {
            Tap(engine::Vec2(20, 360));
        } else {
            Tap("SubDialog/" + std::string(how));
        }
        WaitUntilGone(kDialog, 1s);
        EXPECT_TRUE(IsShown("ClientLoginBtn"));
        EXPECT_FALSE(Quitting());
    }
}

TEST_F(QuitQuestion, TheTraditionalQuestionKeepsItsSimplifiedAnswer) {
    Launch({.locale = "zh_TW"});
    WaitFor("ClientLoginBtn");
    Ask();
    EXPECT_EQ(TextOf("DialogTitle"), "確認退出");
    EXPECT_EQ(TextOf("SubDialog/CancleBtn"), "忍痛退出");
    EXPECT_EQ(TextOf("SubDialog/SureBtn"), "我點錯了");
}

TEST_F(QuitQuestion, AnUnfilledDialogShowsItsOwnTextsAndRunsTheLastFunctionSet) {
    Launch();
    WaitFor("ClientLoginBtn");
    std::vector<std::string> answers;
    CSubDialog* dialog = CSubDialog::create();
    dialog->SetSureCallBack([&] { answers.push_back("first"); });
    // Setting a callback replaces the one before: the tap below runs only this one, and the list
    // ends up with a single entry.
    dialog->SetSureCallBack([&] { answers.push_back("second"); });
    OpenOnLadder(dialog, popups::kQuitQuestion);
    Wait(1s);
    EXPECT_EQ(TextOf("DialogTitle"), "提示");
    EXPECT_EQ(TextOf("CancleBtn"), "取 消");
    Tap("SureBtn");
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_FALSE(Quitting());
}

}  // namespace
