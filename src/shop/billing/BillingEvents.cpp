/*
 * Carries the billing plugin's calls over to the engine's thread. Each function checks its first
 * text at once, moves the texts into a task and posts it; the task then calls `PaymentMgr` or the
 * platform bridge, so neither is touched on the calling thread.
 */
#include "shop/billing/BillingEvents.h"

#include <utility>

#include "app/platform/SysPublic.h"
#include "engine/Json.h"
#include "engine/Scheduler.h"
#include "foundation/JsonFields.h"
#include "shop/billing/PurchaseReport.h"

namespace native {
namespace {

constexpr int kPaid = 1;
constexpr int kNoError = 0;

using PurchaseHandler = decltype(&PaymentMgr::OnPurchased);

// `handler` picks the `PaymentMgr` method, which lets purchases and restores share the parsing. A
// purchase that is not a JSON object is dropped inside the task, so the caller hears nothing of
// it.
void PostPurchase(PurchaseHandler handler, PluginText purchase, PluginText signature) {
    if (!purchase) return;
    engine::scheduler().post([handler, purchase = std::move(*purchase), signature = std::move(signature)] {
        const Json::Value parsed = engine::json::parse(purchase);
        if (!parsed.isObject()) return;
        (PaymentMgr::GetInstance()->*handler)(JsonToString(parsed, "productId"), purchase, signature);
    });
}

}  // namespace

void OnReceiveItemInfo(PluginText descriptions) {
    if (!descriptions) return;
    engine::scheduler().post([text = std::move(*descriptions)] { GooglePayInAppBilling_OnReceiveItemInfo(text); });
}

void OnPurchased(PluginText purchase, PluginText signature) {
    PostPurchase(&PaymentMgr::OnPurchased, std::move(purchase), std::move(signature));
}

void OnRestore(PluginText purchase, PluginText signature) {
    PostPurchase(&PaymentMgr::OnRestore, std::move(purchase), std::move(signature));
}

void OnFailed(PluginText productId, PluginText message) {
    if (!productId) return;
    engine::scheduler().post([productId = std::move(*productId), message = std::move(message)] {
        PaymentMgr::GetInstance()->OnFailed(productId, message);
    });
}

void OnVerify(PluginText purchaseData) {
    if (!purchaseData) return;
    // `mutable` leaves the captured text modifiable, so that it can be passed on as a non-const
    // string.
    engine::scheduler().post([text = std::move(*purchaseData)]() mutable {
        kfSysPublic::instance()->SendPaySuccess(kStoreBillingReport, kPaid, kNoError, text);
    });
}

}  // namespace native
