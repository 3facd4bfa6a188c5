/*
 * Finds a coin product by a linear search over both ids, and the two converters use that search to
 * swap one id for the other.
 */
#include "shop/Products.h"

const CoinProduct* FindCoinProduct(std::string_view storeId) {
    for (const CoinProduct& product : kCoinProducts) {
        if (storeId == product.id || storeId == product.siblingId) return &product;
    }
    return nullptr;
}

std::string ChangeBuyItem(std::string_view productId) {
    const CoinProduct* product = FindCoinProduct(productId);
    // The search accepts either id, so this comparison makes sure the text was an `id`; a
    // `siblingId` passed here gives the first product's `siblingId`.
    return (product && productId == product->id ? *product : kCoinProducts.front()).siblingId;
}

std::string ChangeBuyItem2(std::string_view siblingId) {
    const CoinProduct* product = FindCoinProduct(siblingId);
    return (product && siblingId == product->siblingId ? *product : kCoinProducts.front()).id;
}
