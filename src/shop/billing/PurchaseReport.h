// Tells the game server of a purchase that the store has completed. It is the platform bridge's purchase callback, and
// keeps no state. A receipt is worth money: keep it out of logs.
#pragma once

#include <string>

inline constexpr int kReceiptReport = 1;
inline constexpr int kStoreBillingReport = 2;

/// Sends nothing for another `type`, or unless `storeJson` is a JSON object. Only a receipt report carries `status`.
void PayCallBack(int type, int unused, int status, std::string& storeJson);
