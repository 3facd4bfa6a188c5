// The replies to the store, the payments and the points exchange.
#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/platform/OpenUrl.h"
#include "foundation/PopuLayer.h"
#include "halls/SumHall.h"
#include "protocol/HandlerSupport.h"
#include "shop/LandlordDuiHuan.h"
#include "shop/LandlordStore.h"

using namespace protocol;

namespace {

// Each statement takes the next field off the body, so the order of these lines is the layout of
// the row and cannot be rearranged, even where the struct would allow it.
duiHuanInfo_t ReadExchangeItem(BodyReader& in) {
    duiHuanInfo_t item;
    item.id = in.Int();
    item.flag = in.Byte();
    item.cost = in.Int();
    item.deliveryType = in.Int();
    item.amount = in.Int();
    item.secondFlag = in.Byte();
    item.value = in.Int();
    item.name = in.Text();
    item.pictureUrl = in.Text();
    item.secondText = in.Text();
    return item;
}

// The braces make the order certain: an initializer list is evaluated left to right, so the text
// is read before the number. The same two reads as arguments of an ordinary function call could
// happen in either order.
std::pair<std::string, int> ReadProductBonus(BodyReader& in) {
    return {in.Text(), in.Int()};
}

}  // namespace

int CNetSystem::ProcessDuiHuanInfo(BodyReader& in) {
    auto items = in.List(in.Int(), ReadExchangeItem);
    // Dearest first. The sort is stable, so items of equal cost keep the order in which they
    // arrived: costs 50, 200, 50 become 200, 50, 50, with the earlier 50 still ahead.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return b.cost < a.cost; });
    Controller().m_duiHuanList = std::move(items);
    return 0;
}

int CNetSystem::ProcessDuiHuanItem(BodyReader& in) {
    if (in.Byte() != kSuccess) {
        // A refusal may say why, after its result.
        ShowReasonOr(in.Text(), "str_notice_get_gift_failed");
        return 0;
    }
    // On success the score follows the result and the money comes last. The score is stored before
    // the lobby and the board are told to update.
    HostPlayer().m_userScore = in.Int();
    ShowTip("str_notice_get_gift");
    if (auto* lobby = Lobby()) lobby->UpdateScore();
    // The board has no name to be found by.
    for (engine::Node* child : GetGlobalScene()->getChildren()) {
        if (auto* board = dynamic_cast<CLandlordDuiHuan*>(child)) board->UpdatePoints();
    }
    Controller().UpdateMoneyUser(in.Int());
    return 0;
}

int CNetSystem::ProcessRechangeCoin(BodyReader& in) {
    const int status = in.Int();
    // The text stands in the body on success as well, so it is read before the status is judged;
    // otherwise the money would be read from the wrong place.
    const std::string message = in.Text();
    if (status != kSuccess) {
        ShowReasonOr(message, "str_rechange_failed");
        return 0;
    }
    const int money = in.Int();
    ShowTip("str_rechange_success");
    g_MyUserData->SetMoney(money, false);
    Controller().UpdateMoneyUser(money);
    return 0;
}

int CNetSystem::ProcessServerPay(BodyReader& in) {
    const int status = in.Int();
    const std::string message = in.Text();
    if (status != kSuccess) {
        ShowReasonOr(message, "str_webpay_bad_page");
        return 0;
    }
    // The payment goes on in the browser: the player hears where, or why it cannot.
    const std::string page = in.Text();
    if (!engine::isWebUrl(page)) {
        engine::logWarning("the payment page is not a web address and was not opened");
        ShowTip("str_webpay_bad_page");
    } else {
        ShowTip(engine::openUrl(page) ? "str_webpay_opened" : "str_webpay_no_browser");
    }
    return 0;
}

int CNetSystem::ProcessLandlordZengSong(BodyReader& in) {
    auto& bonuses = Controller().m_zengSong;
    bonuses.firstRechargeBonus = in.Int();
    // The reply replaces the whole table, so a product that it no longer lists loses its bonus. If
    // it lists a product twice, the later bonus stays.
    bonuses.bonusByProduct.clear();
    for (const auto& [productId, bonus] : in.List(in.Short(), ReadProductBonus))
        bonuses.bonusByProduct[productId] = bonus;
    bonuses.flagA = in.Byte() != 0;
    bonuses.flagB = in.Byte() != 0;
    // Both languages are in the body, simplified first. Both are read and the choice comes
    // afterwards, because the second cannot be reached without passing the first.
    const std::string simplified = in.Text();
    const std::string traditional = in.Text();
    bonuses.notice = IsSimplifiedChinese() ? simplified : traditional;
    return 0;
}

int CNetSystem::ProcessLandlordShouChong(BodyReader& in) {
    const bool taken = in.Byte() != 0;
    // The body says whether the offer was taken, and the field says whether it is still open,
    // hence the negation. It is stored even when no store is on screen to update.
    Controller().m_zengSong.firstRechargeOpen = !taken;
    if (auto* store = GetChildFromRoot<CLandlordStore>(kStorePopupName)) store->UpdateOffers();
    return 0;
}

int CNetSystem::ProcessReplyUserPayment(BodyReader& /*in*/) {
    return 0;
}
