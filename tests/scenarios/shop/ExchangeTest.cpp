// The points exchange: which dialog a tap on a reward opens, the exchange request that its confirmation or the address
// form sends, and why neither may buy another reward than the one the player chose.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "support/FullStore.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kCoinsId = 3;  // 50000 coins for 900 points, which is credited in the game.
constexpr char kCoins[] = "50000金币";
constexpr int kPhoneId = 8;  // Which comes by post, for 88000.
constexpr char kPhone[] = "88000积分";

struct ExchangeRequest {
    int id;
    int kind;
    int count;
    std::vector<std::string> texts;
};

}  // namespace

class Exchange : public ScenarioTest {
protected:
    explicit Exchange(standin::Options options = {}) : ScenarioTest(std::move(options)) {}

    void Open(int points) {
        Server().GetLobby().newAccount.points = points;
        LogIn();
        Tap("DuiHuanBtn");
        WaitFor("LevelScrollView/GiftItem");
        ForgetHistory();
    }

    const standin::Good& Good(int id) {
        const auto& goods = Server().GetLobby().goods;
        return *std::ranges::find(goods, id, &standin::Good::id);
    }

    /// The server replaces the list, here without the reward, while the player looks at it.
    void Withdraw(int id) {
        std::erase_if(Server().GetLobby().goods, [id](const standin::Good& good) { return good.id == id; });
        Server().Cut(Channel::kHall);  // The next login brings the new list.
        WaitUntil([this] { return Controller().m_duiHuanList.size() == Server().GetLobby().goods.size(); },
                  "the new list");
        Settle();
        ForgetHistory();
    }

    std::vector<ExchangeRequest> Exchanges() {
        std::vector<ExchangeRequest> sent;
        for (const standin::Logged& logged : Requests(Request::kExchangeItem)) {
            net::kfBnetPacket packet = logged.Open();
            EXPECT_EQ(packet.ReadByte(), 2);
            ExchangeRequest& request = sent.emplace_back();
            request.id = packet.ReadInt();
            request.kind = packet.ReadInt();
            request.count = packet.ReadInt();
            for (int text = 0; text < 6; ++text) request.texts.push_back(packet.ReadString());
        }
        return sent;
    }

    void Confirm() {
        Tap("AddressNode/DuiHuanBtn");
        Step();
    }
};

struct Choice {
    int pointsShort;
    const char* shows;
    const char* never;
};

class ExchangeChoice : public Exchange, public testing::WithParamInterface<Choice> {};

INSTANTIATE_TEST_SUITE_P(Points, ExchangeChoice,
                         testing::Values(Choice{0, "BtnSure", "BtnPayGame"}, Choice{1, "BtnPayGame", "BtnSure"}));

TEST_P(ExchangeChoice, ExactlyTheCostIsEnoughAndOnePointLessOffersAGame) {
    const Choice& choice = GetParam();
    const int cost = Good(kCoinsId).cost;
    Open(cost - choice.pointsShort);
    EXPECT_EQ(TextOf("UserScoreText"), "当前积分: " + std::to_string(cost - choice.pointsShort));
    TapText(kCoins);  // The text, not the picture: the whole card takes the tap.
    WaitFor(choice.shows);
    EXPECT_FALSE(IsShown(choice.never));

    WaitUntilComeIn();
    const engine::Vec2 button = CenterOf(choice.shows);
    Tap(button);
    Tap(button);  // The dialog is still zooming out.
    Settle();
    if (choice.pointsShort > 0) {
        EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
        EXPECT_THAT(Requests(Request::kQuickStart), SizeIs(1));
        return;
    }
    const std::vector<ExchangeRequest> sent = Exchanges();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().id, kCoinsId);
    EXPECT_EQ(sent.front().count, 1);
    EXPECT_EQ(sent.front().texts.front(), CLandlordMain::instance()->GetHostPlayer()->m_nickName);
    WaitForText(LocalizedIt("str_notice_get_gift"));
    EXPECT_EQ(Server().Player()->points, 0);
    EXPECT_EQ(TextOf("UserScoreText"), "当前积分: 0");
}

// A finger's double tap on a reward, 33 to 200 ms apart, at the point where the question's button will stand: the
// question opens under the second tap and takes nothing until it has come in, so that neither the points are spent
// nor a game starts unasked.
TEST_P(ExchangeChoice, ADoubleTapWhereTheQuestionsButtonWillStandOnlyAsks) {
    const Choice& choice = GetParam();
    Open(Good(kCoinsId).cost - choice.pointsShort);
    TapText(kCoins);
    WaitFor(choice.shows);
    const engine::Rect button = Find(choice.shows)->getWorldBoundingBox();
    PressBack();
    WaitUntilGone(choice.shows);
    // A point of the button that lies on a reward, whichever it is: the question may be either.
    std::optional<engine::Vec2> point;
    for (const engine::Node* item : FindAll("LevelScrollView/GiftItem")) {
        const engine::Rect card = item->getWorldBoundingBox();
        if (card.intersects(button)) point = card.intersection(button).center();
    }
    ASSERT_TRUE(point) << "no reward lies where the button will stand";
    const auto asks = [this] { return IsShown("BtnSure") || IsShown("BtnPayGame"); };
    for (int framesApart = 1; framesApart <= 6; ++framesApart) {
        SCOPED_TRACE(framesApart);
        Settle();
        DoubleTap(*point, framesApart);
        Wait(1s);
        ASSERT_TRUE(asks()) << "the first tap opens the question, the second does not answer it";
        PressBack();
        WaitUntil([&] { return !asks(); }, "the question to close");
    }
    Settle();
    EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
    EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

TEST_F(Exchange, AnExchangeConfirmedWhileTheHallIsAwayIsRefusedAndNeverSentLater) {
    const int points = Good(kCoinsId).cost;
    Open(points);
    TapText(kCoins);
    WaitFor("BtnSure");
    WaitUntilComeIn();
    StopServer();
    WaitUntil([] { return Controller().GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall to go");
    ForgetHistory();
    Tap("BtnSure");
    Step();
    EXPECT_THAT(Tips(), testing::Contains(LocalizedIt("str_net_have_problem")));

    StartServer(LoopbackStandin::Restart::kSameStore);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login", 20s);
    Wait(2min);
    EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
    EXPECT_EQ(Server().Player()->points, points);
    EXPECT_EQ(TextOf("UserScoreText"), "当前积分: " + std::to_string(points));
}

TEST_F(Exchange, ARefusalWithoutAReasonSaysThatNothingWasSpent) {
    Open(Good(kCoinsId).cost - 1);
    // As from a list older than the server's prices: the server refuses, and gives no reason.
    CNetSystem::instance()->RequireDuiHuanItem({.id = kCoinsId, .count = 1});
    WaitForText("兑换失败, 积分未扣除");
    EXPECT_EQ(Server().Player()->points, Good(kCoinsId).cost - 1);
}

/// An exchange whose server cannot write its accounts down.
class ExchangeOfAFullDisk : public StoreOnAFile, public Exchange {
protected:
    ExchangeOfAFullDisk() : Exchange({.store = store}) {}
};

TEST_F(ExchangeOfAFullDisk, AnExchangeThatTheServerCannotKeepTellsItsReasonAndSpendsNothing) {
    const int points = Good(kCoinsId).cost;
    Open(points);
    TapText(kCoins);
    WaitFor("BtnSure");
    WaitUntilComeIn();
    {
        const StoreFull full(*this);
        Tap("BtnSure");
        WaitForText("保存失败，请稍后再试");
    }
    EXPECT_FALSE(ShowsText(LocalizedIt("str_notice_get_gift")));
    EXPECT_EQ(Server().Player()->points, points);
    EXPECT_EQ(TextOf("UserScoreText"), "当前积分: " + std::to_string(points));
}

struct Question {
    int cost;
    const char* locale;
    const char* reward;
    const char* unit;
};

class ExchangeQuestion : public Exchange, public testing::WithParamInterface<Question> {};

INSTANTIATE_TEST_SUITE_P(Costs, ExchangeQuestion, testing::ValuesIn([] {
                             std::vector<Question> questions;
                             for (const int cost : {5, 50, 500, 5000}) {
                                 questions.push_back({cost, "zh_CN", kCoins, "积分"});
                                 questions.push_back({cost, "zh_TW", "50000金幣", "積分"});
                             }
                             return questions;
                         }()));

// However many digits the cost has, its figure and its unit stand on one line of the question.
TEST_P(ExchangeQuestion, NeverBreaksTheCostFromItsUnit) {
    const auto& [cost, locale, reward, unit] = GetParam();
    std::ranges::find(Server().GetLobby().goods, kCoinsId, &standin::Good::id)->cost = cost;
    Server().GetLobby().newAccount.points = cost;
    LogIn({.locale = locale});
    Tap("DuiHuanBtn");
    WaitFor("LevelScrollView/GiftItem");
    TapText(reward);
    WaitFor("BtnSure");
    const auto* question = dynamic_cast<const engine::Label*>(Find("JiFenTitle"));
    ASSERT_NE(question, nullptr);
    const std::vector<std::string> lines = question->getLines();
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(std::to_string(cost) + unit)))
        << testing::PrintToString(lines);
}

TEST_F(Exchange, TheConfirmationOfARewardThatIsGoneSendsNothing) {
    Open(90'000);
    TapText(kCoins);
    WaitFor("BtnSure");
    // Another reward now stands where this one stood.
    Withdraw(kCoinsId);
    Tap("BtnSure");
    Settle();
    EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
    EXPECT_EQ(Tips().back(), LocalizedIt("str_error_choice_select"));

    // So does a card of the board, which was built from the old list.
    Withdraw(1);
    TapText("2000金币");
    Wait(1s);
    EXPECT_EQ(Tips().back(), LocalizedIt("str_error_choice_select"));
    EXPECT_FALSE(IsShown("ComDiaBg"));
}

TEST_F(Exchange, TheAddressFormRefusesEachMissingFieldInTurnThenSendsAndCloses) {
    Open(90'000);
    TapText(kPhone);
    WaitFor("AddressNode");

    struct Entry {
        const char* field;
        const char* text;
    };
    struct Attempt {
        std::vector<Entry> typed;
        const char* refusal;  ///< Null when the form goes out.
    };
    const Attempt attempts[] = {
        {{}, "str_name_cant_empty"},
        {{{"NameField", "欧阳修远"}, {"EmailField", "ouyang@landlord.example"}}, "str_phone_cant_empty"},
        {{{"PhoneField", "13800138000"}}, "str_address_cant_empty"},
        {{{"AddressField", " "}}, nullptr},  // A blank is an address; the server judges it.
    };
    for (const Attempt& attempt : attempts) {
        for (const Entry& entry : attempt.typed) Type(entry.field, entry.text);
        Confirm();
        if (!attempt.refusal) break;
        EXPECT_EQ(Tips().back(), LocalizedIt(attempt.refusal));
        EXPECT_TRUE(IsShown("AddressNode"));
        EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
    }
    WaitUntilGone("AddressNode", 1s);  // With the zoom, which takes a second tap.

    const std::vector<ExchangeRequest> sent = Exchanges();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().id, kPhoneId);
    EXPECT_EQ(sent.front().kind, Good(kPhoneId).item.kind);
    EXPECT_EQ(sent.front().count, 1);
    EXPECT_EQ(sent.front().texts,
              (std::vector<std::string>{"欧阳修远", "13800138000", "", "", "ouyang@landlord.example", " "}));
}

// The form closes over the board: the second tap of a double tap on its button must neither send again nor reach
// the reward beneath, whose confirmation one more tap would spend.
TEST_F(Exchange, ADoubleTapOnTheAddressFormSendsOnceAndReachesNothingBeneath) {
    Open(3 * Good(kPhoneId).cost);
    for (const int framesApart : {0, 3}) {
        SCOPED_TRACE(framesApart);
        ForgetHistory();
        TapText(kPhone);
        WaitFor("AddressNode");
        for (const char* field : {"NameField", "PhoneField", "EmailField", "AddressField"}) Type(field, "1");
        Wait(1s);
        // Left of the button's middle, where a reward lies beneath.
        const engine::Rect button = Get("AddressNode/DuiHuanBtn")->getWorldBoundingBox();
        DoubleTap(engine::Vec2(button.minX() + button.size.width / 4, button.center().y), framesApart);
        WaitForText(LocalizedIt("str_notice_get_gift"));
        WaitUntilGone("AddressNode", 1s);
        Settle();
        EXPECT_THAT(Exchanges(), SizeIs(1));
        EXPECT_FALSE(IsShown("ComDiaBg"));
        EXPECT_FALSE(IsShown("AddressNode"));
    }
    EXPECT_EQ(Server().Player()->points, Good(kPhoneId).cost);
}

TEST_F(Exchange, TheAddressFormOfARewardThatIsGoneSendsNothingAndStaysOpen) {
    Open(90'000);
    TapText(kPhone);
    WaitFor("AddressNode");
    for (const char* field : {"NameField", "PhoneField", "EmailField", "AddressField"}) Type(field, "1");
    Withdraw(kPhoneId);
    Confirm();
    EXPECT_THAT(Requests(Request::kExchangeItem), IsEmpty());
    EXPECT_EQ(Tips().back(), LocalizedIt("str_error_choice_select"));
    EXPECT_TRUE(IsShown("AddressNode"));
}
