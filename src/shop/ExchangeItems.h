// Looks the points exchange's items up in the main controller's list. The server may replace that list at any moment,
// so whoever waits for the player holds an item's id, never its place.
#pragma once

#include <optional>
#include <string>

struct duiHuanInfo_t;

/// Nothing for a place outside the list.
std::optional<int> ExchangeItemIdAt(int index);

/// Null when the item is no longer offered, and for no id. Good until the list is next replaced.
const duiHuanInfo_t* FindExchangeItem(std::optional<int> id);

/// In the player's script, behind its amount when it is credited in the game.
std::string ExchangeItemTitle(const duiHuanInfo_t& item);
std::string ExchangeItemPrice(const duiHuanInfo_t& item);
