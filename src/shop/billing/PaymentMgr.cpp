/*
 * Runs the billing conversation from item descriptions to the end of a purchase. Descriptions that
 * arrive are stored in the single `PaymentMgr` and each starts its purchase; the plugin's later
 * events come back through `OnPurchased`, `OnRestore` or `OnFailed`, which lead to `PayEnd`. The
 * manager keeps descriptions but no list of open purchases, so every step passes the product id
 * along.
 */
#include "shop/billing/PaymentMgr.h"

#include "protocol/Waits.h"

#include "app/Localized.h"
#include "app/OperatorValues.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "engine/Json.h"
#include "foundation/JsonFields.h"

namespace {

// The title is cut at its last space: "60000 Coins (Landlord)" has it at index 11 and becomes
// "60000 Coins". Without a space `rfind` gives `npos`, and the whole title stays.
PAY_ITEMINFO ReadItem(const Json::Value& description) {
    const std::string productId = JsonToString(description, "productId");
    const std::string title = JsonToString(description, "title");
    return {.key = productId,
            .productId = productId,
            // The store puts the app's name behind each title.
            .title = title.substr(0, title.rfind(' ')),
            .description = JsonToString(description, "description"),
            .price = JsonToString(description, "price")};
}

}  // namespace

std::unique_ptr<PaymentMgr> PaymentMgr::sInstance;

PaymentMgr* PaymentMgr::GetInstance() {
    if (!sInstance) {
        // The instance is stored before billing is set up, so a `GetInstance` call made during the
        // setup finds it instead of making a second one.
        sInstance = std::make_unique<PaymentMgr>();
        kfSysPublic::instance()->InitBuyNew();
    }
    return sInstance.get();
}

void PaymentMgr::Release() {
    sInstance.reset();
}

void PaymentMgr::AddItemInfo(const PAY_ITEMINFO& item) {
    m_itemInfo[item.productId] = item;
}

// The pointer leads into the map. It survives the adding of other products, but not
// `ClearItemInfo` or `Release`.
const PAY_ITEMINFO* PaymentMgr::GetItemInfo(const char* productId) const {
    const auto found = productId ? m_itemInfo.find(productId) : m_itemInfo.end();
    return found == m_itemInfo.end() ? nullptr : &found->second;
}

void PaymentMgr::ReqItemInfo() const {
    if (m_itemInfo.empty()) kfSysPublic::instance()->ReqItemInfo({});
}

void PaymentMgr::PayStart(const std::string& productId) {
    kfSysPublic::instance()->PayStart(productId, GetOperatorValues().billingPayload);
}

void PaymentMgr::PayEnd(const std::string& productId) {
    kfSysPublic::instance()->PayEnd(productId);
}

void PaymentMgr::OnPurchased(const std::string& productId, const std::string& /*purchase*/,
                             const PluginText& signature) {
    // The mode starts as `kVerifyOnDevice`, and 1 & 2 is 0, so in that mode the purchase goes
    // straight to `PayEnd`.
    if (TestVerifyMode(kVerifyOnServer)) {
        PayServerVerify(productId, signature);
    } else {
        PayEnd(productId);
    }
}

void PaymentMgr::OnRestore(const std::string& productId, const std::string& purchase, const PluginText& signature) {
    OnPurchased(productId, purchase, signature);
}

void PaymentMgr::OnFailed(const std::string& productId, const PluginText& /*message*/) {
    protocol::EndWaits(protocol::WaitsEnd::kStoreFailed);  // Nothing will be credited: the player may try again.
    CLandVantaMain::instance()->AddTipMsg(LocalizedIt("str_buyitem_not_done"), kTipSeconds);
    PayEnd(productId);
}

void PaymentMgr::PayServerVerify(const std::string& productId, const PluginText& /*signature*/) {
    OnServerVerifyResult(productId, true);
}

void PaymentMgr::OnServerVerifyResult(const std::string& productId, bool ok) {
    if (ok) PayEnd(productId);
}

void GooglePayInAppBilling_OnReceiveItemInfo(const std::string& descriptions) {
    const Json::Value list = engine::json::parse(descriptions);
    if (!list.isArray()) return;
    for (const Json::Value& description : list) {
        if (!description.isObject()) continue;
        const PAY_ITEMINFO item = ReadItem(description);
        // Stored before the purchase starts, so that the description can already be looked up by
        // whatever `PayStart` sets off.
        PaymentMgr::GetInstance()->AddItemInfo(item);
        PaymentMgr::GetInstance()->PayStart(item.productId);
    }
}
