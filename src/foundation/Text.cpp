/*
 * Cuts UTF-8 text into characters and builds the filtering and shortening helpers on that cut. The
 * first byte alone decides a character's length; the bytes after it are not checked, so malformed
 * text is still walked to its end. The UTF-8 functions and PondoStringUtil share this walk, and
 * the class keeps its result so that ranges can be taken by position.
 */
#include "foundation/Text.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

/// The length that the first byte announces, or what is left of the text.
std::size_t UnitLength(std::string_view text) {
    constexpr int kLongestUnit = 7;
    if (text.empty()) return 0;
    // The leading one bits give the length: 0xE4 has three. ASCII has none and is raised to 1,
    // without which the loop in Units would not end.
    const int announced = std::clamp(std::countl_one(static_cast<unsigned char>(text.front())), 1, kLongestUnit);
    return std::min<std::size_t>(announced, text.size());
}

// The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Units(std::string_view text) {
    std::vector<std::string_view> units;
    while (!text.empty()) {
        units.push_back(text.substr(0, UnitLength(text)));
        text.remove_prefix(units.back().size());
    }
    return units;
}

bool StartAlike(std::string_view a, std::string_view b) {
    return GetSingleUtf8(a, nullptr) == GetSingleUtf8(b, nullptr);
}

}  // namespace

void SplitString(std::string_view text, char separator, std::vector<std::string>& out) {
    for (std::size_t start = 0; start < text.size();) {
        // A missing separator gives npos, cut to the text's end. "a,,b c" split at a comma gives
        // "a" and "bc".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) out.push_back(remove_space(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::string remove_space(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    std::string result(text);
    std::erase_if(result, [&](char byte) { return kWhitespace.find(byte) != std::string_view::npos; });
    return result;
}

Utf8Unit GetSingleUtf8(std::string_view text, int* length) {
    Utf8Unit unit{};
    const std::size_t size = UnitLength(text);
    text.copy(unit.data(), std::min(size, unit.size()));
    if (length) *length = static_cast<int>(size);
    return unit;
}

std::string ToUtf8String(std::string_view text) {
    std::string result;
    for (std::string_view unit : Units(text)) result += unit.substr(0, std::tuple_size_v<Utf8Unit>);
    return result;
}

std::string SubStrUtf8(std::string_view text, std::string_view skip, std::string_view stop) {
    std::string result;
    for (std::string_view unit : Units(text)) {
        if (StartAlike(unit, stop)) break;
        if (!StartAlike(unit, skip)) result += unit;
    }
    return result;
}

std::string SubStrUtf8Fix(std::string_view text, int width) {
    std::string result;
    for (std::string_view unit : Units(text)) {
        if (width <= 0) break;
        result += unit;
        // The last character may overshoot: with width 2, an ASCII letter leaves 1, and a wide
        // character is still added, reaching 3.
        width -= unit.size() == 1 ? 1 : 2;
    }
    return result;
}

PondoStringUtil PondoStringUtil::create(std::string text) {
    PondoStringUtil characters;
    characters.init(std::move(text));
    return characters;
}

bool PondoStringUtil::init(std::string text) {
    m_text = std::move(text);
    parseString();
    return true;
}

std::string PondoStringUtil::sub(int from, int to, bool mark) const {
    if (m_characters.empty()) return {};
    std::string result;
    for (int i = std::max(from, 1); i <= std::min(to, getLength()); ++i) result += m_characters[i - 1];
    // Depends on the end of the range alone; characters left out before `from` add no mark.
    if (mark && to < getLength()) result += '.';
    return result;
}

void PondoStringUtil::parseString() {
    const auto units = Units(m_text);
    m_characters = std::vector<std::string>(units.begin(), units.end());
    // An empty text counts as all ASCII.
    m_allAscii = std::ranges::all_of(m_text, isEnglishChar);
}
