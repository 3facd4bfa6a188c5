/*
 * Copies a format byte by byte, filling in values on the way, and shortens the result on a UTF-8
 * character boundary if it reaches the capacity.
 */
#include "slot/SlotFormat.h"

namespace {

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string FillSlotFormat(std::string_view format, char conversion, std::span<const std::string> values,
                           std::size_t capacity) {
    std::string text;
    auto value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool placeholder = format[i] == '%' && i + 1 < format.size();
        if (placeholder && format[i + 1] == '%') {
            text += '%';
            ++i;
        } else if (placeholder && format[i + 1] == conversion && value != values.end()) {
            text += *value++;
            ++i;
        } else {
            text += format[i];
        }
        if (text.size() >= capacity) break;
    }
    if (text.size() < capacity) return text;
    // With capacity 5, "abcé" is 5 bytes and `end` starts at 4, inside the "é"; it steps back to 3
    // and leaves "abc".
    std::size_t end = capacity == 0 ? 0 : capacity - 1;
    while (end > 0 && ContinuesCharacter(text[end])) --end;
    text.resize(end);
    return text;
}
