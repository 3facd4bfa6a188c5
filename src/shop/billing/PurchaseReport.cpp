/*
 * Builds the purchase report by laying the store's data over what `DescribePurchase` gives for the
 * purchase in progress. The report type decides which store members are added, and the finished
 * JSON goes out through `CNetSystem`.
 */
#include "shop/billing/PurchaseReport.h"

#include <json/writer.h>

#include "app/VantaMain.h"
#include "engine/Json.h"
#include "foundation/JsonFields.h"
#include "protocol/NetSystem.h"
#include "shop/Products.h"
#include "shop/Purchase.h"

namespace {

struct CopiedMember {
    const char* inReport;
    const char* inStore;
};

constexpr CopiedMember kBillingMembers[] = {
    {"purchasetime", "purchaseTime"},
    {"developerpayload", "developerPayload"},
    {"buyitemtype", "itemType"},
    {"orderid", "orderId"},
    {"originaljson", "originalJson"},
    {"packagename", "packageName"},
    {"signature", "signature"},
    {"sku", "sku"},
    {"token", "token"},
    {"status", "purchaseState"},
};

// Runs after `DescribePurchase`, because it overwrites that function's "pid". The sku may be
// either id of a product, and the report gets the common `id`; an unknown sku leaves the recorded
// product in place.
void AddBillingMembers(Json::Value& report, const Json::Value& store) {
    for (const CopiedMember& member : kBillingMembers) report[member.inReport] = JsonToString(store, member.inStore);
    // A restored purchase was never recorded, and an earlier one has been overwritten: the store knows what it sold.
    if (const CoinProduct* product = FindCoinProduct(JsonToString(store, "sku"))) report["pid"] = product->id;
}

}  // namespace

void PayCallBack(int type, int /*unused*/, int status, std::string& storeJson) {
    const Json::Value store = engine::json::parse(storeJson);
    if (!store.isObject()) return;

    Json::Value report = DescribePurchase();
    report["serveraddress"] = CLandVantaMain::instance()->m_serverAddress;
    // A billing report takes its "status" from the store's "purchaseState", so the `status`
    // argument is used in the receipt branch alone.
    if (type == kStoreBillingReport) {
        AddBillingMembers(report, store);
    } else if (type == kReceiptReport) {
        report["receipt-data"] = JsonToString(store, "receipt-data");
        report["status"] = status;
    } else {
        return;
    }
    CNetSystem::instance()->RequirePostPayInfo(Json::FastWriter().write(report));
}
