/*
 * Reads a text font description line by line into a BitmapFont. The small parsers find a value by
 * its key within a line, readLine files it by the line's first word, and load accepts the result
 * once a page, a line height and at least one character are there.
 */
#include "engine/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

/// What follows ` key=` in a line such as `char id=48 x=0 y=0`.
std::string_view valueOf(std::string_view line, std::string_view key) {
    // The space in front keeps a key from matching the tail of a longer one. The text returned
    // runs to the end of the line, so callers cut it off themselves.
    const std::string label = ' ' + std::string(key) + '=';
    const std::size_t at = line.find(label);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + label.size());
}

// Parsing stops at the first character that is no digit, so `48 x=0` gives 48. A missing or
// unreadable value gives 0.
int numberOf(std::string_view line, std::string_view key) {
    const std::string_view text = valueOf(line, key);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string_view quotedOf(std::string_view line, std::string_view key) {
    const std::string_view text = valueOf(line, key);
    // For `"a.png" ...` the closing quote is at index 6, so 5 characters are taken from index 1.
    // Without a closing quote the rest of the line is taken.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

void readLine(BitmapFont& font, std::string_view line, std::filesystem::path fontPath) {
    const auto number = [line](std::string_view key) { return static_cast<float>(numberOf(line, key)); };
    const auto code = [line](std::string_view key) { return static_cast<char32_t>(numberOf(line, key)); };
    if (line.starts_with("common ")) {
        font.lineHeight = number("lineHeight");
    } else if (line.starts_with("page ")) {
        // The page is looked for in the font file's own folder. `fontPath` is a copy, so changing
        // it here leaves the caller's path alone.
        font.page = textureCache().addImage(fontPath.replace_filename(quotedOf(line, "file")).string());
    } else if (line.starts_with("char ")) {
        // The space in the `char ` prefix keeps a `chars` line out of here. If an id comes twice,
        // the later line wins.
        font.characters[code("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                       {number("xoffset"), number("yoffset")},
                                       number("xadvance")};
    } else if (line.starts_with("kerning ")) {
        font.kernings[{code("first"), code("second")}] = number("amount");
    }
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    // An unreadable file becomes empty text, which yields no lines and so fails the check at the
    // end.
    std::istringstream text{std::string(asText(files->readResource(path).value_or(Bytes())))};

    auto font = std::make_shared<BitmapFont>();
    font->name = file;
    for (std::string line; std::getline(text, line);) readLine(*font, line, path);
    if (font->page && font->lineHeight > 0 && !font->characters.empty()) return font;
    recordMiss(MissKind::kFont, file);
    return nullptr;
}

}  // namespace engine
