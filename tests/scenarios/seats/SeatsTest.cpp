// The seats, the turn clock and the menu, in the real room.

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "room/TimerClock.h"
#include "room/VantaPlayer.h"
#include "room/overlays/PaiXingAnim.h"
#include "rules/GameLogic.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "support/ScenarioTest.h"
#include "widgets/CoinNode.h"

namespace support {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

/// The world box of a node's content, or of a card's face.
engine::Rect WorldBox(const engine::Node* node) {
    // A card gives its box in its own coordinates, so both corners are converted to the world's,
    // which takes in the scale of a card on the table.
    if (const auto* card = dynamic_cast<const CardSprite*>(node)) {
        const engine::Rect face = card->getBoundingBox();
        return engine::Rect::between(
            card->convertToWorldSpace(face.origin),
            card->convertToWorldSpace(face.origin + engine::Vec2(face.size.width, face.size.height)));
    }
    return node->getWorldBoundingBox();
}

// Also serves, under other names, the tests of the clock and the menu below. Seats are numbered
// from 1, the player's own, while scripts and the rules count players from 0: firstBidder 0 is
// seat 1.
class Seats : public ScenarioTest {
protected:
    // Needs a room, so sit down first. Each visit has its own seats: do not keep the reference
    // after leaving the table.
    static CLandVantaPlayer& Seat(int seat) { return *l_room->GetPlayerClass(seat); }

    std::string Amount(const std::string& path) const { return Get<CCoinNode>(path)->GetText(); }
    std::string Picture(const std::string& path) const { return Get<engine::Sprite>(path)->getSpriteFrame().name; }

    void WaitForOwnBid() {
        // The script has to be in place before the player is ready, since the deal follows from
        // that.
        Server().ScriptHand({.firstBidder = 0});
        SitDown();
        Tap("ReadyBtn1");
        WaitFor("JiaoFen3");
    }

    void BecomeLandlord() {
        WaitForOwnBid();
        // Three is the highest bid, so it ends the bidding at once and the player leads.
        Tap("JiaoFen3");
        WaitFor("OutCardBtn1");
    }
};

TEST_F(Seats, ShowTheirPlayersFromSittingDownToTheRoles) {
    // The account is made at the login inside SitDown(), so its coins have to be set before.
    Server().GetLobby().newAccount.coins = 12'345;
    Server().ScriptHand({.firstBidder = 0});
    SitDown();
    WaitFor("Seat2/IconReady2");
    EXPECT_EQ(Amount("Seat1/MoneyNum"), "12,345");
    EXPECT_TRUE(IsShown("Seat1/ScoreNum") && IsShown("UserReadyName1"));
    EXPECT_FALSE(IsShown("Seat2/ScoreNum") || IsShown("UserBGCard2"));

    // Eight characters are cut to six. Each takes several bytes, so the cut has to count
    // characters. The seat shows the new name once it is entered again.
    Seat(2).GetUserData()->setNickName("一二三四五六七八");
    Seat(2).onEnterRoom(true);
    EXPECT_EQ(TextOf("UserReadyName2"), "一二三四五六");

    Tap("ReadyBtn1");
    WaitFor("JiaoFen3");
    EXPECT_FALSE(IsShown("ReadyBtn1") || IsShown("IconReady2") || IsShown("UserReadyName1"));
    EXPECT_EQ(TextOf("CardLeftNums3"), "17");
    EXPECT_TRUE(IsShown("BuyCoinBtn1"));

    Tap("JiaoFen3");
    WaitFor("UserRoleLogo1");
    // The role was already drawn when the bidding ended. Drawing it again must replace the logo
    // and not add a second one.
    Seat(1).changeUserRole();
    EXPECT_THAT(FindAll("UserRoleLogo1"), SizeIs(1));
    EXPECT_EQ(Picture("UserRoleLogo1"), "GameRoomPack/icon_dizhu.png");
    EXPECT_EQ(Picture("UserRoleLogo2"), "GameRoomPack/icon_nongmin.png");
    EXPECT_FALSE(IsShown("HeadBtn2") || IsShown("MoneyNum"));

    // News of a player can still reach a seat that has just been left. None of these calls may
    // bring back its cards or its head.
    Seat(2).onUserExit();
    Step();
    Seat(2).onUserAI(true);
    Seat(2).onUpdateLeftCard(3);
    Seat(2).changeUserRole();
    Seat(2).updateUserMoney();
    Seat(2).clearTableForGame();
    EXPECT_FALSE(IsShown("Seat2/GameView2") || IsShown("Seat2/HeadBtn2"));
}

TEST_F(Seats, APlayAtTheSideLeavesTheSeatsCardBackAndCountInSight) {
    BecomeLandlord();
    for (const int seat : {2, 3}) {
        CLandVantaPlayer& view = Seat(seat);
        const std::string number = std::to_string(seat);
        // Twenty is the most that a landlord can hold. The cards are simply the first of the pack
        // and need not form a legal play, because the panel draws them without asking the rules.
        for (const std::size_t count : {5U, 10U, 11U, 12U, 16U, 20U}) {
            const CardList cards(CGameLogic::m_bCardListData.begin(),
                                 CGameLogic::m_bCardListData.begin() + static_cast<long>(count));
            view.GetCardPanel()->PlayerOutCard(&view, cards, false);
            Step();
            for (const char* part : {"UserBGCard", "CardLeftNums"}) {
                const engine::Rect shown = WorldBox(Get(part + number));
                for (const CardSprite* card : view.GetCardPanel()->m_outCards) {
                    EXPECT_FALSE(WorldBox(card).intersects(shown))
                        << count << " cards at seat " << seat << ", " << part;
                }
            }
        }
    }
}

TEST_F(Seats, TheViewersLineUpUnderTheTopPanel) {
    LogIn();
    // Set between the login and sitting down, the room's id brings the player in as a viewer of
    // that table instead of seating them at one.
    g_RoomConfig.m_enterRoomId = 1;
    SitDown();
    WaitFor("ViewerListView/ViewerBtn");
    const engine::Rect panel = WorldBox(Get("DiPaiBG"));
    const engine::Rect viewers = WorldBox(Get("ViewerListView"));
    const engine::Rect count = WorldBox(Get("BiSaiInfo"));
    // The lanterns hang at either side of the panel; the avatars follow the count of viewers on its line.
    EXPECT_GE(viewers.minX(), panel.minX());
    EXPECT_LE(viewers.maxX(), panel.maxX());
    EXPECT_NEAR(viewers.center().y, count.center().y, 1);
    EXPECT_FALSE(viewers.intersects(count));
}

TEST_F(Seats, AWordStaysUntilAnotherOrNoWordIsAskedFor) {
    SitDown();
    WaitFor("HeadBtn3");
    CLandVantaPlayer& seat = Seat(3);
    // Three words in a row, with no frame between them, share one picture: the last one asked for
    // is the one that shows.
    seat.OnUserJiaoFen(2);
    seat.OnUserJiaoFen(4);
    seat.OnUserGrabLand(-2);
    EXPECT_EQ(Picture("ActionWord3"), "GameRoomPack/f_a2.png");
    seat.OnUserGrabLand(2);
    EXPECT_EQ(Picture("ActionWord3"), "GameRoomPack/f_nr.png");
    // Takes the word away. The pass after it shows that the seat can speak again.
    seat.OnUserGrabLand(CLandVantaPlayer::kNoWord);
    EXPECT_FALSE(IsShown("ActionWord3"));
    seat.OnUserPass();
    EXPECT_EQ(Picture("ActionWord3"), "GameRoomPack/f_no.png");
}

TEST_F(Seats, ChangingTablesLocksTheButtonForThreeSeconds) {
    SitDown();
    // The request gets no answer, so the player stays at this table and the countdown can be
    // watched to its end.
    Server().Intercept(Request::kChangeTable);
    Tap("ChangeBtn1");
    EXPECT_EQ(TextOf("ChangeBtnLeftTime"), "3s");
    // Of the three seconds 0.8 are left, and the label rounds up to "1s".
    Wait(2.2s);
    EXPECT_EQ(TextOf("ChangeBtnLeftTime"), "1s");

    // Showing the ready view anew starts the lock again from three seconds. The tap one second
    // later is therefore still swallowed, and the count of requests stays at one.
    Seat(1).showReadyView(false);
    EXPECT_EQ(TextOf("ChangeBtnLeftTime"), "3s");
    Wait(1s);
    Tap("ChangeBtn1");
    EXPECT_THAT(Requests(Request::kChangeTable), SizeIs(1));

    WaitUntilGone("ChangeBtnLeftTime", 3s);
    Tap("ChangeBtn1");
    EXPECT_THAT(Requests(Request::kChangeTable), SizeIs(2));
}

TEST_F(Seats, ATableLeftDuringTheCountdownLetsTheNextOneBeChanged) {
    SitDown();
    Server().Intercept(Request::kChangeTable);
    Tap("ChangeBtn1");
    Tap("ExitBtn");
    WaitForScene(SceneType::kGameHall);
    // Longer than the countdown, which began at a table that is gone by now. The lock must end
    // nonetheless, or the button at the next table would send nothing and the count would stay at
    // one.
    Wait(4s);

    SitDown();
    Tap("ChangeBtn1");
    EXPECT_THAT(Requests(Request::kChangeTable), SizeIs(2));
}

TEST_F(Seats, AFriendRoomHasOneButtonAndAQuickStartNone) {
    SitDown();
    const auto buttonsOfNewSeat = [] {
        CLandVantaPlayer* seat = CLandVantaPlayer::create(1);
        seat->onEnterRoom(false);
        std::string names;
        // The walk starts with TableNode itself and joins the names without a gap:
        // "TableNodeReadyTwoBtn1" is the table and one button, and "TableNode" alone means no
        // buttons.
        seat->getChildByName("TableNode")->forEachVisible([&](engine::Node& node) { names += node.getName(); });
        return names;
    };
    g_RoomConfig.setIsFriendRoom(true);
    EXPECT_EQ(buttonsOfNewSeat(), "TableNodeReadyTwoBtn1");
    // The friend room's flag is still set here, so this also shows that the quick start outweighs
    // it.
    g_RoomConfig.setQuickStart(true);
    EXPECT_EQ(buttonsOfNewSeat(), "TableNode");
}

TEST_F(Seats, AWatchedSeatCountsItsCardsAndHasNoButtons) {
    LogIn();
    g_RoomConfig.m_enterRoomId = 1;
    SitDown();
    WaitFor("ViewerUserRoleLogo1");
    EXPECT_TRUE(IsShown("ViewerUserBGCard1") && IsShown("ViewerCardLeftNums1"));
    // The button must not exist at all for a viewer; a hidden one would not do.
    EXPECT_EQ(Seat(1).findDescendant("ReadyBtn1"), nullptr);

    Tap("MenuBtn");
    Tap("QuitRoomBtn");
    WaitForScene(SceneType::kGameHall);
}

TEST_F(Seats, ABlastThatOutlivesTheVisitLeavesThePicturesAlone) {
    SitDown();
    // The animation is still running and shaking the table when the room closes. Nothing is
    // expected at the end: the wait gives the blast time to finish, and a picture that it can no
    // longer find would fail the test.
    auto* blast = CPaiXingAnim::create(4, CardType::kBomb, 1);
    blast->setShakeNode(l_room->getChildByName("TableNode"));
    l_room->addChild(blast);
    Wait(0.5s);
    Tap("ExitBtn");
    WaitForScene(SceneType::kGameHall);
    Wait(3s);
}

using TurnClock = Seats;

TEST_F(TurnClock, RingsForTheOwnLastThreeSecondsAndThenTakesTheButtonsAway) {
    WaitForOwnBid();
    // Takes over the clock that is already running for the bid, giving it shorter times through
    // play(seat, seconds, kind).
    auto* clock = dynamic_cast<CLandTimerClock*>(Find("JiaoFenClock1")->getParent());
    const auto* label = Get<engine::Label>("JiaoFenClockFont1");
    const auto rings = [this] {
        return std::ranges::count_if(Sounds(), [](auto& file) { return file.ends_with("alert.ogg"); });
    };

    // Another player's turn: after 1.1 of 3 seconds the clock shows "02", within the last three,
    // yet it stays black and silent.
    clock->play(2, 3, CLandTimerClock::m_OutCard);
    Wait(1.1s);
    EXPECT_EQ(std::tuple(label->getString(), label->getColor(), rings()), std::tuple("02", engine::color::kBlack, 0));

    clock->play(1, 4, CLandTimerClock::m_OutCard);
    EXPECT_EQ(std::tuple(label->getString(), label->getColor()), std::tuple("04", engine::color::kBlack));
    // Half a second is left of the four, shown as "01". The clock has rung at 3, 2 and 1, and the
    // buttons stay until the time is really up, 0.6 seconds later.
    Wait(3.5s);
    EXPECT_EQ(std::tuple(label->getString(), label->getColor(), rings()), std::tuple("01", engine::color::kRed, 3));
    EXPECT_NE(Picture("JiaoFenClock1"), "Clock/an_clock1.png");
    EXPECT_TRUE(IsShown("JiaoFen3"));
    Wait(0.6s);
    EXPECT_FALSE(IsShown("JiaoFen3") || clock->isVisible());

    clock->play(1, 4, CLandTimerClock::m_OutCard);
    // Left running, the clock would have reached the last three seconds within the wait and rung
    // again.
    clock->stop();
    Wait(2s);
    EXPECT_EQ(rings(), 3);
}

using TableMenu = Seats;

// Auto-play pressed during the bidding once did nothing, and the menu stayed open until the bid clock ran out.
TEST_F(TableMenu, OffersAutoPlayButNoWayOutDuringTheBidding) {
    WaitForOwnBid();
    Tap("MenuBtn");
    // The amounts belong to the menu during the play, and are left out while the bidding lasts.
    EXPECT_FALSE(IsShown("BottomInfoSprite"));
    Tap("QuitRoomBtn");
    WaitUntilGone("OperatorPannel", 1s);
    EXPECT_THAT(Tips(), Contains(LocalizedIt("str_game_playing_not_out")));

    // A tap beside the menu closes it, and does not reach the button under the finger.
    Tap("MenuBtn");
    Tap("JiaoFen3");
    WaitUntilGone("OperatorPannel", 1s);
    EXPECT_TRUE(IsShown("JiaoFen3"));

    Tap("MenuBtn");
    Tap("TuoGuanBtn");
    WaitUntilGone("OperatorPannel", 1s);
    EXPECT_THAT(Requests(Request::kAutoPlay), SizeIs(1));
    WaitFor("UserTuoGuan1");
    EXPECT_FALSE(IsShown("JiaoFen3"));
    // The server bids for the player, and the hand goes on to the play without the player's buttons.
    WaitUntil([] { return CLandlordMain::instance()->GetRoom()->m_gamePhase == GamePhase::kPlaying; }, "the play", 60s);
    // The history covers the whole bidding, so this also proves that the earlier tap on the 3
    // beside the menu sent no bid.
    EXPECT_THAT(Requests(Request::kBidScore), IsEmpty());
    EXPECT_FALSE(IsShown("JiaoFen3") || IsShown("OutCardBtn1"));
    EXPECT_TRUE(IsShown("CancleAIBtn"));
}

TEST_F(TableMenu, ShowsTheAmountsAndSwitchesAutoPlayDuringThePlay) {
    BecomeLandlord();
    CLandlordPlayer& me = *CLandlordMain::instance()->GetPlayerbyPredefine(0);
    // Written straight into the player's data before the menu opens, which is when it reads them.
    // Of 123,456 the menu shows 12.3456 ten-thousands, rounded to "12.35w"; a small amount such as
    // 7 stays plain.
    me.m_userMoney = 123'456;
    me.m_userScore = 7;
    Tap("MenuBtn");
    EXPECT_EQ(Amount("BottomInfoSprite/MoneyNum"), "12.35w");
    EXPECT_EQ(Amount("BottomInfoSprite/ScoreNum"), "7");

    Tap("TuoGuanBtn");
    WaitFor("UserTuoGuan1");
    WaitUntilGone("OperatorPannel", 1s);
}

}  // namespace
}  // namespace support
