// The update prompt: when it comes, what it says, and which ways lead past it.
#include "app/Popups.h"
#include "engine/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SVar.h"
#include "rewards/UpdateVersion.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives the prompt its version in three ways: announced in the lobby's data before a login, pushed
// as a reply while the game runs, or handed straight to a prompt created by the test. What comes
// of it is read from the screen and from the list of opened addresses. As the prompt comes once a
// day, a test that logs in repeatedly must quit and move the clock on between rounds.
constexpr char kPrompt[] = "UpdateCenterNode";
const engine::Vec2 kBeside(30, 360);

class UpdatePrompt : public ScenarioTest {
protected:
    void Announce(bool forced) { Server().GetLobby().newVersion = standin::NewVersion::Sample(forced); }

    // The sample takes only a yes or no, so the flag is overwritten afterwards to reach values
    // such as 2.
    void AnnounceWithForce(int force) {
        Announce(false);
        Server().GetLobby().newVersion->forced = static_cast<std::uint8_t>(force);
    }

    // The first second lets the prompt come in fully, the last lets it go, so the caller can check
    // at once whether it is still there.
    void TapBeside() {
        Wait(1s);
        Tap(kBeside);
        Wait(1s);
    }

    /// The prompt comes once a day, and the day outlives a quit.
    void NextDay() { Clock().SetWallSeconds(base::WallSeconds() + 24 * 60 * 60); }

    /// As the server answers the lobby's question.
    void PushTheVersion() {
        // Needs an Announce before it, as it reads the announced version. The same block goes out
        // twice, once for each platform, and the store address follows once at the end.
        const standin::NewVersion& version = *Server().GetLobby().newVersion;
        Message reply(Reply::kVersion);
        for (int platform = 0; platform < 2; ++platform) {
            reply.Int(version.number).Text(version.message.simplified).Text(version.message.traditional);
            reply.Byte(version.forced).Text(version.url);
        }
        Push(reply.Text(version.storeUrl));
    }
};

TEST_F(UpdatePrompt, AnOptionalUpdateListsItsChangesAndCancelOpensNothing) {
    Announce(false);
    LogIn();
    WaitFor(kPrompt);
    EXPECT_EQ(TextOf("UpdateText"),
              "新版本上线啦!\n限时赛增加夜场，奖品更丰富\n牌桌可以一键整理手牌\n断线后自动回到原来的牌桌\n"
              "修复部分机型偶尔没有音效的问题\n大厅载入更快了\n");
    EXPECT_TRUE(IsShown("CancleBtn"));
    Wait(1s);
    Tap("CancleBtn");
    WaitUntilGone(kPrompt);
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    // Once a day.
    PushTheVersion();
    EXPECT_FALSE(IsShown(kPrompt));
    NextDay();
    PushTheVersion();
    EXPECT_TRUE(IsShown(kPrompt));
}

TEST_F(UpdatePrompt, ConfirmOpensThePageOfThePlayersScript) {
    Announce(false);
    const standin::NewVersion& version = *Server().GetLobby().newVersion;
    for (const auto& [locale, page] : {std::pair{"zh_CN", version.url}, std::pair{"zh_TW", version.storeUrl}}) {
        SCOPED_TRACE(locale);
        LogIn({.locale = locale});
        Wait(1s);
        Tap("SureBtn");
        WaitUntilGone(kPrompt);
        EXPECT_THAT(OpenedUrls(), ElementsAre(page));
        // Without a new run and a new day, the second locale would see no prompt.
        Quit();
        NextDay();
    }
}

TEST_F(UpdatePrompt, AForcedUpdateLeadsOnlyToItsPageAndOnlyForceOneIgnoresATouchBeside) {
    for (const int force : {1, 2}) {
        SCOPED_TRACE(force);
        AnnounceWithForce(force);
        LogIn();
        WaitFor(kPrompt);
        EXPECT_FALSE(IsShown("CancleBtn"));
        EXPECT_EQ(Get("SureBtn")->getPositionX(), 0);
        TapBeside();
        // Both values take the cancel button away, but a touch beside closes the prompt under 2
        // and not under 1.
        EXPECT_EQ(IsShown(kPrompt), force == 1);
        Quit();
        NextDay();
    }
    Announce(true);
    LogIn();
    Wait(1s);
    Tap("SureBtn");
    WaitUntilGone(kPrompt);
    EXPECT_THAT(OpenedUrls(), ElementsAre(Server().GetLobby().newVersion->url));
}

TEST_F(UpdatePrompt, OnlyAWebAddressIsOpened) {
    AnnounceWithForce(1);
    // Changed after the announcement, which replaces the whole version. Confirming still closes
    // the prompt; only the opening is left out.
    Server().GetLobby().newVersion->url = "file:///etc/passwd";
    LogIn();
    Wait(1s);
    Tap("SureBtn");
    WaitUntilGone(kPrompt);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(UpdatePrompt, TheTextAreaGrowsPastFiveLines) {
    struct Case {
        const char* message;
        const char* text;
        float height;
    };
    // Bars separate the lines and empty parts are dropped, but a part of spaces alone stays as an
    // empty line, since the spaces go only after the split. From six lines on the height is 88 +
    // 36 a line: 304 for six, 448 for ten. Five would make 268, which is below the least height of
    // 270.
    const Case cases[] = {
        {"A|B", "A\nB\n", 270},
        {"||", "", 270},
        {"", "", 270},
        {"一二 三|  |", "一二三\n\n", 270},
        {"1|2|3|4|5|6", "1\n2\n3\n4\n5\n6\n", 304},
        {"1|2|3|4|5|6|7|8|9|10", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", 448},
    };
    LogIn();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.message);
        kfSVar info;
        info["AndroidMsg"] = one.message;
        auto* prompt = CLandlordUpdateVersion::create(info);
        OpenOnLadder(prompt, popups::kUpdatePrompt);
        Step();
        EXPECT_EQ(TextOf("UpdateText"), one.text);
        EXPECT_EQ(Get<engine::ScrollView>("UpdateScrollView")->getInnerContainerSize(), engine::Size(618, one.height));
        // The text hangs 10 below the top of the area, so it has to move up as the area grows.
        EXPECT_EQ(Get("UpdateText")->getPositionY(), one.height - 10);
        EXPECT_TRUE(IsShown("CancleBtn")) << "a missing force flag is an optional update";
        // Gone before the next case, whose lookups by name must find their own prompt.
        DismissItCallBack(prompt);
        Step();
    }
}

}  // namespace
