#include "support/ScriptCheck.h"

#include <opencc/opencc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace support {
namespace {

/// Texts that stand as they are in either script, each for its reason.
struct Exception {
    std::string_view text;
    ReaderScript script;
    std::string_view reason;
};

constexpr std::array<Exception, 1> kExceptions{{
    {"四帶二只按", ReaderScript::kTraditional,
     "只 is \"only\" here, which the conversion takes for the measure word 隻"},
}};

/// Words that are written in traditional characters, but not as a traditional reader writes them here.
struct OtherWord {
    std::string_view word;
    std::string_view theirs;
    std::string_view reason;
};

constexpr std::array<OtherWord, 2> kOtherWords{{
    {"登錄", "登入", "one logs in with 登入 in Taiwan and Hong Kong, where 登錄 is to register"},
    {"訪客", "遊客", "the client calls a guest 遊客 everywhere else"},
}};

/// The text without the spaces and punctuation that may stand inside a phrase, as in 「注 册」, which a
/// conversion of the whole text reads as two words.
std::string Joined(std::string_view text) {
    constexpr std::array<std::string_view, 26> kMarks{" ", "\u3000", ",",  ".",  ":",  ";",  "!",  "?",  "-",
                                                      "~", "，",     "。", "、", "：", "；", "！", "？", "“",
                                                      "”", "‘",      "’",  "「", "」", "…",  "·",  "—"};
    std::string joined(text);
    for (const std::string_view mark : kMarks) {
        for (auto at = joined.find(mark); at != std::string::npos; at = joined.find(mark, at)) {
            joined.erase(at, mark.size());
        }
    }
    return joined;
}

bool IsException(const std::string& text, ReaderScript script) {
    for (const Exception& exception : kExceptions) {
        if (exception.script == script && text.find(exception.text) != std::string::npos) return true;
    }
    return false;
}

class Converter {
public:
    explicit Converter(const char* configuration) : m_handle(opencc_open(configuration)) {
        if (m_handle == reinterpret_cast<opencc_t>(-1)) {
            throw std::runtime_error(std::string("cannot open the conversion ") + configuration + ": " +
                                     opencc_error());
        }
    }
    ~Converter() { opencc_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view text) {
        const std::unique_ptr<char, decltype(&opencc_convert_utf8_free)> converted(
            opencc_convert_utf8(m_handle, text.data(), text.size()), opencc_convert_utf8_free);
        if (!converted) throw std::runtime_error(std::string("cannot convert a text: ") + opencc_error());
        return converted.get();
    }

private:
    opencc_t m_handle;
};

Converter& ConverterTo(ReaderScript script) {
    // Taiwan's forms, as the lettering of the pictures has them.
    static Converter toTraditional("s2tw.json");
    static Converter toSimplified("t2s.json");
    return script == ReaderScript::kTraditional ? toTraditional : toSimplified;
}

/// The part itself, and each of its beginnings of two characters or more with an ellipsis after it, as a name that is
/// too long for its place is cut short.
std::vector<std::string> ShownForms(const std::vector<std::string>& data) {
    std::vector<std::string> forms;
    for (const std::string& part : data) {
        if (part.empty()) continue;
        forms.push_back(part);
        const auto isFirstByte = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; };
        std::size_t characters = 0;
        for (std::size_t end = 0; end < part.size(); ++end) {
            if (!isFirstByte(part[end])) continue;
            if (characters++ < 2) continue;
            for (const char* ellipsis : {".", "…"}) forms.push_back(part.substr(0, end) + ellipsis);
        }
    }
    return forms;
}

}  // namespace

std::string InScript(std::string_view text, ReaderScript script) {
    return ConverterTo(script).Convert(text);
}

std::vector<std::string> TextsOutOfScript(const std::set<std::string>& texts, ReaderScript script,
                                          std::vector<std::string> data) {
    // The longest first, so that a name is not cut apart by a shorter one inside it.
    data = ShownForms(data);
    std::ranges::sort(data, std::ranges::greater(), &std::string::size);
    std::vector<std::string> wrong;
    for (const std::string& text : texts) {
        // A name cut off to fit its place, without an ellipsis.
        const auto cutFrom = [&text](const std::string& part) { return part.starts_with(text); };
        if (text.size() > 3 && std::ranges::any_of(data, cutFrom)) continue;
        std::string own = text;
        for (const std::string& part : data) {
            // A mark that no text holds keeps the words on either side apart.
            for (auto at = own.find(part); at != std::string::npos; at = own.find(part, at + 1)) {
                own.replace(at, part.size(), "\x1f");
            }
        }
        if (IsException(own, script)) continue;
        if (InScript(own, script) != own) {
            wrong.push_back(text + " (" + InScript(text, script) + ")");
            continue;
        }
        if (const std::string joined = Joined(own); InScript(joined, script) != joined) {
            wrong.push_back(text + " (read as " + InScript(joined, script) + ")");
            continue;
        }
        if (script != ReaderScript::kTraditional) continue;
        for (const OtherWord& other : kOtherWords) {
            if (own.find(other.word) != std::string::npos) {
                wrong.push_back(text + " (" + std::string(other.theirs) + " for " + std::string(other.word) + ")");
            }
        }
    }
    return wrong;
}

}  // namespace support
