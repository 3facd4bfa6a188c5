// What the billing plugin tells the client. Its Java entry points and the desktop both end in these functions, which
// any thread may call: the work runs at the next tick of the engine's thread. Without its first text, a call does
// nothing.
#pragma once

#include "shop/billing/PaymentMgr.h"

namespace native {

void OnReceiveItemInfo(PluginText descriptions);
/// `purchase` is a JSON object with the member "productId".
void OnPurchased(PluginText purchase, PluginText signature);
void OnRestore(PluginText purchase, PluginText signature);
void OnFailed(PluginText productId, PluginText message);
/// The purchase's data, to be reported to the game server.
void OnVerify(PluginText purchaseData);

}  // namespace native
