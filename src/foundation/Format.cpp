#include "foundation/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "base/Clock.h"
#include "foundation/GameEngine.h"
#include "foundation/Text.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

/// The length of the amount from which each form applies, and how the scaled forms are written.
struct AmountStyle {
    std::size_t commaFrom;
    std::size_t wanFrom;
    int wanDecimals;
    int yiDecimals;
    bool roundDown = false;
    bool letterUnits = false;
};

struct Unit {
    float size;
    double roundDownTo;
    const char* letter;
    const char* simplified;
    const char* traditional;
};

constexpr Unit kWan{1e4F, 1e3, "w", "万", "萬"};
constexpr Unit kYi{1e8F, 1e6, "y", "亿", "億"};
constexpr std::size_t kYiFrom = 9;

/// Single precision decides the last digit shown: it is why 99999999 reads "10000w".
std::string Scaled(double amount, float unitSize, int decimals, const std::string& unit) {
    std::ostringstream number;
    number.imbue(std::locale::classic());
    number << std::fixed << std::setprecision(decimals) << static_cast<float>(amount) / unitSize;
    return trimzero(number.str(), unit);
}

double RoundDown(double amount, double step) {
    return std::floor(amount / step) * step;
}

std::string FormatAmount(std::string amount, const AmountStyle& style) {
    if (amount.size() < style.wanFrom) {
        const bool onlySignBeforeComma = amount.size() == 4 && amount.front() == '-';
        if (amount.size() >= style.commaFrom && !onlySignBeforeComma) amount.insert(amount.size() - 3, ",");
        return amount;
    }
    const bool inYi = amount.size() >= kYiFrom;
    const Unit& unit = inYi ? kYi : kWan;
    const auto value = static_cast<double>(std::strtoll(amount.c_str(), nullptr, 10));
    const char* name = style.letterUnits ? unit.letter : IsSimplifiedChinese() ? unit.simplified : unit.traditional;
    return Scaled(style.roundDown ? RoundDown(value, unit.roundDownTo) : value, unit.size,
                  inYi ? style.yiDecimals : style.wanDecimals, name);
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string formatNumberMoney(const std::string& amount) {
    return FormatAmount(amount, {.commaFrom = 4, .wanFrom = 6, .wanDecimals = 2, .yiDecimals = 2, .letterUnits = true});
}

std::string formatNumber(const std::string& amount) {
    return FormatAmount(amount, {.commaFrom = 4, .wanFrom = 6, .wanDecimals = 3, .yiDecimals = 3, .letterUnits = true});
}

std::string formatMoney(const std::string& amount) {
    return FormatAmount(amount, {.commaFrom = 4, .wanFrom = 7, .wanDecimals = 1, .yiDecimals = 2});
}

std::string formatMoney4(const std::string& amount) {
    return formatMoney(amount);
}

std::string formatNumber2(const std::string& amount) {
    return FormatAmount(amount, {.commaFrom = 4, .wanFrom = 7, .wanDecimals = 1, .yiDecimals = 2, .roundDown = true});
}

std::string formatNumber3(const std::string& amount) {
    return FormatAmount(amount, {.commaFrom = 5, .wanFrom = 5, .wanDecimals = 1, .yiDecimals = 2, .roundDown = true});
}

std::string wtoformatNumberBlindEn_label(std::int64_t value) {
    struct Tier {
        std::size_t fromLength;
        std::uint64_t size;
        const char* unit;
    };
    constexpr std::array<Tier, 3> kTiers{{{10, 1'000'000'000, "B"}, {7, 1'000'000, "M"}, {4, 1'000, "K"}}};

    // In whole numbers, since a double cannot hold every 64-bit amount.
    const std::string text = std::to_string(value);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string sign = value < 0 ? "-" : "";
    for (const Tier& tier : kTiers) {
        if (text.size() < tier.fromLength) continue;
        const std::uint64_t tenths = magnitude / (tier.size / 10) % 10;
        const std::string fraction = tenths == 0 ? "" : "." + std::to_string(tenths);
        return sign + std::to_string(magnitude / tier.size) + fraction + tier.unit;
    }
    return text;
}

std::string trimzero(std::string number, const std::string& unit) {
    while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.')) number.pop_back();
    return number + unit;
}

int GetIntFromString(const std::string& text) {
    std::string digits = text;
    std::erase_if(digits, [](char byte) { return byte < '0' || byte > '9'; });
    if (digits.empty()) return -1;
    return static_cast<int>(
        std::min<long long>(std::strtoll(digits.c_str(), nullptr, 10), std::numeric_limits<int>::max()));
}

std::string getSubName(const std::string& name, int count) {
    return PondoStringUtil::create(name).sub(1, count, false);
}

std::string getSubNameZE(const std::string& name, int count) {
    const auto characters = PondoStringUtil::create(name);
    return characters.sub(1, characters.isAllEn() ? count : count / 2, true);
}

std::string getTimeString(int seconds) {
    const int inHour = std::max(seconds, 0) % kSecondsPerHour;
    return TwoDigits(inHour / kSecondsPerMinute) + ":" + TwoDigits(inHour % kSecondsPerMinute);
}

std::string SecondsToVisitualF(int seconds) {
    seconds = std::max(seconds, 0);
    const std::string inMinute = std::to_string(seconds % kSecondsPerMinute) + "秒";
    const std::string inHour = std::to_string(seconds % kSecondsPerHour / kSecondsPerMinute) + "分";
    if (seconds < kSecondsPerMinute) return inMinute;
    if (seconds < kSecondsPerHour) return inHour + inMinute;
    // Beyond an hour the seconds would be noise.
    const std::string hours = std::to_string(seconds % kSecondsPerDay / kSecondsPerHour) + ReaderText("小时", "小時");
    if (seconds < kSecondsPerDay) return hours + inHour;
    return std::to_string(seconds / kSecondsPerDay) + "天" + hours + inHour;
}

int GetTimeDateNum() {
    return base::LocalTime().tm_mday;
}

int GetTimeDateYue(int& month, int& day) {
    const std::tm today = base::LocalTime();
    month = today.tm_mon + 1;
    day = today.tm_mday;
    return month;
}
