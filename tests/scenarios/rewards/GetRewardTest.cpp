// The match prize: what the popup says at the end of a match, and how it closes.
#include "foundation/OnlineImageSprite.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

using namespace support;
using testing::SizeIs;

namespace {

constexpr char kPopup[] = "UpdateCenterNode";
// A point outside the popup, where a touch closes it.
const engine::Vec2 kBeside(30, 360);

// Only rank, count, name and picture address vary between the tests. The fields must stay in this
// order, as a message is read back in sequence.
Message Prize(int rank, int count, const std::string& name, const std::string& url) {
    return Message(Reply::kRoomMatchOver).Int(90).Int(1).Int(rank).Int(7).Int(count).Text(name).Text(url);
}

constexpr char kDefaultPicture[] = "Image/gift_defaultImage.jpg";

class MatchPrize : public ScenarioTest {
protected:
    // Looks through the popup's direct children and takes the first online picture.
    std::string ShownPicture() const {
        for (engine::Node* node : Get(kPopup)->getChildren()) {
            if (auto* picture = dynamic_cast<OnlineImageSprite*>(node)) return picture->getImageName();
        }
        return "";
    }

    /// Zooms out, so that a later prize is the only one on the screen.
    void CloseBeside() {
        Wait(1s);
        Tap(kBeside);
        WaitUntilGone(kPopup);
    }
};

TEST_F(MatchPrize, TheEndOfAMatchShowsTheRankAndThePrizeAtTheTable) {
    // The match has to run before the hand is dealt, and it is ended only after the hand's result
    // board is closed, so the popup comes up over the bare table.
    Server().StartMatch(1h);
    TablePlayer player(*this);
    player.Deal({});
    player.FinishHand();
    Tap("UserResultBoard/CloseBtn");
    Server().EndMatch();
    WaitFor(kPopup);

    // The newest prize in the server's own record, so rank, name and amount are compared with what
    // was really awarded.
    const standin::Prize& prize = Server().Player()->prizes.back();
    EXPECT_EQ(TextOf("GiftDesc"), "当前排名: 第" + std::to_string(prize.rank) + "名, 奖品如下:");
    EXPECT_EQ(TextOf("GiftDesc2"), prize.item.name.simplified);
    EXPECT_EQ(TextOf("GiftNumDesc"), "数量: " + std::to_string(prize.item.amount));
    EXPECT_FALSE(IsShown("SpriteGift"));
    // Polled, because the picture is loaded after the popup has appeared with the default one.
    EXPECT_TRUE(Eventually([&] { return ShownPicture() != kDefaultPicture; })) << "the prize's picture";
    ASSERT_THAT(Controller().m_myGiftList, SizeIs(1));
    EXPECT_EQ(Controller().m_myGiftList.front().matchRank, prize.rank);

    // Neither the board nor the picture closes it; a touch beside it does.
    Tap(kPopup);
    Tap("GiftDesc2");
    Wait(1s);
    EXPECT_TRUE(IsShown(kPopup));
    CloseBeside();
    // Closing the popup does not take the prize off the list.
    EXPECT_THAT(Controller().m_myGiftList, SizeIs(1));
}

TEST_F(MatchPrize, TheNameIsShownInThePlayersScriptAndAShortAddressKeepsTheDefaultPicture) {
    struct Case {
        const char* locale;
        std::string name;
        std::string shown;
    };
    const std::string both = R"({"CN":"新春大礼包","HFN":"新春大禮包"})";
    // A name may be a JSON object with one text per script or plain text. Plain and empty names
    // are shown unchanged; an object without the player's script gives "Unknow", even when the
    // other script is there.
    const Case cases[] = {
        {"zh_CN", both, "新春大礼包"},     {"zh_CN", R"({"HFN":"新春大禮包"})", "Unknow"},
        {"zh_CN", "2000金币", "2000金币"}, {"zh_CN", "", ""},
        {"zh_TW", both, "新春大禮包"},     {"zh_TW", R"({"CN":"新春大礼包"})", "Unknow"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.locale + (" " + one.name));
        // The language is fixed at launch, so a new locale needs a restart. The cases are grouped
        // by locale, which keeps it to one restart, before the fifth case.
        if (IsLaunched() && GetDevice().locale != one.locale) Quit();
        if (!IsLaunched()) LogIn({.locale = one.locale});
        ForgetHistory();
        Push(Prize(3, 2, one.name, "a.png"));
        // Exactly one popup may be open, or the texts read next could belong to the case before.
        ASSERT_THAT(FindAll("GiftDesc"), SizeIs(1));
        // Compared as a string; two plain char pointers would compare addresses.
        const bool simplified = one.locale == std::string("zh_CN");
        EXPECT_EQ(TextOf("GiftDesc"), simplified ? "当前排名: 第3名, 奖品如下:" : "當前排名: 第3名, 獎品如下:");
        EXPECT_EQ(TextOf("GiftDesc2"), one.shown);
        EXPECT_EQ(TextOf("GiftNumDesc"), simplified ? "数量: 2" : "數量: 2");
        EXPECT_EQ(ShownPicture(), kDefaultPicture);
        CloseBeside();
    }
}

}  // namespace
