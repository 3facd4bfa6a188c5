// Fills the text formats that the slot machine's owner hands it, such as "Winner: max.%d", without trusting them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Each "%" followed by `conversion` takes the next value, "%%" gives one "%", and everything else stays as written,
/// a placeholder for which no value is left included. The result is cut, between two characters, to fewer than
/// `capacity` bytes.
std::string FillSlotFormat(std::string_view format, char conversion, std::span<const std::string> values,
                           std::size_t capacity);
