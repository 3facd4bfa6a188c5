// The announcement and the activity notice that the lobby's buttons open.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::SizeIs;

namespace {

constexpr char kBoard[] = "GongGaoNode";
const engine::Vec2 kBeside(20, 360);

class Notices : public ScenarioTest {
protected:
    void Open(std::string_view button) {
        Tap(button);
        WaitFor(kBoard);
        Wait(1s);
    }

    void CloseBeside() {
        Tap(kBeside);
        WaitUntilGone(kBoard);
    }
};

TEST_F(Notices, TheAnnouncementShowsWhatTheServerSentAtLogin) {
    LogIn();
    Open("GongGaoBtn");
    EXPECT_EQ(TextOf("GongGaoInfo"), Server().GetLobby().announcement.simplified);
    EXPECT_EQ(Get<engine::Label>("GongGaoInfo")->getDimensions(), engine::Size(650, 238));
    EXPECT_THAT(Get<engine::Sprite>("Title")->getSpriteFrame().name, testing::EndsWith("ShouChong/icon_gongao.png"));
    CloseBeside();

    // Its pack goes with it, and comes again with the next.
    Open("GongGaoBtn");
    EXPECT_TRUE(IsShown("Title"));
    CloseBeside();
}

TEST_F(Notices, AMessageOfMoreThanSixteenCharactersWrapsInTheWideBox) {
    struct Case {
        std::string message;
        bool wraps;
    };
    const Case cases[] = {
        {"", false},
        {"一二三四五六七八九十一二三四五六", false},
        {"一二三四五六七八九十一二三四五六七", true},
        {"abcdefghijklmnopqrst", true},
        {"abcdefghijklmnop", false},
    };
    LogIn();
    const engine::Size layoutSize = [&] {
        Controller().SetSystemMesssage("");
        Open("GongGaoBtn");
        const engine::Size size = Get<engine::Label>("GongGaoInfo")->getDimensions();
        CloseBeside();
        return size;
    }();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.message);
        Controller().SetSystemMesssage(one.message);
        Open("GongGaoBtn");
        EXPECT_EQ(TextOf("GongGaoInfo"), one.message);
        EXPECT_EQ(Get<engine::Label>("GongGaoInfo")->getDimensions(), one.wraps ? engine::Size(650, 238) : layoutSize);
        CloseBeside();
    }
}

TEST_F(Notices, OnlyATouchThatBeginsBesideTheBoardClosesIt) {
    LogIn();
    Open("ActionsBtn");
    Drag(CenterOf(kBoard), kBeside);
    Wait(1s);
    EXPECT_TRUE(IsShown(kBoard));
    TouchDown(kBeside);
    Wait(0.5s);
    EXPECT_FALSE(IsShown(kBoard));
    TouchUp();
}

// The second tap of a quick double tap lands where the button was, beside the board that the first one opened, and
// while that board is still growing.
TEST_F(Notices, ADoubleTapOnTheButtonLeavesTheBoardOpen) {
    struct Case {
        const char* button;
        const char* board;
    };
    const Case cases[] = {
        {"GongGaoBtn", "CLandlordGongGao"},
        {"ActionsBtn", "CLandlordHuoDong"},
        {"ZhouNianQingBtn", "ZhouNianKa"},
    };
    LogIn();
    for (const Case& one : cases) {
        for (const int framesApart : {0, 3}) {  // The second as quick as a person's.
            SCOPED_TRACE(one.button + std::string(" ") + std::to_string(framesApart));
            DoubleTap(one.button, framesApart);
            Wait(1s);
            ASSERT_TRUE(IsShown(one.board));
            // Once it has come in, a touch beside it closes it as before.
            Tap(kBeside);
            WaitUntilGone(one.board);
        }
    }
}

TEST_F(Notices, EachNoticeHasTheTitleOfThePlayersScript) {
    struct Case {
        const char* locale;
        const char* button;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"zh_CN", "ActionsBtn", "Image/icon_huodong.png", "连续每天登录，领取不同的奖励，登录越多，奖励越多!"},
        {"zh_TW", "ActionsBtn", "Image/icon_huodong_f.png", "連續每天登入，領取不同的獎勵，登入越多，獎勵越多!"},
        {"zh_TW", "GongGaoBtn", "ShouChong/icon_gongao_f.png", "歡迎光臨茶館！這裡是本機的練習服務器，"},
        {"zh_HK", "GongGaoBtn", "ShouChong/icon_gongao_f.png", "歡迎光臨茶館！這裡是本機的練習服務器，"},
        {"zh_CN", "GongGaoBtn", "ShouChong/icon_gongao.png", "欢迎光临茶馆！这里是本机的练习服务器，"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.locale + std::string(" ") + one.button);
        if (IsLaunched() && GetDevice().locale != one.locale) Quit();
        if (!IsLaunched()) LogIn({.locale = one.locale});
        Open(one.button);
        ASSERT_THAT(FindAll("GongGaoBG"), SizeIs(1));
        const char* titleNode = std::string_view(one.button) == "ActionsBtn" ? "HuoDongTitle" : "Title";
        EXPECT_THAT(Get<engine::Sprite>(titleNode)->getSpriteFrame().name, testing::EndsWith(one.title));
        // The announcement as the server sent it, in the reader's script; the notice from the string table.
        EXPECT_THAT(TextOf("GongGaoInfo"), testing::StartsWith(one.text));
        CloseBeside();
    }
}

}  // namespace
