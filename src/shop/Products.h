// The coin products on sale, and their ids in the stores of the two product lines. Constant data.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The product line whose store knows the products under their `siblingId`.
inline constexpr int kSiblingGameType = 2;

struct CoinProduct {
    const char* id;  ///< What the client and the game server call it, whatever the product line.
    const char* siblingId;
    int yuan;
};

/// Cheapest first. There is no product 2.
inline constexpr std::array<CoinProduct, 6> kCoinProducts{{
    {"com.q7rd.landlord.production1", "com.q7rd.taviolandlord.production1", 6},
    {"com.q7rd.landlord.production3", "com.q7rd.taviolandlord.production3", 12},
    {"com.q7rd.landlord.production4", "com.q7rd.taviolandlord.production4", 18},
    {"com.q7rd.landlord.production5", "com.q7rd.taviolandlord.production5", 30},
    {"com.q7rd.landlord.production6", "com.q7rd.taviolandlord.production6", 68},
    {"com.q7rd.landlord.production7", "com.q7rd.taviolandlord.production7", 128},
}};

/// By either of its ids; null for an unknown one.
const CoinProduct* FindCoinProduct(std::string_view storeId);

/// From `id` to `siblingId`, and back. Any other text counts as the first product.
std::string ChangeBuyItem(std::string_view productId);
std::string ChangeBuyItem2(std::string_view siblingId);
