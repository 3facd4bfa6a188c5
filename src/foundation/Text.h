// Helpers for UTF-8 text: splitting at a separator and walking character by character.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Appends to `out` the pieces between separators, each without its whitespace. Empty pieces are skipped; one made
/// only of whitespace is appended as an empty text.
void SplitString(std::string_view text, char separator, std::vector<std::string>& out);

/// The text without its ASCII whitespace.
std::string remove_space(std::string_view text);

/// The bytes of one character, padded with zeros.
using Utf8Unit = std::array<char, 6>;

/// The first character of the text. `length` receives its length in bytes, which never reaches past the text's end.
Utf8Unit GetSingleUtf8(std::string_view text, int* length);

/// The text rebuilt character by character: an unchanged copy when it is well formed.
std::string ToUtf8String(std::string_view text);

/// The text up to the first character of `stop`, without the first character of `skip`.
std::string SubStrUtf8(std::string_view text, std::string_view skip, std::string_view stop);

/// The shortest prefix that reaches `width`, an ASCII character counting 1 and any other 2.
std::string SubStrUtf8Fix(std::string_view text, int width);

/// A text split into its characters, so that a name can be shortened without cutting one in two.
class PondoStringUtil {
public:
    static PondoStringUtil create(std::string text);
    static bool isEnglishChar(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

    bool init(std::string text);

    int getLength() const { return static_cast<int>(m_characters.size()); }
    bool isAllEn() const { return m_allAscii; }

    /// The characters `from` to `to`, counted from 1, both included. With `mark`, "." stands for those left off the
    /// end.
    std::string sub(int from, int to, bool mark) const;

private:
    void parseString();

    std::string m_text;
    std::vector<std::string> m_characters;
    bool m_allAscii = true;
};
