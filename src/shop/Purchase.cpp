/*
 * Turns the purchase in progress, held in the main controller's `m_pendingPay`, into a store
 * purchase or a web-pay request. `RecordPurchase` has to run first, because `DescribePurchase`
 * reads the pay type, product and item type back from there. The store path takes its product as
 * an argument instead and hands it to the platform layer.
 */
#include "shop/Purchase.h"

#include <json/value.h>
#include <json/writer.h>

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "foundation/UserData.h"
#include "protocol/NetSystem.h"
#include "shop/Products.h"

namespace {

constexpr float kFetchingTipSeconds = 5;

/// The payment server numbers the product lines in its own way.
constexpr int kMainGameType = 1;
constexpr int kReportedSiblingGameType = 3;

constexpr int kWebPaySdkType = 1;

void BuyFromStore(const std::string& productId) {
    CLandVantaMain* controller = CLandVantaMain::instance();
    const bool sibling = controller->m_platInfo.gameType == kSiblingGameType;
    controller->AddTipMsgInprocess(LocalizedIt("str_buyitem_get_tip"), kFetchingTipSeconds);
    // The recorded purchase keeps the common `id`; only the store is asked under the `siblingId`,
    // and only when the game type is 2.
    kfSysPublic::instance()->BuyGold(sibling ? ChangeBuyItem(productId) : productId);
}

}  // namespace

void RecordPurchase(int payType, const std::string& productId) {
    CLandVantaMain::instance()->m_pendingPay = {payType, productId, PendingPay::kCoins};
}

void ApplePay(const std::string& productId) {
    BuyFromStore(productId);
}

void GooglePay(const std::string& productId) {
    BuyFromStore(productId);
}

void WePayURL() {
    Json::Value request = DescribePurchase();
    // Replaces the recorded pay type that `DescribePurchase` has just filled in, so the request
    // says web whatever was recorded.
    request["paytype"] = PendingPay::kWeb;
    request["language"] = CLandVantaMain::instance()->m_platInfo.languageCode;
    request["istest"] = 0;
    request["paycardnum"] = "0";
    request["serialno"] = "0";
    request["sdktype"] = kWebPaySdkType;
    CNetSystem::instance()->RequireWebPayURL(Json::StyledWriter().write(request));
}

Json::Value DescribePurchase() {
    const PlatInfo& client = CLandVantaMain::instance()->m_platInfo;
    const PendingPay& purchase = CLandVantaMain::instance()->m_pendingPay;

    Json::Value description;
    // Game type 1 is reported as 1 and any other as 3, so the sibling line's own 2 goes out as 3.
    description["gametype"] = client.gameType == kMainGameType ? kMainGameType : kReportedSiblingGameType;
    description["plattype"] = client.platType;
    description["countryid"] = client.countryCode;
    description["uid"] = g_MyUserData->GetID();
    description["paytype"] = purchase.payType;
    description["pid"] = purchase.productId;
    description["itemtype"] = purchase.itemType;
    return description;
}
