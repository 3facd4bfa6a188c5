#include "shop/ExchangeItems.h"

#include <algorithm>
#include <iterator>

#include "app/VantaMain.h"
#include "foundation/GameEngine.h"

std::optional<int> ExchangeItemIdAt(int index) {
    const auto& items = CLandVantaMain::instance()->m_duiHuanList;
    if (index < 0 || index >= std::ssize(items)) return std::nullopt;
    return items[static_cast<std::size_t>(index)].id;
}

const duiHuanInfo_t* FindExchangeItem(std::optional<int> id) {
    if (!id) return nullptr;
    const auto& items = CLandVantaMain::instance()->m_duiHuanList;
    const auto found = std::ranges::find(items, *id, &duiHuanInfo_t::id);
    return found == items.end() ? nullptr : &*found;
}

std::string ExchangeItemTitle(const duiHuanInfo_t& item) {
    const std::string name = GetInternalString(item.name);
    return item.deliveryType == protocol::kDeliveredInGame ? std::to_string(item.amount) + name : name;
}

std::string ExchangeItemPrice(const duiHuanInfo_t& item) {
    return std::to_string(item.cost) + ReaderText("积分", "積分");
}
