// Starts a purchase of coins, through the device's store or on the web. The purchase in progress belongs to the main
// controller. Nothing here credits coins: only the game server's reply does.
#pragma once

#include <json/forwards.h>

#include <string>

/// Makes this the purchase in progress, which every start needs first. `payType` is one of `PendingPay`'s.
void RecordPurchase(int payType, const std::string& productId);

/// The store purchase, under the name of either store.
void ApplePay(const std::string& productId);
void GooglePay(const std::string& productId);

/// Asks the game server for a payment page, which opens in the browser when the answer comes.
void WePayURL();

/// Who is buying what, and on which client: the members that the web-pay request and the purchase report share.
Json::Value DescribePurchase();
