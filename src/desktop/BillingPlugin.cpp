/*
 * Stands in for the store on the desktop by answering its three Java methods in C++. Product
 * requests get descriptions from the shop's own list, with or without the sandbox. In the sandbox
 * a payment succeeds at once and reports the purchase, then its verification data; otherwise it is
 * refused with a message. The answers go out through the `native` callbacks before the handler
 * returns.
 */
#include "desktop/BillingPlugin.h"

#include <json/writer.h>

#include <sstream>
#include <string>

#include "app/platform/JavaMethods.h"
#include "base/Clock.h"
#include "desktop/DesktopJava.h"
#include "engine/Log.h"
#include "shop/Products.h"
#include "shop/billing/BillingEvents.h"

namespace desktop {
namespace {

using Arguments = DesktopJava::Arguments;

constexpr char kSignature[] = "sandbox-unsigned";
constexpr char kNoStore[] = "there is no store on this device; --sandbox simulates one";
constexpr int kStatePurchased = 0;

std::string ToText(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

/// Like a store, it leaves out the products that it does not know.
void DescribeProducts(Arguments arguments) {
    Json::Value descriptions(Json::arrayValue);
    std::istringstream productIds(std::get<std::string>(arguments[0]));
    // Reading with `>>` skips the space after the last id. An empty request gives an empty array,
    // which is still reported.
    for (std::string productId; productIds >> productId;) {
        const CoinProduct* product = FindCoinProduct(productId);
        if (!product) continue;
        Json::Value& item = descriptions.append(Json::objectValue);
        item["productId"] = productId;
        item["title"] = "Coins (Sandbox)";
        item["description"] = "A pack of coins";
        item["price"] = std::to_string(product->yuan) + " CNY";
    }
    native::OnReceiveItemInfo(ToText(descriptions));
}

void Sell(const std::string& productId, const std::string& payload, int serial) {
    const std::string time = std::to_string(base::WallMilliseconds());
    // The serial keeps two orders in the same millisecond apart: a first sale at 1718452800000
    // becomes "sandbox.1718452800000.1".
    const std::string orderId = std::string("sandbox.").append(time).append(".").append(std::to_string(serial));

    Json::Value purchase;
    purchase["productId"] = productId;
    purchase["orderId"] = orderId;
    purchase["packageName"] = "sandbox";
    purchase["purchaseTime"] = time;
    purchase["purchaseState"] = kStatePurchased;
    purchase["developerPayload"] = payload;
    native::OnPurchased(ToText(purchase), kSignature);

    Json::Value data = purchase;
    data["sku"] = productId;
    data["itemType"] = "inapp";
    data["token"] = orderId;
    data["signature"] = kSignature;
    // Taken from `purchase`, not `data`, so it is the same text that `OnPurchased` received.
    data["originalJson"] = ToText(purchase);
    native::OnVerify(ToText(data));
}

void Refuse(const std::string& productId) {
    engine::logWarning(kNoStore);
    native::OnFailed(productId, kNoStore);
}

}  // namespace

void DefineBillingPlugin(DesktopJava& java, bool sandbox) {
    java.DefineAction(java::kReqItemInfo, DescribeProducts);
    // The counter lives in the handler itself, hence `mutable`. The first sale gets serial 1, and
    // a refusal uses up none.
    java.DefineAction(java::kPayStart, [sandbox, serial = 0](Arguments arguments) mutable {
        const auto& productId = std::get<std::string>(arguments[0]);
        if (!sandbox) return Refuse(productId);
        Sell(productId, std::get<std::string>(arguments[1]), ++serial);
    });
    // No purchase stays open here, so there is none to end.
    java.DefineConstant(java::kPayEnd);
}

}  // namespace desktop
