// The coin store with its pay popups, and the points exchange with its dialogs.
#include <limits>

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/platform/OpenUrl.h"
#include "foundation/PopuLayer.h"
#include "gallery/Gallery.h"
#include "shop/FuncWebPayPopu.h"
#include "shop/Products.h"

using namespace gallery;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
/// A board's backdrop takes this long to fade in.
constexpr Seconds kFadeIn = 3.2s;

void Open(Scenario& game, std::string_view entry) {
    game.LogIn();
    game.Tap(entry);
    game.Wait(kFadeIn);
}

void OpenExchange(Scenario& game, int points) {
    game.Server().GetLobby().newAccount.points = points;
    Open(game, "DuiHuanBtn");
}

/// A tap that misses leaves the board as it was, so the entry waits for what the tap must open.
void Choose(Scenario& game, std::string_view item, std::string_view opens) {
    game.TapText(item);
    game.WaitFor(opens);
    game.Wait(1s);
}

void StockLongestNames(Scenario& game) {
    auto& goods = game.Server().GetLobby().goods;
    goods[0].cost = goods[0].item.amount = kLargest;
    goods[1].item.picture = "missing.png";
    goods[7].item.name = {"全新旗舰折叠屏智能手机至尊典藏版礼盒套装", "全新旗艦摺疊屏智能手機至尊典藏版禮盒套裝"};
    goods[6].item.name = {"Wireless Noise-Cancelling Headphones", "Wireless Noise-Cancelling Headphones"};
    goods.push_back({9, 10, goods[2].item});
}

/// Pays for a pack on the web, and waits for what the store says of it.
void PayOnTheWeb(Scenario& game, const char* says, bool browser = true) {
    Open(game, "DDZStore");
    if (!browser) engine::setUrlOpener([](const std::string&) { return false; });
    game.Tap(kCoinProducts[2].id);
    game.Tap("LandlordPay/WeChatPay");
    game.WaitForText(LocalizedIt(says));
    game.Wait(0.3s);
}

/// Buys a pack from the device's store at once, and waits for what the store says of it.
void BuyAtOnce(Scenario& game, const char* says) {
    game.Tap(kCoinProducts[2].id);
    game.WaitForText(LocalizedIt(says));
    game.Wait(0.3s);
}

}  // namespace

GALLERY(shop, store) {
    Open(game, "DDZStore");
}

/// Without the server's switch a tap on a pack buys at once, with no chooser between.
GALLERY(shop, store_buying_at_once) {
    game.Server().GetLobby().switches[FeatureSwitches::kExtras] = 0;
    Open(game, "DDZStore");
}

/// The tip of a purchase on its way stands clear of the packs.
GALLERY(shop, store_buying) {
    game.Server().GetLobby().switches[FeatureSwitches::kExtras] = 0;
    Open(game, "DDZStore");
    game.Tap(kCoinProducts[2].id);
    game.WaitForText(LocalizedIt("str_buyitem_get_tip"));
}

GALLERY(shop, store_without_offers) {
    standin::Lobby& lobby = game.Server().GetLobby();
    lobby.newAccount.coins = 0;
    lobby.newAccount.firstRechargeTaken = true;
    lobby.bonusNotice = {};
    for (auto& product : lobby.products) product.second.bonus = 0;
    Open(game, "DDZStore");
}

GALLERY(shop, store_longest) {
    standin::Lobby& lobby = game.Server().GetLobby();
    lobby.newAccount.coins = kLargest;
    lobby.bonusNotice = {"新春活动期间每笔充值均有赠送，首充双倍，多买多送",
                         "新春活動期間每筆充值均有贈送，首充雙倍，多買多送"};
    for (auto& product : lobby.products) product.second.bonus = 999'999;
    Open(game, "DDZStore");
}

GALLERY(shop, pay_chooser) {
    Open(game, "DDZStore");
    game.Tap(kCoinProducts[2].id);
    game.WaitFor("LandlordPay/ApplePay");
}

GALLERY(shop, pay_chooser_app_store) {
    Open(game, "DDZStore");
    CLandVantaMain::instance()->m_platInfo.platType = kPlatTypeAppStore;
    game.Tap(kCoinProducts[2].id);
    game.WaitFor("LandlordPay/ApplePay");
}

GALLERY(shop, first_recharge) {
    Open(game, "ShouChongBtn");
}

GALLERY(shop, first_recharge_taken) {
    game.Server().GetLobby().newAccount.firstRechargeTaken = true;
    game.Server().GetLobby().switches[FeatureSwitches::kExtras] = 0;
    Open(game, "ShouChongBtn");
}

GALLERY(shop, web_pay) {
    OpenStage(game);
    CFuncWebPayPopu* popup = CFuncWebPayPopu::create();
    popup->setLocalZOrder(std::numeric_limits<int>::max());
    popup->ShowPanel("https://pay.landlord.example/orders/1");
    ShowIt(popup);
    game.Wait(1s);
}

GALLERY(shop, web_pay_in_the_browser) {
    PayOnTheWeb(game, "str_webpay_opened");
}

GALLERY(shop, web_pay_without_a_browser) {
    PayOnTheWeb(game, "str_webpay_no_browser", false);
}

GALLERY(shop, purchase_paid_while_the_server_is_away) {
    game.Server().GetLobby().switches[FeatureSwitches::kExtras] = 0;
    Open(game, "DDZStore");
    game.Server().Intercept(Request::kHallAddress);
    game.Server().Cut(Channel::kHall);
    game.WaitUntil([] { return CLandVantaMain::instance()->GetHallLoginStatus() != HallStatus::kLoggedIn; },
                   "the hall to go");
    BuyAtOnce(game, "str_buyitem_paid_away");
}

GALLERY(shop, purchase_without_a_store) {
    game.GetDevice().sandbox = false;
    game.Server().GetLobby().switches[FeatureSwitches::kExtras] = 0;
    Open(game, "DDZStore");
    BuyAtOnce(game, "str_buyitem_not_done");
}

GALLERY(shop, exchange) {
    OpenExchange(game, 1'860);
}

GALLERY(shop, exchange_empty) {
    game.Server().GetLobby().goods.clear();
    OpenExchange(game, 0);
}

GALLERY(shop, exchange_longest) {
    StockLongestNames(game);
    OpenExchange(game, kLargest);
}

GALLERY(shop, exchange_rules) {
    OpenExchange(game, 1'860);
    game.Tap("QuestionBtn");
    game.WaitFor("DeceDuiHuanPrivate");
    game.Wait(1s);
}

GALLERY(shop, exchange_too_few_points) {
    OpenExchange(game, 0);
    Choose(game, "50000", "BtnPayGame");
}

GALLERY(shop, exchange_confirmation) {
    OpenExchange(game, 1'860);
    Choose(game, "50000", "BtnSure");
}

/// The cheapest good: a short cost, which must stay on one line with its unit.
GALLERY(shop, exchange_confirmation_cheapest) {
    OpenExchange(game, 1'860);
    Choose(game, "2000金", "BtnSure");
}

GALLERY(shop, exchange_confirmation_longest) {
    StockLongestNames(game);
    OpenExchange(game, kLargest);
    Choose(game, "2147483647金", "BtnSure");
}

GALLERY(shop, address_empty) {
    OpenExchange(game, 90'000);
    Choose(game, "88000", "AddressNode");
}

GALLERY(shop, address_longest) {
    OpenExchange(game, 90'000);
    Choose(game, "88000", "AddressNode");
    game.Type("NameField", "欧阳修远");
    game.Type("PhoneField", "13800138000");
    game.Type("QQField", "10000000");
    game.Type("EmailField", "ouyang.xiuyuan@landlord.example");
    game.Type("AddressField", "浙江省杭州市西湖区龙井路一千二百三十四号茶香人家小区八幢二单元一二〇一室");
    game.Wait(1s);
}
