#include "engine/LineBreaks.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】〕”’,.;:!?)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〔“‘([{";
constexpr std::u32string_view kOpeningQuotes = U"“「『";
constexpr std::u32string_view kClosingQuotes = U"”」』";
/// How many characters after a figure are taken for its unit: 分, 积分, 金币, 分钟.
constexpr int kUnitLength = 2;
/// Widths as small as rounding leaves over do not overflow a line.
constexpr float kWidthTolerance = 0.01F;

bool isIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool isAscii(char32_t character) {
    return character < 0x80;
}

bool isWordCharacter(char32_t character) {
    return isAscii(character) && std::isalnum(static_cast<int>(character)) != 0;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool isSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// What may follow a figure as its unit: a Chinese character or sign, or a per cent.
bool isUnit(char32_t character) {
    return character == U'%' || (!isAscii(character) && !isSpace(character) && !isIn(kNeverLast, character));
}

/// Whether the character at `at` stands between a figure and its unit, or inside the unit: "50积分", "5 金币".
bool isInUnitOfFigure(std::u32string_view paragraph, std::size_t at) {
    if (isSpace(paragraph[at])) {
        return at > 0 && isDigit(paragraph[at - 1]) && at + 1 < paragraph.size() && isUnit(paragraph[at + 1]);
    }
    std::size_t unit = at;  // Where the unit would begin.
    for (int length = 1; length <= kUnitLength && isUnit(paragraph[unit]) && unit > 0; ++length) {
        std::size_t before = unit - 1;
        if (isSpace(paragraph[before]) && before > 0 && isDigit(paragraph[before - 1])) return true;
        if (isDigit(paragraph[before])) return true;
        unit = before;
    }
    return false;
}

}  // namespace

std::vector<bool> lineBreaksBefore(std::u32string_view paragraph) {
    std::vector<bool> breaks(paragraph.size(), true);
    int quoteDepth = 0;
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        const char32_t character = paragraph[at];
        if (at > 0) {
            const char32_t before = paragraph[at - 1];
            breaks[at] = quoteDepth == 0 && !(isWordCharacter(before) && isWordCharacter(character)) &&
                         !isIn(kNeverFirst, character) && !isIn(kNeverLast, before) && !isInUnitOfFigure(paragraph, at);
        }
        if (isIn(kOpeningQuotes, character)) ++quoteDepth;
        if (isIn(kClosingQuotes, character) && quoteDepth > 0) --quoteDepth;
    }
    return breaks;
}

std::vector<LineSpan> fillLines(std::u32string_view paragraph, std::span<const float> advances, float maxWidth) {
    const std::vector<bool> breaks = lineBreaksBefore(paragraph);
    std::vector<LineSpan> lines;
    for (std::size_t begin = 0; begin < paragraph.size();) {
        std::size_t end = paragraph.size();
        std::size_t goodBreak = 0;
        float width = 0;
        for (std::size_t at = begin; at < paragraph.size(); ++at) {
            if (at > begin && breaks[at]) goodBreak = at;
            width += advances[at];
            if (at > begin && width > maxWidth + kWidthTolerance) {
                end = goodBreak > begin ? goodBreak : at;
                break;
            }
        }
        // Spaces where a line breaks are not seen, and would only put it off its centre.
        std::size_t shown = end;
        while (end < paragraph.size() && shown > begin + 1 && isSpace(paragraph[shown - 1])) --shown;
        lines.push_back({begin, shown});
        begin = end;
        if (begin < paragraph.size() && isSpace(paragraph[begin])) ++begin;
    }
    return lines;
}

}  // namespace engine
