// Turns amounts, names and times into the short texts that the screens show.
#pragma once

#include <cstdint>
#include <string>

// An amount is the decimal text of a whole number. The first two functions write the units as "w" (ten thousand) and
// "y" (hundred million) for the digit sprites; the others write them as characters in the player's script.

/// 1,234  12,345  12.35w  1.23y
std::string formatNumberMoney(const std::string& amount);
/// 1,234  12,345  12.346w  1.235y
std::string formatNumber(const std::string& amount);
/// 1,234  123,456  123.5万  1.23亿
std::string formatMoney(const std::string& amount);
std::string formatMoney4(const std::string& amount);
/// As `formatMoney`, but never rounded up: 123.4万
std::string formatNumber2(const std::string& amount);
/// As `formatNumber2`, without commas: 1234  1.2万
std::string formatNumber3(const std::string& amount);

/// 999  1.2K  1.2M  1.2B  1234.5B, never rounded up; a negative amount as its size after a minus.
std::string wtoformatNumberBlindEn_label(std::int64_t value);

/// The number without the zeros and the point that end its fraction, then the unit.
std::string trimzero(std::string number, const std::string& unit);

/// The value of all the text's digits read in a row; -1 when it has none.
int GetIntFromString(const std::string& text);

/// The first `count` characters of the name.
std::string getSubName(const std::string& name, int count);
/// The first `count` characters of an ASCII name or half as many of any other, and "." when that cuts it.
std::string getSubNameZE(const std::string& name, int count);

/// mm:ss, without the whole hours.
std::string getTimeString(int seconds);
/// The two largest units that are due, down to minutes past the hour: 2天6小时28分, 1小时0分, 3分5秒, 59秒.
std::string SecondsToVisitualF(int seconds);

/// Today's day of the month, from 1.
int GetTimeDateNum();
/// Gives today's month and day, both from 1, and returns the month.
int GetTimeDateYue(int& month, int& day);
