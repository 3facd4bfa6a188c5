// Where a line of text may end, as a Chinese reader expects it: anywhere between two characters, except inside a
// Latin word or a number, between a figure and its unit, inside a quoted phrase, before closing punctuation and after
// opening punctuation. Labels and rich text fill their lines by these rules.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// For each character of a paragraph (a text without line feeds), whether a line may begin with it. The first
/// character always may.
std::vector<bool> lineBreaksBefore(std::u32string_view paragraph);

/// A line of a paragraph, from its first character to one past its last.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The lines that a paragraph fills, each at most `maxWidth` wide, of characters `advances` wide. A line breaks where
/// the rules allow; one that would not fit that way breaks before the character that overflows it. A space at which a
/// line breaks belongs to neither line, nor do spaces before it. Every line holds at least one character.
std::vector<LineSpan> fillLines(std::u32string_view paragraph, std::span<const float> advances, float maxWidth);

}  // namespace engine
