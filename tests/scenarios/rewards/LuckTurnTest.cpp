// The lucky wheel: a spin turns it frame by frame and rests it on what the server gave, and the free spins add up
// whatever happens to the board on the way.
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "foundation/UserData.h"
#include "rewards/LuckTurn.h"
#include "scenarios/halls/HallTest.h"
#include "widgets/AddMoney.h"

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr const char* kWheel = CLuckTurn::kName;
constexpr char kFreeNode[] = "LuckTurnBoard/FreeBtnNode";
constexpr char kTurnNode[] = "LuckTurnBoard/TurnNode";
/// The rising number of a win.
constexpr char kWinRising[] = "WheelWin";

/// The wheel's rotation, 0 to 360.
double RestingAngle(const engine::Node* wheel) {
    // The wheel may have gone round many times, and fmod drops the whole turns: 1890 becomes 90.
    // It keeps the sign of its input, so -90 stays -90 and needs the 360 added to become 270.
    const double angle = std::fmod(wheel->getRotation(), 360.0);
    return angle < 0 ? angle + 360 : angle;
}

/// The rotation that puts segment k under the pointer.
double AngleOfSegment(int k) {
    // Eight segments of 45 degrees, counted from 1: segment 3 gives 360 - 90 = 270 and segment 8
    // gives 45. For segment 1 the sum is 360, which the fmod turns into 0, as RestingAngle does
    // not return 360.
    return std::fmod(360.0 - 45.0 * (k - 1), 360.0);
}

}  // namespace

class Wheel : public HallTest {
protected:
    // Counted from 1, as AngleOfSegment counts; the offer's list starts at 0, hence the - 1 in
    // RigTheWheel.
    static constexpr int kWonSegment = 3;
    static constexpr int kWonCoins = 1'000;  // The stand-in's gift 3.

    /// Every spin wins gift 3.
    void RigTheWheel() {
        // With the other weights at zero, the draw has only gift 3 left to choose.
        for (standin::WheelGift& gift : Offer().wheel) gift.weight = 0;
        Offer().wheel[kWonSegment - 1].weight = 1;
    }

    // Can be called again while the game runs, to reopen a closed wheel from the lobby. Without
    // the forgetting at its end, the stop sound of an earlier wheel would satisfy WaitForRest
    // before the new one had turned.
    void Open() {
        if (!IsLaunched()) LogIn();
        Tap("ZhuanPanBtn");
        WaitFor(kWheel);
        Wait(0.5s);
        ForgetHistory();
    }

    std::string FreeCount() const { return TextOf(kFreeNode); }
    bool CanSpin() const { return Get<engine::Button>("FreeBtn")->isEnabled(); }
    engine::Node* TurningWheel() const { return Get(kTurnNode); }

    /// Until the final turn has ended and the button is back.
    void WaitForRest() {
        // The sound is looked up in the history, so one already heard ends the wait at once. Each
        // further spin that is waited for needs a new Open or ForgetHistory first.
        WaitUntil([this] { return Heard("lucktrun_end"); }, "the wheel to stop");
    }
};

TEST_F(Wheel, ASpinSpeedsUpFrameByFrameRestsOnTheWonGiftAndPaysIt) {
    RigTheWheel();
    Open();
    EXPECT_TRUE(ShowsText("1.每天登录有3次免费机会"));
    EXPECT_EQ(TextOf("LuckTip1"), "请抽奖!");
    EXPECT_EQ(FreeCount(), "3");

    Tap("FreeBtn");
    EXPECT_THAT(Requests(Request::kWheelSpin), SizeIs(1));
    EXPECT_EQ(FreeCount(), "2");
    EXPECT_FALSE(CanSpin());
    // One more degree a frame every frame, whenever the answer comes.
    const float first = TurningWheel()->getRotation();
    // Three readings a frame apart give two steps. Readings of 10, 14 and 19 would pass, as 5 is 4
    // + 1; a steady 10, 14 and 18 would not.
    Step();
    const float second = TurningWheel()->getRotation();
    Step();
    const float third = TurningWheel()->getRotation();
    EXPECT_EQ(third - second, second - first + 1);

    WaitForRest();
    EXPECT_DOUBLE_EQ(RestingAngle(TurningWheel()), AngleOfSegment(kWonSegment));
    EXPECT_TRUE(IsShown("SelectedFrame"));
    EXPECT_EQ(TextOf("LuckTip1"), "恭喜!");
    EXPECT_EQ(TextOf("LuckTip2"), "1000 金币!");
    EXPECT_TRUE(Heard("audio_get_gold"));
    // Still 2: the spin was taken off at the tap, and the answer must not take it off again.
    EXPECT_EQ(FreeCount(), "2");
    EXPECT_TRUE(CanSpin());

    Wait(2s);
    // 10,000 coins at the start and 1,000 won.
    EXPECT_EQ(ShownCoins(), "11,000");
    EXPECT_EQ(g_MyUserData->GetMoney(), 11'000);
}

TEST_F(Wheel, ARefusedSpinRestsBetweenTwoGiftsAndGivesTheSpinBack) {
    // Both spins of this test get this answer. Its 3 is the count that the label returns to, and
    // the 0 marks the spin as refused.
    Server().Intercept(Request::kWheelSpin, Message(Reply::kWheelSpin).Short(3).Byte(0));
    Open();
    Tap("FreeBtn");
    EXPECT_EQ(FreeCount(), "2");

    WaitForRest();
    // Half a segment: midway between segment 1, which rests at 0, and segment 8, which rests at
    // 45.
    EXPECT_DOUBLE_EQ(RestingAngle(TurningWheel()), 22.5);
    EXPECT_FALSE(IsShown("SelectedFrame"));
    EXPECT_EQ(TextOf("LuckTip1"), "请抽奖!");
    EXPECT_THAT(Tips(), testing::Contains("抽奖失败, 次数未扣除"));
    EXPECT_FALSE(Heard("audio_get_gold"));
    EXPECT_EQ(FreeCount(), "3");
    EXPECT_TRUE(CanSpin());

    // Closed before it came to rest, it says so all the same.
    ForgetHistory();
    Tap("FreeBtn");
    Wait(0.3s);
    Tap("BtnClose");
    WaitUntilGone(kWheel);
    // Exactly one tip: closing the wheel must neither swallow the message nor repeat it.
    EXPECT_THAT(Tips(), ElementsAre("抽奖失败, 次数未扣除"));
}

TEST_F(Wheel, ASpinTappedWhileTheHallIsAwayIsRefusedAndNeverSentLater) {
    RigTheWheel();
    Open();
    StopServer();
    // The client takes a while to notice that the server is gone. A tap before that would test a
    // spin sent on a dying connection instead of one refused on the spot.
    WaitUntil([] { return Controller().GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall to go");
    ForgetHistory();
    const float before = TurningWheel()->getRotation();
    Tap("FreeBtn");
    // The angle was read before the tap, so a turn that began with the tap itself shows as well.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_EQ(TurningWheel()->getRotation(), before) << "the wheel does not turn for a spin that went nowhere";
    }
    EXPECT_THAT(Tips(), ElementsAre(LocalizedIt("str_net_have_problem")));
    EXPECT_EQ(FreeCount(), "3");
    EXPECT_TRUE(CanSpin());

    StartServer(LoopbackStandin::Restart::kSameStore);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 20s);
    // Time enough for a spin kept in some queue to go out after the new login. The requests, the
    // server's coins and the count would each give it away.
    Wait(10s);
    EXPECT_THAT(Requests(Request::kWheelSpin), testing::IsEmpty());
    EXPECT_EQ(Server().Player()->coins, 10'000);
    EXPECT_EQ(FreeCount(), "3");
}

TEST_F(Wheel, WithoutFreeSpinsTheButtonTakesNoTap) {
    Offer().spinsPerDay = 0;
    Open();
    EXPECT_EQ(TextOf("LuckTip1"), "明天再来!");
    EXPECT_EQ(FreeCount(), "0");
    EXPECT_FALSE(CanSpin());
    // Tapped by its place on the screen, so that a touch lands there although the button is
    // disabled.
    Tap(CenterOf("FreeBtn"));
    Wait(1s);
    EXPECT_THAT(Requests(Request::kWheelSpin), testing::IsEmpty());
}

TEST_F(Wheel, WithoutAnAnswerItTurnsOnUntilClosedAndTheLateAnswerIsToldAtOnce) {
    RigTheWheel();
    Open();
    Server().Wire().Withhold(Reply::kWheelSpin);
    Tap("FreeBtn");
    Wait(20s);
    const float before = TurningWheel()->getRotation();
    Step();
    EXPECT_NE(TurningWheel()->getRotation(), before);

    Tap("BtnClose");
    WaitUntilGone(kWheel);
    // Released only after the wheel has gone, so the answer finds no board to show it, and the
    // lobby has to tell the win. Two frames must be enough for the balance.
    Server().Wire().Release(Reply::kWheelSpin);
    Step(2);
    EXPECT_EQ(g_MyUserData->GetMoney(), 11'000);
    EXPECT_EQ(ShownCoins(), "11,000") << "the lobby shows the server's balance at once";
    EXPECT_EQ(Get<CAddMoney>(kWinRising)->GetAmount(), kWonCoins) << "told on the lobby";

    // Lets the first rising number finish, so that one seen after the reopening could only be a
    // second telling.
    Wait(3s);
    Open();
    Wait(2s);
    EXPECT_FALSE(IsShown(kWinRising)) << "told once";
    EXPECT_EQ(TextOf("LuckTip1"), "请抽奖!");
}

// The answer is in at once, and the wheel turns on to its rest: closed on the way, it still tells the win, once.
TEST_F(Wheel, AWheelClosedWhileItTurnsToItsAnswerTellsTheWinOnTheLobby) {
    RigTheWheel();
    Open();
    Tap("FreeBtn");
    Wait(0.3s);
    // Makes sure that the answer was in before the wheel is closed; otherwise this would be the
    // late answer of the test above.
    ASSERT_EQ(Server().Player()->coins, 11'000) << "the server has paid";
    EXPECT_EQ(ShownCoins(), "11,000");
    Tap("BtnClose");
    WaitUntilGone(kWheel);
    EXPECT_EQ(Get<CAddMoney>(kWinRising)->GetAmount(), kWonCoins);
    Wait(3s);
    EXPECT_EQ(ShownCoins(), "11,000");

    Open();
    Wait(5s);
    EXPECT_FALSE(IsShown(kWinRising)) << "told once";
    EXPECT_EQ(FreeCount(), "2");
}

TEST_F(Wheel, AnAnswerMeantForAClosedWheelOnlyCountsOnTheNextWhichStopsOnItsOwn) {
    RigTheWheel();
    Open();
    // The first answer is due about 10 s after the first tap. The second spin follows at least 4.5
    // s later, through the waits in Open and below, so its answer is due at 14.5 s or after. The 3
    // s waited after the first answer therefore end while the reopened wheel still turns.
    Server().Wire().Delay(Reply::kWheelSpin, 10s);
    Tap("FreeBtn");
    Tap("BtnClose");
    WaitUntilGone(kWheel);
    Open();
    EXPECT_EQ(FreeCount(), "3");  // The controller has not heard of the spin yet.
    EXPECT_TRUE(CanSpin());
    Wait(4s);
    Tap("FreeBtn");
    EXPECT_EQ(FreeCount(), "2");

    // The closed wheel's answer comes first, while the reopened one turns for its own spin: its win is told.
    WaitUntil([this] { return FreeCount() == "1"; }, "the first answer's count");
    EXPECT_EQ(Get<CAddMoney>(kWinRising)->GetAmount(), kWonCoins);
    Wait(3s);
    EXPECT_FALSE(Heard("lucktrun_end"));
    EXPECT_FALSE(ShowsText("恭喜!"));
    const float before = TurningWheel()->getRotation();
    Step();
    EXPECT_NE(TurningWheel()->getRotation(), before);

    WaitForRest();
    EXPECT_DOUBLE_EQ(RestingAngle(TurningWheel()), AngleOfSegment(kWonSegment));
    EXPECT_EQ(TextOf("LuckTip2"), "1000 金币!");
    EXPECT_EQ(FreeCount(), "1");
    EXPECT_TRUE(CanSpin());
    Wait(2s);
    // Two wins of 1,000 on top of 10,000, one told by the lobby and one by the wheel.
    EXPECT_EQ(g_MyUserData->GetMoney(), 12'000);
    EXPECT_EQ(ShownCoins(), "12,000");
}

TEST_F(Wheel, ASpinThatARestartCutOffEndsAndLaterWheelsSpinToTheirEnd) {
    RigTheWheel();
    // Each round taps two spins, four in all, which is more than the usual three a day.
    Offer().spinsPerDay = 6;
    // Open, and closed before the server goes.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        Open();
        Server().Wire().Withhold(Reply::kWheelSpin);
        Tap("FreeBtn");
        Wait(1s);
        if (closed) {
            Tap("BtnClose");
            WaitUntilGone(kWheel);
        }
        StopServer();
        Wait(2s);
        StartServer(LoopbackStandin::Restart::kSameStore);
        if (!closed) {
            // The spin's answer went with the connection: the wheel rests between two gifts and pays nothing.
            WaitForRest();
            EXPECT_FALSE(IsShown("SelectedFrame"));
            EXPECT_TRUE(CanSpin());
            Tap("BtnClose");
            WaitUntilGone(kWheel);
        }
        WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 10s);
        Settle();

        Open();
        // Read anew in each round, since the wins of the round before are already in it.
        const int before = Server().Player()->coins;
        Tap("FreeBtn");
        WaitForRest();
        EXPECT_DOUBLE_EQ(RestingAngle(TurningWheel()), AngleOfSegment(kWonSegment));
        EXPECT_EQ(TextOf("LuckTip2"), "1000 金币!");
        EXPECT_EQ(g_MyUserData->GetMoney(), before + kWonCoins);
        Tap("BtnClose");
        WaitUntilGone(kWheel);
    }
}

TEST_F(Wheel, AGiftOutsideTheEightSegmentsIsLeftOffAndOneBelowTakesTheFirst) {
    // Without online pictures the gift's picture comes from a file of the game, whose name is
    // checked at the end.
    Offer().switches[FeatureSwitches::kOnlineGiftPictures] = 0;
    LogIn();
    // Two gifts are announced. Number 0, worth 50, lies below the first segment and is put on it;
    // number 9, worth 70, lies past the eighth and is dropped. The message follows the login so
    // that it replaces the wheel that the login brought, and Open then does not log in again.
    Push(Message(Reply::kWheelInfo)
             .Short(3)
             .Short(3)
             .Short(2)
             .Int(0)
             .Short(1)
             .Int(50)
             .Text("")
             .Int(9)
             .Short(1)
             .Int(70)
             .Text(""));
    Open();
    // The 50 must be the only text on the turning part, so a 70 on any segment fails here.
    EXPECT_THAT(Texts(kTurnNode), ElementsAre("50"));
    EXPECT_TRUE(IsShown("LuckGift1"));
    EXPECT_THAT(Get<engine::Sprite>("LuckGift1")->getTexture()->getFile(), testing::EndsWith("landreward4.png"));
}
