// The player card: the record it shows, the faces thrown from it, and the masters beside it.
#include "app/Popups.h"
#include "base/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "rankings/MasterUserInfo.h"
#include "rules/CardText.h"
#include "rules/LandlordMain.h"
#include "scenarios/rankings/MasterPage.h"
#include "support/ScenarioTest.h"
#include "support/TablePlayer.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

constexpr const char* kCard = CMasterUserInfo::kName;
// Seats are numbered as in the button names, from 1 for the player's own. The rules count from 0,
// so a seat loses one before it is looked up there.
constexpr int kRightSeat = 2;
constexpr int kLeftSeat = 3;

// Keeps the order of the nodes given. A face's tag is also the number its throw sends, so the tags
// tell which faces a card offers.
std::vector<int> TagsOf(const std::vector<engine::Node*>& nodes) {
    std::vector<int> tags;
    for (const engine::Node* node : nodes) tags.push_back(node->getTag());
    return tags;
}

}  // namespace

class PlayerCard : public ScenarioTest {
protected:
    // Faces can be thrown only once the cards are being played, so the tests that throw one start
    // from here.
    void PlayHand() { TablePlayer(*this).BecomeLandlord({.hands = {Cards("2AAKQQJT988765543")}}); }

    void OpenSeat(int seat) {
        Tap("GameRolePeopleBtn" + std::to_string(seat));
        WaitFor(kCard);
        Wait(0.5s);
    }

    // The point lies in the corner, outside the card. Waiting for the card to go keeps the WaitFor
    // of a following OpenSeat from being met by the old one.
    void CloseBeside() {
        Tap(engine::Vec2(4, 4));
        WaitUntilGone(kCard);
    }

    // Looks below the card only, so a label of the same name elsewhere on the screen is not read
    // by mistake.
    std::string Text(const std::string& name) const { return TextOf(std::string(kCard) + "/" + name); }
    // Counts over the whole test, as nothing here forgets the history: a second throw makes 2, a
    // blocked one leaves the count as it was.
    int FaceThrows() { return static_cast<int>(Requests(Request::kFace).size()); }
};

TEST_F(PlayerCard, ShowsARecordWithTheFallbacksForWhatItCannotDraw) {
    LogIn();
    struct Case {
        landlordMasterUser_t user;
        // What the card should show for the user, in the order the checks below read it, except
        // that the level line is checked before the badge.
        std::string name, place, ratio, online, facebook, line, level, flag, levelLine;
    };
    // Names are cut to ten Latin letters or five Chinese characters, with a dot for the rest.
    // Place 1,000 is still written out, 1,001 becomes "1000+". Two wins in three games give 66%,
    // rounded down, and no games give 0%. 3,700 seconds show as 1 hour 1 minute, the odd 40
    // seconds dropped. "null", "NULL" and an empty account give the stock phrase, but "Null" is
    // shown as it is. Levels 0 and 24 lie outside 1 to 23 and take the first badge, while the text
    // keeps the real number.
    const Case cases[] = {
        {{.userID = 7,
          .nickName = "ABCDEFGHIJKL",
          .level = 24,
          .ranking = 1'001,
          .winTimes = 2,
          .lostTimes = 1,
          .countryID = 6,
          .onlineSumTime = 3'700,
          .exp = 1'200,
          .facebook = "null",
          .lineAccount = "Null"},
         "ABCDEFGHIJ.",
         "1000+",
         "66%",
         "1小时1分",
         "这家伙很懒!",
         "Null",
         "LandLevel1",
         "guoqi_1",
         "LV.24 / Exp.1200"},
        {{.userID = 8,
          .nickName = "一二三四五六",
          .level = 0,
          .ranking = 1'000,
          .countryID = 14,
          .onlineSumTime = 59,
          .facebook = "NULL",
          .lineAccount = ""},
         "一二三四五.",
         "1000th",
         "0%",
         "59秒",
         "这家伙很懒!",
         "这家伙很懒!",
         "LandLevel1",
         "guoqi_14",
         "LV.0 / Exp.0"},
        {{.userID = 9,
          .nickName = "阿福",
          .level = 5,
          .ranking = 22,
          .winTimes = 1,
          .lostTimes = 2,
          .countryID = 15,
          .onlineSumTime = 90'000,
          .exp = 1'200,
          .facebook = "afu@qq.com",
          .lineAccount = "afu"},
         "阿福",
         "22nd",
         "33%",
         "1天1小时0分",
         "afu@qq.com",
         "afu",
         "LandLevel5",
         "guoqi_15",
         "LV.5 / Exp.1200"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Built straight from the record, with no seat or server reply between, so places and
        // levels that no table offers can be tried too.
        CMasterUserInfo* card = CMasterUserInfo::create(one.user);
        card->LoadFaceAminS();
        OpenOnLadder(card, popups::kPlayerCard);
        WaitFor(kCard);

        EXPECT_EQ(Text("GameNameLabel"), one.name);
        EXPECT_EQ(Text("GameIDLabel"), "游戏ID:" + std::to_string(one.user.userID));
        EXPECT_EQ(Text("UserRankingLabel"), one.place);
        EXPECT_EQ(Text("WinRatio_Define"), one.ratio);
        EXPECT_EQ(Text("OnlineTimeLabel_Define"), one.online);
        EXPECT_EQ(Text("FaceBookLabel_Define"), one.facebook);
        EXPECT_EQ(Text("LineLabel_Define"), one.line);
        EXPECT_EQ(Text("LevelLabel_Define"), one.levelLine);
        EXPECT_TRUE(IsShown(std::string(kCard) + "/" + one.level));
        const auto* flag = Get<engine::ImageView>(std::string(kCard) + "/CountryIndenty");
        EXPECT_THAT(flag->getRenderer()->getSpriteFrame().name, HasSubstr(one.flag));

        // The sex follows the name, however long.
        const auto* name = Get<engine::Label>(std::string(kCard) + "/GameNameLabel");
        // Measured from the label as drawn, after any cutting, so the expected place moves with
        // each case's name.
        EXPECT_FLOAT_EQ(Find(std::string(kCard) + "/SexIdentify")->getPositionX(),
                        name->getPositionX() + name->getContentSize().width + 28);
        // The step after the dismissal lets the old card leave before the next case looks up the
        // same names.
        DismissItCallBack(card);
        Step();
    }
}

TEST_F(PlayerCard, ThrowsAFaceAtASeatAndCoversTheFacesForTenSeconds) {
    PlayHand();
    OpenSeat(kRightSeat);
    // Tags 1 to 4 are the faces for other players; the own card carries 101 to 104 instead.
    EXPECT_THAT(TagsOf(FindAll("MasterUser/EmoFirst")), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(IsShown("MasterUser/EmoCD"));

    Tap(FindAll("MasterUser/EmoFirst")[1]);
    // Read right after the tap, because the ten seconds count from this second and the target's
    // stored time must equal it.
    const std::int64_t thrown = base::WallSeconds();
    WaitUntilGone(kCard);
    // The button of seat 2 belongs to the player at index 1.
    const CLandlordPlayer* target = CLandlordMain::instance()->GetPlayerbyPredefine(kRightSeat - 1);
    ASSERT_NE(target, nullptr);
    // The request holds the target's user id first and the face number second; they have to be
    // read in that order.
    auto sent = LastRequest(Request::kFace).Open();
    EXPECT_EQ(sent.ReadInt(), target->m_userId);
    EXPECT_EQ(sent.ReadInt(), 2);
    EXPECT_EQ(target->m_sendFaceTime, thrown);

    // The other seat's faces are free at the same moment.
    OpenSeat(kLeftSeat);
    EXPECT_FALSE(IsShown("MasterUser/EmoCD"));
    CloseBeside();

    Wait(3s);
    // Opened without OpenSeat, whose extra half second would put more time between the building of
    // the card and the reading of the clock below.
    Tap("GameRolePeopleBtn2");
    WaitFor(kCard);
    // The card was built a few frames ago, perhaps in the second before this one.
    const std::int64_t left = thrown + 10 - base::WallSeconds();
    ASSERT_GT(left, 0);
    // Thrown at second 100 and read at 104, the rest is 6, so "6s" and "7s" both pass.
    EXPECT_THAT(Text("CDTimeLabel"), testing::AnyOf(std::to_string(left) + "s", std::to_string(left + 1) + "s"));
    // The cover takes this tap: the count of throws stays at 1.
    Tap(FindAll("MasterUser/EmoFirst")[0]);
    EXPECT_EQ(FaceThrows(), 1);

    // The card stays open meanwhile, so the cover has to lift by itself. Eleven seconds outlast
    // the ten of the block, and the clock check after it shows that it did not lift early.
    WaitUntilGone("MasterUser/EmoCD", 11s);
    EXPECT_GE(base::WallSeconds(), thrown + 10);
    EXPECT_FALSE(IsShown("MasterUser/CDTimeLabel"));
    Tap(FindAll("MasterUser/EmoFirst")[0]);
    EXPECT_EQ(FaceThrows(), 2);
}

TEST_F(PlayerCard, OffersTheOwnFacesOnTheOwnCard) {
    PlayHand();
    OpenSeat(1);
    const auto faces = FindAll("MasterUser/EmoFirst");
    EXPECT_THAT(TagsOf(faces), ElementsAre(101, 102, 103, 104));
    EXPECT_EQ(faces[0]->getContentSize(), engine::Size(118, 118));
    // Faces 118 wide at steps of 144 leave 26 between neighbours.
    EXPECT_EQ(faces[1]->getPositionX() - faces[0]->getPositionX(), 144);

    Tap(faces[3]);
    WaitUntilGone(kCard);
    auto sent = LastRequest(Request::kFace).Open();
    // A face from the own card names no target: the id is 0, followed by the face's tag.
    EXPECT_EQ(sent.ReadInt(), 0);
    EXPECT_EQ(sent.ReadInt(), 104);
}

TEST_F(PlayerCard, BlocksTheFacesUntilTheCardsArePlayed) {
    // Seated, but with no cards in play. The cover shows without a countdown, since this block has
    // no known end.
    SitDown();
    Tap("HeadBtn2");
    WaitFor(kCard);
    EXPECT_TRUE(IsShown("MasterUser/EmoCD"));
    EXPECT_FALSE(IsShown("MasterUser/CDTimeLabel"));
    Tap(CenterOf("MasterUser/EmoFirst"));
    // Longer than the ten seconds after a throw, to tell this block from that one: time alone does
    // not lift it.
    Wait(11s);
    EXPECT_TRUE(IsShown("MasterUser/EmoCD"));
    EXPECT_EQ(FaceThrows(), 0);
}

TEST_F(PlayerCard, GivesSpectatorsTheRecordAloneAndClosesBesideIt) {
    TablePlayer(*this).Watch();
    Tap("HeadBtn2");
    WaitFor(kCard);
    Wait(0.5s);
    EXPECT_FALSE(IsShown("MasterUser/RoomFaceNode"));

    // A point inside the card's background, 120 below its centre; a tap there must leave the card
    // open, unlike the one beside it that follows.
    Tap(CenterOf("MasterUser/UserInfoBGRoom") + engine::Vec2(0, -120));
    Wait(1s);
    EXPECT_TRUE(IsShown(kCard));
    CloseBeside();
}

TEST_F(PlayerCard, ShowsTheMastersOfTheRowsItWasBuiltWith) {
    LogIn();
    Tap("RankingMasterBtn");
    WaitFor("RankMaster/RankingListView");
    Wait(0.5s);
    // Ranks 1 and 2 stand for the podium and 12 for a place with two digits. The page replaces the
    // list that was shown on opening.
    Push(MasterPage({{.id = 11, .rank = 1, .name = "甲"},
                     {.id = 12, .rank = 2, .name = "乙"},
                     {.id = 13, .rank = 12, .name = "丙"}}));
    TapText("乙");
    WaitFor(kCard);
    Wait(0.5s);

    const auto rows = FindAll("MasterUser/RankingItemBtn");
    ASSERT_THAT(rows, SizeIs(3));
    // The grey tint marks the row whose master the card shows, here the second, which was tapped
    // on the board.
    EXPECT_EQ(rows[1]->getColor(), engine::Color3(155, 155, 155));
    EXPECT_EQ(rows[0]->getColor(), engine::color::kWhite);
    // The podium shows its medals without digits; further down the digits.
    EXPECT_FALSE(rows[0]->getChildByName("RankingLogo1")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(rows[0]->getChildByName("RankingNo"))->getSpriteFrame().name,
              "RankingBoard/icon_no1.png");
    EXPECT_EQ(rows[2]->getChildByName("RankingLogo2")->getPositionX(), 42);

    // A reply that empties the list leaves the rows their masters.
    Push(MasterPage({}));
    Tap(rows[2]);
    EXPECT_EQ(Text("GameNameLabel"), "丙");
    EXPECT_EQ(rows[2]->getColor(), engine::Color3(155, 155, 155));
    EXPECT_EQ(rows[1]->getColor(), engine::color::kWhite);
    // A second tap on the chosen row must not release it.
    Tap(rows[2]);
    EXPECT_EQ(rows[2]->getColor(), engine::Color3(155, 155, 155));
}
