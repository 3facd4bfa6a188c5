// The anniversary letter: one claim of its coins, then the rating invitation when that is switched on.
#include "rewards/LandlordZhouKa.h"
#include "scenarios/halls/HallTest.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kLetter = CLandlordZhouKa::kName;
constexpr char kStorePage[] = "https://store.example/landlord";
// The letter ends with this sentence only while ratings are switched on, so it tells the two
// versions of the text apart.
constexpr char kClosing[] = "不断优化，给您最好的体验！";

}  // namespace

class AnniversaryLetter : public HallTest {
protected:
    // Logs in only when the test has not done so, which leaves room to set a device or the
    // server's offer first. The history is cleared last, so the requests of login and opening are
    // not counted.
    void Open() {
        if (!IsLaunched()) LogIn();
        Tap("ZhouNianQingBtn");
        WaitFor(kLetter);
        Wait(0.5s);
        ForgetHistory();
    }

    void TapBesideTheLetter() {
        Tap(engine::Vec2(40, 360));
        WaitUntilGone(kLetter);
    }
};

TEST_F(AnniversaryLetter, TheClaimIsSentOnceAndTheButtonThenAsksForARating) {
    Device device;
    // Set before the login, so that the rating tap has a page to open.
    device.values.storePageUrl = kStorePage;
    LogIn(device);
    Open();
    EXPECT_EQ(TextOf("ZhouKaTitleFont"), "致玩家的一封信");
    EXPECT_THAT(TextOf("ZhouKaFont"), testing::HasSubstr("\n3周年"));
    EXPECT_THAT(TextOf("ZhouKaFont"), testing::HasSubstr(kClosing));
    EXPECT_EQ(TextOf("ZhouKaFontGJinBi"), "可领取3000周年庆金币");
    EXPECT_EQ(TextOf("GetCoinBtn"), "领 取");

    Tap("GetCoinBtn");
    // Read before the reply is awaited: the button changes at once and no longer offers the claim,
    // while the line about the coins is checked after the answer.
    EXPECT_EQ(TextOf("GetCoinBtn"), "好评鼓励一下");
    Settle();
    EXPECT_THAT(Requests(Request::kAnniversaryReward), SizeIs(1));
    EXPECT_EQ(TextOf("ZhouKaFontGJinBi"), "已领取3000周年庆金币");
    Wait(2s);
    // The 10,000 coins of a fresh login and the 3,000 claimed.
    EXPECT_EQ(ShownCoins(), "13,000");

    ForgetHistory();
    // The same button has a second role now: it opens the store page and sends no further claim.
    Tap("GetCoinBtn");
    Settle();
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre(kStorePage));
    EXPECT_THAT(Requests(Request::kAnniversaryReward), IsEmpty());

    // The letter itself takes a tap and stays; beside it, a tap closes it.
    Tap("ZhouKaFont");
    Wait(1s);
    EXPECT_TRUE(IsShown(kLetter));
    TapBesideTheLetter();
    // A letter opened anew starts from the claimed state, not from the offer.
    Open();
    EXPECT_EQ(TextOf("ZhouKaFontGJinBi"), "已领取3000周年庆金币");
    EXPECT_EQ(TextOf("GetCoinBtn"), "好评鼓励一下");
}

TEST_F(AnniversaryLetter, WithoutRatingsTheButtonGoesOnceTheCoinsAreClaimed) {
    // Has to be set before Open, whose login brings the switch to the client.
    Offer().switches[FeatureSwitches::kExtras] = 0;
    Open();
    EXPECT_THAT(TextOf("ZhouKaFont"), testing::Not(testing::HasSubstr(kClosing)));
    Tap("GetCoinBtn");
    // With no rating to ask for, the button has nothing left to do and goes without waiting for
    // the reply.
    EXPECT_FALSE(IsShown("GetCoinBtn"));
    Settle();
    EXPECT_EQ(TextOf("ZhouKaFontGJinBi"), "已领取3000周年庆金币");

    TapBesideTheLetter();
    Open();
    EXPECT_EQ(TextOf("ZhouKaFontGJinBi"), "已领取3000周年庆金币");
    // The reopened letter must not bring the button back.
    EXPECT_FALSE(IsShown("GetCoinBtn"));
}
