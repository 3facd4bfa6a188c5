// The coin store: a purchase from the tap on a pack to the coins that the server credits, through the device's store
// or on the web, and what becomes of one that fails or is made without the hall.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Popups.h"
#include "app/platform/JavaMethods.h"
#include "desktop/DesktopJava.h"
#include "engine/Json.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "foundation/Format.h"
#include "foundation/Intentions.h"
#include "foundation/PopuLayer.h"
#include "foundation/ProcessHUD.h"
#include "shop/FuncWebPayPopu.h"
#include "shop/Products.h"
#include "support/FullStore.h"
#include "support/ScenarioTest.h"
#include "widgets/CoinNode.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// These are the values of the paytype field: a purchase report carries the first, a request for a
// web payment page the second.
constexpr int kGooglePlay = 2;
constexpr int kWebPay = 3;

}  // namespace

class Store : public ScenarioTest {
protected:
    // The options pass straight through to the scenario, so that a derived fixture can bring its
    // own store; without them the server runs with its defaults.
    explicit Store(standin::Options options = {}) : ScenarioTest(std::move(options)) {}

    /// With `chooser` a tap on a pack asks how to pay; without it the device's store sells at once.
    void Open(bool chooser, const Device& device = {}) {
        // The switch is set before the login, so the session has it from its start.
        Server().GetLobby().switches[FeatureSwitches::kExtras] = chooser ? 1 : 0;
        LogIn(device);
        Tap("DDZStore");
        // The last pack of the table stands for the whole list: once it is there, a test may tap
        // whichever pack it needs.
        WaitFor(std::string("LandlordStore/") + kCoinProducts.back().id);
        // Read after the login and before a purchase, this is the base from which the expected
        // credits are counted.
        coinsBefore = Server().Player()->coins;
        // The requests and tips of the login and of opening the store are dropped here, so a later
        // count of one means one since the store opened.
        ForgetHistory();
    }

    // The balance is compared as the text on the board, so an expected amount has to pass through
    // Shows, which formats it in the same way.
    std::string Balance() const { return Get<CCoinNode>("LandlordStore/Balance")->GetText(); }
    std::string Shows(int coins) const { return formatNumberMoney(std::to_string(coins)); }
    // The caller chooses the bonus, because the first pack earns firstRechargeBonus on its first
    // purchase while the others earn the bonus of their product. An unknown product id throws in
    // at().
    int CoinsFor(const char* productId, int bonus) { return Server().GetLobby().products.at(productId).coins + bonus; }

    // Each logged packet is opened afresh and its first string parsed as JSON, so this fits only
    // requests whose body starts with a document. The documents keep the order of the log.
    std::vector<Json::Value> Sent(Request request) {
        std::vector<Json::Value> documents;
        for (const standin::Logged& logged : Requests(request)) {
            documents.push_back(engine::json::parse(logged.Open().ReadString()));
        }
        return documents;
    }

    // Gives the pid of each report in the order sent, repeats included, so a test can check order
    // and number at once.
    std::vector<std::string> ProductsReported() {
        std::vector<std::string> products;
        for (const Json::Value& report : Sent(Request::kPurchaseReport)) products.push_back(report["pid"].asString());
        return products;
    }

    // This is the client's own view of the hall, which can lag behind a cut on the server; that is
    // why the tests wait on it instead of reading it once.
    bool IsLoggedIn() { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }

    // Each Open reads this anew, so a test that opens the store several times compares with the
    // account of its latest login.
    int coinsBefore = 0;
};

TEST_F(Store, APackTappedIsBoughtReportedAndCreditedByTheServer) {
    Open(false);
    // This is not the first pack, whose first purchase would earn the first recharge bonus in
    // place of the product's own.
    const CoinProduct& pack = kCoinProducts[1];
    Tap(pack.id);
    WaitForText(LocalizedIt("str_rechange_success"));

    // The tip that the purchase is on its way must come before the one that reports success.
    EXPECT_EQ(Tips().front(), LocalizedIt("str_buyitem_get_tip"));
    const std::vector<Json::Value> reports = Sent(Request::kPurchaseReport);
    ASSERT_THAT(reports, SizeIs(1));
    const Json::Value& report = reports.front();
    // JsonCpp returns the names in sorted order and ElementsAre wants exactly these, so a field
    // added to or dropped from the report fails here. A new name belongs at its alphabetical
    // place.
    EXPECT_THAT(report.getMemberNames(),
                ElementsAre("buyitemtype", "countryid", "developerpayload", "gametype", "itemtype", "orderid",
                            "originaljson", "packagename", "paytype", "pid", "plattype", "purchasetime",
                            "serveraddress", "signature", "sku", "status", "token", "uid"));
    EXPECT_EQ(report["pid"], pack.id);
    EXPECT_EQ(report["sku"], pack.id);
    EXPECT_EQ(report["paytype"], kGooglePlay);
    EXPECT_EQ(report["plattype"], kPlatTypeGooglePlay);
    EXPECT_EQ(report["gametype"], 1);
    EXPECT_EQ(report["itemtype"], 1);
    EXPECT_EQ(report["uid"], Server().Player()->id);
    EXPECT_EQ(report["status"], "0");  // A text, though the store sends a number.
    // The payload has to reach the server just as the device holds it.
    EXPECT_EQ(report["developerpayload"], GetDevice().values.billingPayload);

    // The sum comes from the server's own product table, so a change of a pack's coins or bonus
    // needs no change here.
    const int credited = coinsBefore + CoinsFor(pack.id, Server().GetLobby().products.at(pack.id).bonus);
    // Account and board are checked apart, since a credit could be booked on the server without
    // reaching the balance that the player sees.
    EXPECT_EQ(Server().Player()->coins, credited);
    EXPECT_EQ(Balance(), Shows(credited));
    EXPECT_TRUE(IsShown("LandlordStore"));
}

TEST_F(Store, TheBlurredBackdropIsWholeOnceTheBoardHasComeIn) {
    LogIn();
    Tap("DDZStore");
    WaitFor("LandlordStore/Backdrop");
    // The cast also fails when the node exists but is not a sprite.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(Find("LandlordStore/Backdrop")), nullptr);
    // The backdrop gets time to fade in; 255 is full opacity.
    Wait(0.4s);
    EXPECT_EQ(Find("LandlordStore/Backdrop")->getOpacity(), 255);
}

// Every pack is a button, and the packs fill the middle of the screen. A tip stands clear of the store's buttons, on
// every shape of window; the busy tip, too tall for any gap between them, leaves every price in sight.
TEST_F(Store, ItsTipsLeaveThePacksInSight) {
    // The tip's position is the middle of its box, so half the size is taken off to get the
    // corner: a box of 400 by 100 at (640, 360) starts at (440, 310).
    const auto boxOf = [this](const char* tip) {
        const auto& hud = *Get<VantaProcessHUD>(tip);
        const engine::Size size = hud.GetBoxSize();
        return engine::Rect(hud.getPosition() - size.center(), size);
    };
    // Walks the visible nodes of the store and keeps the names of those that `counts` accepts and
    // the tip overlaps. It returns names, not a flag, so that a failure prints what was covered.
    const auto coveredBy = [this](const engine::Rect& tip, const std::function<bool(engine::Node&)>& counts) {
        std::vector<std::string> covered;
        Get("LandlordStore")->forEachVisible([&](engine::Node& node) {
            if (counts(node) && node.getWorldBoundingBox().intersects(tip)) covered.push_back(node.getName());
        });
        return covered;
    };
    for (const engine::Size size : {engine::Size(1280, 720), engine::Size(1600, 720), engine::Size(960, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // The window size is fixed at the launch, so each shape needs a launch of its own; on the
        // first pass nothing runs yet.
        if (IsLaunched()) Quit();
        // Without the sandbox the purchase fails, and one tap brings both tips in turn: the busy
        // one first, then the one that says it was not done.
        Open(false, {.size = size, .sandbox = false});
        Tap(kCoinProducts[1].id);
        WaitFor(kBusyTipName);
        // A price is recognised by the name of its node, a button below by its type, so the test
        // relies on the name StoreMoneyBG in the store's layout.
        EXPECT_THAT(coveredBy(boxOf(kBusyTipName), [](engine::Node& node) { return node.getName() == "StoreMoneyBG"; }),
                    IsEmpty());
        WaitForText(LocalizedIt("str_buyitem_not_done"));
        EXPECT_THAT(coveredBy(boxOf(kStatusTipName),
                              [](engine::Node& node) { return dynamic_cast<engine::Button*>(&node) != nullptr; }),
                    IsEmpty());
    }
}

TEST_F(Store, TheOtherProductLineBuysUnderItsOwnIdsAndReportsTheSharedOne) {
    Open(false);
    // The product line is changed after the login and before the tap, so it affects just the
    // purchase itself.
    Controller().m_platInfo.gameType = kSiblingGameType;
    const CoinProduct& pack = kCoinProducts[4];
    Tap(pack.id);
    WaitForText(LocalizedIt("str_rechange_success"));

    const std::vector<Json::Value> reports = Sent(Request::kPurchaseReport);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports.front()["sku"], pack.siblingId);  // What the store sold.
    EXPECT_EQ(reports.front()["pid"], pack.id);
    EXPECT_EQ(reports.front()["gametype"], 3);
    // The pending payment also keeps the shared id, though the device's store sold the pack under
    // the sibling's.
    EXPECT_EQ(Controller().m_pendingPay.productId, pack.id);
}

TEST_F(Store, PurchasesMadeWithoutTheHallAreAllReportedAfterTheNextLogin) {
    Open(false);
    // The interception has to come before the cut. The client needs the hall's address to log in
    // again, and with that request left unanswered it stays away until the interception ends.
    Server().Intercept(Request::kHallAddress);
    Server().Cut(Channel::kHall);
    WaitUntil([this] { return !IsLoggedIn(); }, "the hall to go");

    const CoinProduct& first = kCoinProducts.front();
    const CoinProduct& last = kCoinProducts.back();
    Tap(first.id);
    WaitForText(LocalizedIt("str_buyitem_paid_away"));  // Paid, and told so: not left to buy again.
    EXPECT_FALSE(ShowsText(LocalizedIt("str_buyitem_get_tip")));
    Wait(std::chrono::milliseconds(kAnswerPatienceMs));  // No credit can come: the pack lets go.
    Tap(last.id);  // Before the first has been reported: the purchase in progress now names this one.
    Wait(2s);
    // Both purchases are made by now, so an empty log shows that the reports are held back and not
    // sent into the void.
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());

    Server().StopIntercepting(Request::kHallAddress);
    WaitUntil([this] { return IsLoggedIn(); }, "the next login");
    Settle();
    // The whole log is taken in order, because the place of the reports relative to the login
    // matters here and not just their number.
    const std::vector<Request> sent = Requests();
    const auto login = std::ranges::find(sent, Request::kGuestLogin);
    // Stops the test if no login is found, since a count from the end would say nothing.
    ASSERT_NE(login, sent.end());
    // Counting starts at the login: both reports have to follow it. The next check adds that there
    // are exactly these two, in the order of purchase.
    EXPECT_EQ(std::count(login, sent.end(), Request::kPurchaseReport), 2);
    EXPECT_THAT(ProductsReported(), ElementsAre(first.id, last.id));

    // The first pack is credited with the first recharge bonus and the last with its product's
    // own, so a mix-up of the two purchases would also show in the sum.
    const int credited = coinsBefore + CoinsFor(first.id, Server().GetLobby().firstRechargeBonus) +
                         CoinsFor(last.id, Server().GetLobby().products.at(last.id).bonus);
    EXPECT_EQ(Server().Player()->coins, credited);
    EXPECT_EQ(Balance(), Shows(credited));
}

TEST_F(Store, WithoutTheSandboxThePurchaseFailsAndNothingIsReported) {
    Open(false, {.sandbox = false});
    std::vector<std::string> ended;
    // Notes the product id, the first argument of each kPayEnd call, to show that the failed
    // payment is ended once and for the right pack.
    Desktop().Java().DefineAction(java::kPayEnd, [&ended](engine::JavaBridge::Arguments arguments) {
        ended.push_back(std::get<std::string>(arguments[0]));
    });

    Tap(kCoinProducts[2].id);
    // There is no event to wait for when the point is that no report goes out, so a fixed time has
    // to pass.
    Wait(6s);
    EXPECT_THAT(ended, ElementsAre(kCoinProducts[2].id));
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());
    // The list is exact: the busy tip, then the failure, and no third tip such as one of success.
    EXPECT_THAT(Tips(), ElementsAre(LocalizedIt("str_buyitem_get_tip"), LocalizedIt("str_buyitem_not_done")));
    EXPECT_EQ(Server().Player()->coins, coinsBefore);
    EXPECT_EQ(Balance(), Shows(coinsBefore));
}

TEST_F(Store, APurchaseThatTheServerRefusesCreditsNothingAndSaysWhy) {
    Open(false);
    // With its reason, and without one.
    for (const auto& [reason, shown] : {std::pair{"订单无效", "订单无效"}, std::pair{"", "充值失败"}}) {
        // This answers in the server's place, so the purchase never reaches the accounts, while
        // the request still enters the log. The reply carries the reason and the unchanged coins.
        Server().Intercept(Request::kPurchaseReport,
                           Message(Reply::kRecharge).Int(1).Text(reason).Int(Server().Player()->coins));
        // The history is cleared in each pass, so the count of one below belongs to this purchase
        // alone.
        ForgetHistory();
        Tap(kCoinProducts[0].id);
        WaitForText(shown);
        EXPECT_THAT(Requests(Request::kPurchaseReport), SizeIs(1));
        EXPECT_EQ(Balance(), Shows(coinsBefore));
        // Gives this pass's tip time to go before the same pack is tapped again.
        Wait(3s);
    }
}

/// A store whose server cannot write its accounts down.
class StoreOfAFullDisk : public StoreOnAFile, public Store {
protected:
    // StoreOnAFile has to stay the first base: bases are built in the order of their declaration,
    // and `store` must exist before it is handed to Store here.
    StoreOfAFullDisk() : Store({.store = store}) {}
};

TEST_F(StoreOfAFullDisk, APurchaseThatTheServerCannotKeepTellsItsReasonInEachScript) {
    // The server writes its reasons in simplified characters.
    for (const auto& [locale, reason] :
         {std::pair{"zh_CN", "保存失败，请稍后再试"}, std::pair{"zh_TW", "保存失敗，請稍後再試"}}) {
        SCOPED_TRACE(locale);
        Open(false, {.locale = locale});
        {
            // The store is full for the lifetime of this object, so the block ends the condition
            // before the login that is awaited below.
            const StoreFull full(*this);
            Tap(kCoinProducts[0].id);
            WaitForText(reason);
        }
        // A general failure text must not take the place of the reason that the server gave.
        EXPECT_FALSE(ShowsText(LocalizedIt("str_rechange_failed")));
        EXPECT_EQ(Server().Player()->coins, coinsBefore);
        // The balance is read only after the client has logged in again, so that it is compared
        // with the account as it stands after the change was undone.
        WaitUntil([this] { return IsLoggedIn(); }, "the login after the undone change");
        EXPECT_EQ(Balance(), Shows(coinsBefore));
        // The next pass launches again in the other language.
        Quit();
    }
}

TEST_F(Store, WebPayOpensTheServersPageWhichCreditsThePurchase) {
    Open(true);
    const CoinProduct& pack = kCoinProducts[3];
    Tap(pack.id);
    Tap("LandlordPay/WeChatPay");
    Settle();
    WaitUntilGone("LandlordPay", 1s);

    const std::vector<Json::Value> asked = Sent(Request::kWebPayUrl);
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked.front()["pid"], pack.id);
    EXPECT_EQ(asked.front()["paytype"], kWebPay);
    EXPECT_EQ(asked.front()["gametype"], 1);
    EXPECT_EQ(asked.front()["istest"], 0);
    EXPECT_EQ(Controller().m_pendingPay.payType, kGooglePlay);  // The store's channel, whatever the choice.

    ASSERT_THAT(OpenedUrls(), SizeIs(1));
    EXPECT_TRUE(ShowsText(LocalizedIt("str_webpay_opened")));
    const std::string page = OpenedUrls().front();
    // An empty path gives the root of the server's site. Cutting its length off the opened address
    // leaves the path that ServeHttp takes, which is why the prefix is asserted first.
    const std::string site = Server().Url("");
    ASSERT_TRUE(page.starts_with(site)) << page;
    EXPECT_EQ(Server().ServeHttp(page.substr(site.size())).status, 200);  // The player pays.
    WaitForText(LocalizedIt("str_rechange_success"));
    const int credited = coinsBefore + CoinsFor(pack.id, Server().GetLobby().products.at(pack.id).bonus);
    EXPECT_EQ(Balance(), Shows(credited));
    // The credit came from the page on the server, so the device's store has nothing to report.
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());

    // Only a web page opens.
    Push(Message(Reply::kWebPayUrl).Int(0).Text("").Text("file:///data/data/landlord/shared_prefs"));
    // Still one: the pushed file address was refused and only the page from before has been
    // opened.
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
    EXPECT_TRUE(ShowsText(LocalizedIt("str_webpay_bad_page")));
}

// The page opens in the browser, where the player pays, in the reader's script; a machine without a browser says so.
TEST_F(Store, WebPaySaysWhereThePaymentGoesOnInEachScript) {
    for (const auto& [locale, paid] : {std::pair{"zh_CN", "金币已到账"}, std::pair{"zh_TW", "金幣已到賬"}}) {
        SCOPED_TRACE(locale);
        Open(true, {.locale = locale});
        Tap(kCoinProducts[3].id);
        Tap("LandlordPay/WeChatPay");
        WaitForText(LocalizedIt("str_webpay_opened"));
        ASSERT_THAT(OpenedUrls(), SizeIs(1));
        const std::string site = Server().Url("");
        // Fetching the page does two things: it returns the text checked here, and it makes the
        // payment whose success is awaited next.
        EXPECT_THAT(Server().ServeHttp(OpenedUrls().front().substr(site.size())).body, testing::HasSubstr(paid));
        WaitForText(LocalizedIt("str_rechange_success"));

        // An opener that returns false plays the machine without a browser. It is set only now,
        // because the first half needs its page opened.
        engine::setUrlOpener([](const std::string&) { return false; });
        Wait(3s);
        // The coins are read anew, since the payment above has already raised them.
        const int coins = Server().Player()->coins;
        Tap(kCoinProducts[3].id);
        Tap("LandlordPay/WeChatPay");
        WaitForText(LocalizedIt("str_webpay_no_browser"));
        EXPECT_EQ(Server().Player()->coins, coins);
        Quit();
    }
}

TEST_F(Store, TheWebPayPopupShowsAWebPageAndNothingElse) {
    LogIn();
    CFuncWebPayPopu* popup = CFuncWebPayPopu::create();
    OpenOnLadder(popup, popups::kWebPay);
    // A script, a local file and an app intent stand for the schemes that the popup has to turn
    // down. The same popup is used throughout, so the web address below also shows that a refusal
    // does not block a later page.
    for (const char* address : {"javascript:pay()", "file:///sdcard/pay.html", "intent://pay#Intent;end"}) {
        popup->ShowPanel(address);
        Step();
        EXPECT_FALSE(IsShown("ViewInter/Page")) << address;
    }
    popup->ShowPanel("https://pay.landlord.example/orders/1");
    Step();
    // The page has to fill the frame that holds it.
    EXPECT_EQ(Get("ViewInter/Page")->getContentSize(), Get("ViewInter")->getContentSize());
}

// One tap, one purchase. Until the server has credited or refused a purchase, the pack and the ways to pay send
// nothing more; then they buy again.
TEST_F(Store, ADoubleTapOnAPackBuysItOnce) {
    Open(false);
    const CoinProduct& pack = kCoinProducts[4];
    const int credit = CoinsFor(pack.id, Server().GetLobby().products.at(pack.id).bonus);
    // The second pass also shows that the pack sells again once its purchase has been credited,
    // which is why the account ends up with twice the credit.
    for (const int framesApart : {1, 0}) {
        SCOPED_TRACE(framesApart);
        ForgetHistory();
        DoubleTap(pack.id, framesApart);
        WaitForText(LocalizedIt("str_rechange_success"));
        Wait(6s);  // Longer than the tip that says the purchase is on its way.
        EXPECT_THAT(Requests(Request::kPurchaseReport), SizeIs(1));
    }
    EXPECT_EQ(Server().Player()->coins, coinsBefore + 2 * credit);
    EXPECT_EQ(Balance(), Shows(coinsBefore + 2 * credit));
}

TEST_F(Store, ADoubleTapOnAWayToPayBuysOnceAndClosesTheChooser) {
    Open(true);
    const CoinProduct& pack = kCoinProducts[2];
    Tap(pack.id);
    DoubleTap("LandlordPay/ApplePay");  // The Google Play purchase on this build.
    WaitForText(LocalizedIt("str_rechange_success"));
    WaitUntilGone("LandlordPay", 1s);
    Wait(1s);
    EXPECT_FALSE(IsShown("LandlordPay"));  // The second tap reached no pack beneath.
    EXPECT_THAT(Requests(Request::kPurchaseReport), SizeIs(1));

    // The same pack again, now by the web: the earlier purchase is credited, so the chooser opens
    // once more, and the counts below concern requests of another kind.
    Tap(pack.id);
    DoubleTap("LandlordPay/WeChatPay");
    Settle();
    EXPECT_THAT(Requests(Request::kWebPayUrl), SizeIs(1));
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
}

// The second tap of a double tap on a pack lands beside the chooser that the first one opened.
TEST_F(Store, ADoubleTapOnAPackLeavesTheChooserOpen) {
    Open(true);
    for (const int framesApart : {0, 3}) {
        SCOPED_TRACE(framesApart);
        DoubleTap(kCoinProducts[0].id, framesApart);
        // The chooser has to come in before it takes the tap that closes it.
        Wait(1s);
        ASSERT_TRUE(IsShown("LandlordPay/ApplePay"));
        // This point lies at the left edge of the window, beside the chooser, where a tap closes
        // it without paying.
        Tap(engine::Vec2(2, 360));
        WaitUntilGone("LandlordPay", 1s);
    }
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());
}

// A finger's double tap, 33 to 200 ms apart: the chooser opens under the second tap, and wherever one of its ways to
// pay stands there, that way takes nothing until the chooser has come in.
TEST_F(Store, ADoubleTapOnAnyPackOpensTheChooserAndPaysNothing) {
    Open(true);
    Tap(kCoinProducts[0].id);
    // The chooser is opened once just to measure where its ways to pay stand, then closed, so that
    // the taps below can be aimed at those places while it is not there.
    std::vector<engine::Rect> ways;
    for (const char* way : {"LandlordPay/ApplePay", "LandlordPay/WeChatPay"}) {
        ways.push_back(WaitFor(way)->getWorldBoundingBox());
    }
    Wait(1s);
    Tap(engine::Vec2(2, 360));
    WaitUntilGone("LandlordPay", 1s);

    int tried = 0;
    for (const CoinProduct& pack : kCoinProducts) {
        const engine::Rect card = Find(pack.id)->getWorldBoundingBox();
        // Each pack is tried at its middle and, where a way to pay will overlap it, at the middle
        // of that overlap, the spot where a second tap could pay.
        std::vector<engine::Vec2> points{card.center()};
        for (const engine::Rect& way : ways) {
            if (way.intersects(card)) points.push_back(way.intersection(card).center());
        }
        for (const engine::Vec2 point : points) {
            // One frame lasts about 33 ms, so one to six frames cover the 33 to 200 ms of a
            // finger's double tap.
            for (int framesApart = 1; framesApart <= 6; ++framesApart) {
                SCOPED_TRACE(std::string(pack.id) + " at " + std::to_string(point.x) + ", " + std::to_string(point.y) +
                             ", " + std::to_string(framesApart) + " frames apart");
                Settle();
                DoubleTap(point, framesApart);
                Wait(1s);
                // An assertion that ends the test, because the next try needs a chooser that
                // opened and was closed again.
                ASSERT_TRUE(IsShown("LandlordPay/ApplePay"));
                Tap(engine::Vec2(2, 360));
                WaitUntilGone("LandlordPay", 1s);
                ++tried;
            }
        }
    }
    // The middles alone give six tries a pack, for instance 36 for six packs. Only more than that
    // proves that some overlap was tried, without which the test would miss its case.
    EXPECT_GT(tried, 6 * static_cast<int>(kCoinProducts.size())) << "no pack lies where a way to pay will stand";
    Settle();
    EXPECT_THAT(Requests(Request::kPurchaseReport), IsEmpty());
    EXPECT_THAT(Requests(Request::kWebPayUrl), IsEmpty());
    EXPECT_EQ(Server().Player()->coins, coinsBefore);
}

// The chooser stands inside the store: the back key closes it first, and a quick second press closes nothing more.
TEST_F(Store, TheBackKeyClosesTheChooserBeforeTheStoreAndTwoQuickPressesCloseOneBoard) {
    Open(true);
    // Zero stands for a single press here; the other values are double presses that many frames
    // apart.
    for (const int framesApart : {0, 1, 2, 5}) {
        SCOPED_TRACE(framesApart);
        Tap(kCoinProducts[1].id);
        WaitFor("LandlordPay");
        Wait(1s);
        if (framesApart == 0) {
            PressBack();
        } else {
            DoublePressBack(framesApart);
        }
        WaitUntilGone("LandlordPay", 1s);
        Wait(1s);
        ASSERT_TRUE(IsShown("LandlordStore")) << "the store closed with its chooser";
    }
    // With the chooser gone the store is the top board. The first press closes it, and the second
    // must not leave the hall.
    DoublePressBack(1);
    WaitUntilGone("LandlordStore");
    Wait(1s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
}

// Once the offer has been taken, the store's first pack and the offer's board both say so, and sell it no more.
TEST_F(Store, TheFirstRechargeOfferGoesOnceTaken) {
    Open(true);
    const CoinProduct& first = kCoinProducts.front();
    const std::string rateLine = std::string("LandlordStore/") + first.id + "/StoreSaleText2";
    ASSERT_TRUE(IsShown("LandlordStore/ShouChongTip"));
    // The offer's bonus and the product's own are separate figures: the line shows the first until
    // the offer is taken and the second afterwards.
    const int offerBonus = Server().GetLobby().firstRechargeBonus;
    EXPECT_EQ(TextOf(rateLine), "送:" + formatMoney(std::to_string(offerBonus)) + "金币");

    Tap(first.id);
    Tap("LandlordPay/ApplePay");
    WaitForText(LocalizedIt("str_rechange_success"));
    Settle();
    EXPECT_FALSE(IsShown("LandlordStore/ShouChongTip"));
    const int bonus = Server().GetLobby().products.at(first.id).bonus;
    // A product without a bonus has no amount to name, so a bonus of 0 expects the fixed text
    // instead of a line that gives away nothing.
    EXPECT_EQ(TextOf(rateLine),
              bonus ? "送:" + formatMoney(std::to_string(bonus)) + "金币" : LocalizedIt("Key_Rechange_Title1_2"));

    // The offer's board is opened from the hall, so the store has to close first.
    Tap("LandlordStore/ReturnBtn");
    WaitUntilGone("LandlordStore");
    Tap("ShouChongBtn");
    WaitForText(LocalizedIt("KEY_ShouChong_Title_Font2"));
    Wait(1s);
    // None of the ways to pay may remain, whichever of them the build would offer.
    for (const char* button : {"GooglePayBtn", "ApplePayBtn", "WePayBtn"}) EXPECT_FALSE(IsShown(button)) << button;
}

// One build as the player meets it, with the pictures that its chooser should show. The two
// pictures are null together, as the test looks at webPay alone to decide whether buttons are
// expected.
struct ChooserCase {
    int platType;
    int countryCode;
    const char* locale;
    const char* webPay;  ///< The pictures of the two buttons; null for none.
    const char* storePay;
};

class PayChooser : public Store, public testing::WithParamInterface<ChooserCase> {
protected:
    // Compares by the name of the picture in its normal state, so a button must be there; the case
    // without buttons does not call this.
    std::string Picture(const char* button) const {
        return Get<engine::Button>(std::string("LandlordPay/") + button)->getNormalPicture().name;
    }
};

// The App Store rows show the rule: country 1 takes the plain pictures in zh_CN and the _f ones in
// zh_TW, while country 3 in zh_TW takes the _e ones. The Google Play button has the _e picture in
// both of its rows.
INSTANTIATE_TEST_SUITE_P(
    Builds, PayChooser,
    testing::Values(ChooserCase{kPlatTypeGooglePlay, 1, "zh_CN", "PayPack/wechatpay.png", "PayPack/google_pay_e.png"},
                    ChooserCase{kPlatTypeGooglePlay, 3, "zh_TW", "PayPack/wechatpay_e.png", "PayPack/google_pay_e.png"},
                    ChooserCase{kPlatTypeAppStore, 1, "zh_CN", "PayPack/wechatpay.png", "PayPack/applepay.png"},
                    ChooserCase{kPlatTypeAppStore, 1, "zh_TW", "PayPack/wechatpay_f.png", "PayPack/applepay_f.png"},
                    ChooserCase{kPlatTypeAppStore, 3, "zh_TW", "PayPack/wechatpay_e.png", "PayPack/applepay_e.png"},
                    ChooserCase{kPlatTypeDirect, 1, "zh_CN", nullptr, nullptr}));

TEST_P(PayChooser, OffersTheBuildsWaysToPayInTheCountrysPictures) {
    const ChooserCase& build = GetParam();
    Open(true, {.locale = build.locale});
    // Platform and country are set before the tap, as the chooser is made for the build found when
    // it opens. The language is given at launch instead.
    Controller().m_platInfo.platType = build.platType;
    Controller().m_platInfo.countryCode = build.countryCode;
    Tap(kCoinProducts[0].id);
    WaitFor("LandlordPay/TitlePay");
    if (!build.webPay) {
        EXPECT_FALSE(IsShown("LandlordPay/WeChatPay"));
        EXPECT_FALSE(IsShown("LandlordPay/ApplePay"));
    } else {
        EXPECT_EQ(Picture("WeChatPay"), build.webPay);
        EXPECT_EQ(Picture("ApplePay"), build.storePay);
    }
    Wait(0.5s);                 // Until it has come in.
    Tap(engine::Vec2(20, 20));  // Beside the choices.
    WaitUntilGone("LandlordPay", 1s);
    EXPECT_THAT(Requests(Request::kWebPayUrl), IsEmpty());
    // Closing the chooser without a choice is no failed purchase, so not a single tip may appear.
    EXPECT_EQ(Tips(), std::vector<std::string>{});
}
