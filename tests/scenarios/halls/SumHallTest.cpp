// The lobby: its ticker and match notice, its header after time away, and the entries that only it offers.
#include "engine/Director.h"
#include "engine/Label.h"
#include "foundation/UserData.h"
#include "halls/SumHall.h"
#include "login/BindAgenScene.h"
#include "rules/LandlordMain.h"
#include "scenarios/halls/HallTest.h"
#include "shop/LandlordDuiHuan.h"
#include "shop/LandlordShouChong.h"

using namespace support;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr char kWelcome[] = "欢迎您进入咪嗒斗地主, 祝您游戏愉快!";
constexpr char kMatchNotice[] = "比赛正在100底注场进行中!";  // The match plays at level 1.

Message Notice(const std::string& text, int repeat) {
    return Message(Reply::kServerNotice).Text(text).Short(boardMsg_t::kHallsOnly).Short(repeat);
}

}  // namespace

class Lobby : public HallTest {
protected:
    /// Only the notices that a scenario pushes, and the welcome.
    void LogInQuietly() {
        // The offer is emptied before the login, so that no notice of its own can come between the
        // welcome and the messages a scenario pushes.
        Offer().notices.clear();
        Offer().noticeInterval = 0s;
        LogIn();
        // Scenarios push only once the welcome is up, so their messages have to queue behind it.
        WaitUntil([this] { return TickerText() == kWelcome; }, "the welcome");
    }

    // A missing node and one that is not a label both read as empty, the same as a blank label.
    std::string TickerText() const {
        const auto* label = dynamic_cast<const engine::Label*>(Find("BroadText"));
        return label ? label->getString() : "";
    }

    /// Each text that the ticker showed, with the number of passes it made in that time.
    std::vector<std::pair<std::string, int>> WatchTicker(Seconds duration) {
        std::vector<std::pair<std::string, int>> shown;
        float lastX = 0;
        (void)Eventually(
            [&] {
                const engine::Node* label = Find("BroadText");
                const std::string text = TickerText();
                // Frames without a text are skipped, and leave the counts and the last position as
                // they were.
                if (!label || text.empty()) return false;
                const float x = label->getPosition().x;
                // A change of text opens a new entry at zero, so its own jump to the right edge is
                // not taken for a pass. A text that comes in and then jumps right twice ends at 2.
                // The same text sent twice in a row would share one entry.
                if (shown.empty() || shown.back().first != text) {
                    shown.emplace_back(text, 0);
                } else if (x > lastX) {
                    ++shown.back().second;  // Back at the right edge: a pass has ended.
                }
                lastX = x;
                // Never true, so the watch lasts its whole duration, and the result of the wait is
                // dropped.
                return false;
            },
            duration);
        return shown;
    }

    // Looks by type among the direct children of the running scene: a popup nested deeper is not
    // found, and a hidden one counts as closed.
    template <class Popup>
    bool IsOpen() const {
        for (engine::Node* child : engine::director().getRunningScene()->getChildren()) {
            if (dynamic_cast<Popup*>(child) && child->isVisible()) return true;
        }
        return false;
    }
};

TEST_F(Lobby, TheTickerScrollsEachMessageItsTimesInTurnAndThenRests) {
    LogInQuietly();
    Push(Notice("不显示", 0));
    Push(Notice("两遍", 2));
    Push(Notice("一遍", 1));
    Push(Notice("也不显示", -1));

    const auto shown = WatchTicker(80s);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().first, kWelcome);
    // The welcome is held to its text alone, not to a number of passes. The counts 0 and -1 must
    // leave no entry at all.
    EXPECT_THAT(std::vector(shown.begin() + 1, shown.end()), ElementsAre(Pair("两遍", 2), Pair("一遍", 1)));
    // Resting, the last text waits beyond the strip's right edge.
    EXPECT_GT(Get("BroadText")->getPosition().x, Get("TongZhiBG")->getContentSize().width / 2);
}

TEST_F(Lobby, AHallMatchTakesTheTickersPlaceAndGivesItBack) {
    LogInQuietly();
    // Sent while the welcome still holds the ticker, so it is waiting when the match begins.
    Push(Notice("等比赛结束", 1));
    Server().StartMatch(1h);
    WaitForText(kMatchNotice);
    EXPECT_FALSE(IsShown("BroadText"));
    Wait(30s);
    EXPECT_FALSE(IsShown("BroadText"));

    // The welcome was cut off for good; the waiting message comes next.
    Server().EndMatch();
    WaitUntilGone("NoticeBiSaiInfo");
    EXPECT_EQ(TickerText(), "等比赛结束");
    const auto shown = WatchTicker(15s);  // The match's winners follow.
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown.front(), Pair("等比赛结束", 1));
}

TEST_F(Lobby, ShowsWhatChangedWhileItWasHidden) {
    Server().StartMatch(1h);
    LogIn();
    ASSERT_TRUE(IsShown("NoticeBiSaiInfo"));
    Tap("LobbyGameHallBtn");
    WaitForScene(SceneType::kGameHall);

    // All this changes while the lobby is out of sight. The score and the name are written
    // straight into the host player, so the lobby has to read them afresh when it returns.
    SetCoins(77'000);
    CLandlordPlayer& host = *CLandlordMain::instance()->GetHostPlayer();
    host.m_userScore = 1'234;
    host.m_nickName = "abcdefghijklmnopqrst";
    Server().EndMatch();
    Settle();
    ReturnToLobby();
    EXPECT_EQ(ShownCoins(), "77,000");
    EXPECT_EQ(ShownPoints(), "1,234");
    EXPECT_EQ(TextOf("UserNameLable"), "abcdefghijklmnop.");
    EXPECT_FALSE(IsShown("NoticeBiSaiInfo"));

    // A Chinese character takes the room of two letters. Ten of them make 20, over the limit of
    // 16, so eight stay before the dot, just as sixteen of the twenty letters did above.
    host.m_nickName = "一二三四五六七八九十";
    Controller().GetSumHallScene()->OnUpdateUserInfo();
    EXPECT_EQ(TextOf("UserNameLable"), "一二三四五六七八.");
}

TEST_F(Lobby, OffersTheExchangeTheFirstRechargeAndTheAgent) {
    LogIn();
    Tap("DuiHuanBtn");
    EXPECT_TRUE(IsOpen<CLandlordDuiHuan>());
    Tap("ReturnBtn");
    WaitUntil([this] { return !IsOpen<CLandlordDuiHuan>(); }, "the exchange to close");

    Tap("ShouChongBtn");
    EXPECT_TRUE(IsOpen<CLandlordShouChong>());
    Wait(1s);
    Tap(engine::Vec2(20, 360));
    WaitUntil([this] { return !IsOpen<CLandlordShouChong>(); }, "the offer to close");

    // Set before the tap, so that the scene opens with an agent already bound.
    g_MyUserData->setDaiLiID(8888);
    Tap("BindAgentBtn");
    WaitFor(CBindAgenScene::kName);
    EXPECT_EQ(TextOf("DaiLiDesc0"), "当前绑定的代理ID: 8888");
}
