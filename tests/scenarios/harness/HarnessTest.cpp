// The harness itself, on nodes of the test's own: every other scenario leans on these.
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/http/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "foundation/UserDefault.h"
#include "protocol/NetSystem.h"
#include "support/ScenarioTest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class Harness : public ScenarioTest {
protected:
    // The z-order that keeps the test's nodes over whatever the running scene holds, so that its
    // own nodes do not cover them.
    static constexpr int kAboveEverything = 1'000'000;

    // Hands the node back in its own type, so that a call such as setText can follow at once.
    // Without a parent it joins the running scene, so a scene must be up by then; with one, the
    // position is relative to that parent.
    template <typename T>
    static T* Add(T* node, const std::string& name, engine::Vec2 position, engine::Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : engine::director().getRunningScene())->addChild(node, kAboveEverything, name);
        return node;
    }

    engine::Button* MakeButton(const std::string& title) {
        auto* button = engine::Button::create();
        button->setContentAdaptation(false);
        button->setContentSize({120, 60});
        button->setTitleText(title);
        // Only a touch that ends on the button is noted; the press alone leaves no trace.
        button->setTouchCallback([this, title](engine::Widget*, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::kEnded) m_tapped.push_back(title);
        });
        return button;
    }

    std::vector<std::string> m_tapped;
};

TEST_F(Harness, TapsWhatAPathNamesOnceItIsWithinReach) {
    LogIn();
    // Starts off the screen and slides in for a second, so the first tap has to wait for it.
    auto* sliding = Add(engine::Node::create(), "Sliding", {-500, 300});
    Add(MakeButton("slid"), "Go", {0, 0}, sliding);
    sliding->runAction(engine::act::moveTo(1, {200, 300}));
    auto* list = Add(engine::ScrollView::create(), "List", {600, 200});
    list->setContentSize({200, 200});
    // The content is ten times as high as the window. The button at height 100 lies near its
    // bottom, so the list must be scrolled before a tap can reach it.
    list->setInnerContainerSize({200, 2000});
    Add(MakeButton("far down"), "Go", {100, 100}, list);
    // A third node of the same name, which the bare path must pass over because it is hidden.
    Add(MakeButton("hidden"), "Go", {900, 600})->setVisible(false);

    Tap("Sliding/Go");
    Tap("Go");
    TapText("slid");
    EXPECT_THAT(m_tapped, ElementsAre("slid", "far down", "slid"));
    // A path that leads nowhere throws, and the message quotes texts such as the title of another
    // button.
    EXPECT_THAT([&] { Tap("Sliding/Stop"); }, ThrowsMessage<ScenarioError>(HasSubstr("\"far down\"")));

    // The tap on the far button has left the list scrolled down. From its top, the drag back could
    // not make the offset any smaller.
    const float offset = list->getScrollOffset().y;
    Drag({700, 380}, {700, 220});
    EXPECT_LT(list->getScrollOffset().y, offset);
}

TEST_F(Harness, TypingReplacesTheText) {
    LogIn();
    // The old text is there so that typing which merely appended would show.
    Add(engine::EditBox::create({300, 60}), "Name", {400, 400})->setText("旧名字");
    Type("Name", "阿明");
    EXPECT_EQ(TextOf("Name"), "阿明");
}

TEST_F(Harness, ASecondIsThirtyFramesAndATipIsNotedOnce) {
    LogIn();
    ForgetHistory();
    // The clock must move by exactly a second over thirty frames. Steps cut to 33,333 microseconds
    // would add up to only 999,990.
    const auto start = base::TickMicroseconds();
    Controller().AddTipMsg("你好", 1);
    Wait(1s);
    EXPECT_EQ(base::TickMicroseconds() - start, 1'000'000);
    // The same words again are a second tip, while a tip that stays up for many frames is still
    // noted once.
    Controller().AddTipMsg("你好", 1);
    WaitUntilGone(kStatusTipName);
    EXPECT_THAT(Tips(), ElementsAre("你好", "你好"));
}

TEST_F(Harness, WebRequestsEndAtTheStandInWithinAFrame) {
    LogIn();
    ForgetHistory();
    std::vector<int> statuses;
    const auto get = [&](const std::string& url) {
        // The callback writes into a local of the test, so each request has to be answered before
        // the test ends.
        engine::HttpClient::getInstance()->send({.url = url},
                                                [&](const auto& reply) { statuses.push_back(reply.status); });
    };
    get("http://elsewhere.example/picture.png");
    Step();
    EXPECT_THAT(statuses, ElementsAre(404));

    HoldWebRequests(true);
    get(Server().Url("/nothing"));
    // Thirty frames pass and the held request stays unanswered; once released, it needs only one.
    Wait(1s);
    EXPECT_THAT(statuses, ElementsAre(404));
    HoldWebRequests(false);
    Step();
    EXPECT_THAT(statuses, ElementsAre(404, 404));
    EXPECT_EQ(WebRequests().back().path, "/nothing");
}

TEST_F(Harness, ARestartKeepsTheDataAndNothingElse) {
    // An unusual screen size, so that a restart which fell back to a default would show in the
    // width below.
    LogIn({.locale = "zh_TW", .size = {1024, 768}});
    const int userId = CNetSystem::instance()->m_userId;
    SetSetting(setting::kSceneBackground, 3);
    Quit();
    // Quitting must release every node; one still referenced anywhere would be counted here.
    EXPECT_EQ(engine::Node::liveCount(), 0);

    Restart();
    // What lived only in memory is gone: there is no user until the next login, which must find
    // the same account again.
    EXPECT_EQ(CNetSystem::instance()->m_userId, 0);
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kSceneBackground), 3);
    EXPECT_EQ(Capture().getWidth(), 1024);

    Quit();
    LogIn();
    EXPECT_EQ(CNetSystem::instance()->m_userId, userId);
}

TEST_F(Harness, ReportsMissesThatWereNotExcused) {
    Launch();
    engine::recordMiss(engine::MissKind::kSound, "gong.ogg");
    EXPECT_THAT(UnexpectedMisses(), ElementsAre(engine::Miss{engine::MissKind::kSound, "gong.ogg"}));
    // Excused only after the check, since an earlier excuse would have kept the miss off the list.
    AllowMiss("gong");
}

TEST_F(Harness, HoldsEveryShownTextToItsReadersScript) {
    // Another server may send a name that reads otherwise in the other script.
    const std::string name = Server().GetLobby().people.at(2).nickname = "茶馆老陈";
    // Each text is alone on the screen for one frame and gone before the next, so each is judged
    // by itself.
    const auto show = [this](const std::string& text) {
        engine::Label* label = Add(engine::Label::create(text), "Shown", {200, 200});
        Step();
        label->removeFromParent();
        Step();
    };
    Launch({.locale = "zh_TW"});
    // Right, wrong, a name that stands as sent, and a client's words around it right and wrong; a name cut short,
    // a deliberate exception, a word that a space parts, and a word that Taiwan writes otherwise.
    const std::vector<std::string> texts{"開始",
                                         "开始",
                                         "恭喜 " + name + " 獲得",
                                         "恭喜 " + name + " 获得",
                                         "茶馆老.",
                                         "飛機帶翅膀和四帶二只按其中的三順",
                                         "注 冊",
                                         "重新登錄"};
    for (const std::string& text : texts) show(text);
    // Half of the eight are reported. The name passes as it was sent, even cut short, but the
    // client's words around it are still judged, and the suggestion converts the whole line.
    EXPECT_THAT(TextsOutOfScript(), ElementsAre("开始 (開始)", "恭喜 茶馆老陈 获得 (恭喜 茶館老陳 獲得)",
                                                "注 冊 (read as 註冊)", "重新登錄 (登入 for 登錄)"));
    AllowOutOfScript("注 冊");
    AllowOutOfScript("重新登錄");

    Quit();
    Launch({.locale = "zh_CN"});
    show("開始");
    show("恭喜 " + name + " 获得");
    // The record outlives the restart: the two entries not excused above are still listed beside
    // the new one, while the line that was wrong in the other script adds nothing here.
    EXPECT_THAT(TextsOutOfScript(),
                UnorderedElementsAre("开始 (開始)", "恭喜 茶馆老陈 获得 (恭喜 茶館老陳 獲得)", "開始 (开始)"));
    AllowOutOfScript("开始");
    AllowOutOfScript("開始");
    AllowOutOfScript(" 获得");
}

}  // namespace
}  // namespace support
