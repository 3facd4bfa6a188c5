/*
 * Stores settings as child elements of one XML root, with the key as the tag and the value as
 * text. Each getter and setter builds a short-lived SettingsFile, which parses the file or borrows
 * the shared document in memory; a change to the file rewrites it whole. The typed setters turn
 * their value into text and pass through setStringForKey, where the password is sealed. Salvaging
 * bypasses that step, so that sealed text is carried over unchanged.
 */
#include "foundation/UserDefault.h"

#include <sys/stat.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/Clock.h"
#include "engine/FileUtils.h"
#include "foundation/Base64.h"
#include "foundation/SealedText.h"

namespace {

constexpr char kFileName[] = "TQUserDefault.xml";
constexpr char kRootName[] = "tquserDefaultRoot";
constexpr int kDecimals = 6;

/// Whatever a damaged file holds outside its root is left behind: written back, it might not parse again.
bool Save(const tinyxml2::XMLElement& root) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    root.Accept(&printer);
    return engine::FileUtils::writeFile(TQUserDefault::getXMLFilePath(), std::string_view(printer.CStr()),
                                        engine::FileAccess::kOwnerOnly);
}

/// The settings of a run whose file could not be read.
tinyxml2::XMLDocument& memoryDocument() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* document = new tinyxml2::XMLDocument;
    return *document;
}

using Entry = std::pair<std::string, std::string>;

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/// The entries of a damaged file that stand whole: a start tag of a plain name, text, and its own end tag. Whatever
/// lies between them goes through the parser, so that the text reads back as the printer wrote it.
std::vector<Entry> ReadWholeEntries(std::string_view text) {
    std::vector<Entry> entries;
    // Looks among the entries already taken, so that the first of several with the same key wins.
    const auto known = [&](std::string_view name) {
        return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.first == name; });
    };
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t nameEnd = at + 1;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
        // Passes over end tags, the declaration, comments, and tags with attributes or a closing
        // slash. The search then goes on at the next '<'.
        if (nameEnd == at + 1 || !IsNameStart(text[at + 1]) || nameEnd >= text.size() || text[nameEnd] != '>') {
            continue;
        }
        const std::string name(text.substr(at + 1, nameEnd - at - 1));
        const std::size_t valueEnd = text.find('<', nameEnd);
        // The text ends inside this value, so no whole entry can follow.
        if (valueEnd == std::string_view::npos) break;
        const std::string endTag = "</" + name + ">";
        // The root's start tag ends here as well, since a child's tag follows it; the search then
        // enters the root. In `<tquserDefaultRoot><A>5</A><B>7`, A is taken with 5 and B, cut
        // short, is not.
        if (text.substr(valueEnd, endTag.size()) != endTag) continue;

        const std::string_view element = text.substr(at, valueEnd + endTag.size() - at);
        // A document for each element keeps one that does not parse from spoiling the others.
        // Parsing also turns entities back, such as `&amp;` into `&`.
        tinyxml2::XMLDocument document;
        if (name != kRootName && !known(name) &&
            document.Parse(element.data(), element.size()) == tinyxml2::XML_SUCCESS && document.RootElement() &&
            document.RootElement()->GetText()) {
            entries.emplace_back(name, document.RootElement()->GetText());
        }
        // Stands on the '>' of the end tag, so the next search begins just after the element.
        at = valueEnd + endTag.size() - 1;
    }
    return entries;
}

/// Beside the file, named for the time: TQUserDefault.damaged-20261229-103319.xml, with a count after a second one.
std::string DatedName(const std::string& path) {
    const std::tm now = base::LocalTime();
    // The size of the sample literal includes its terminator, which strftime needs room for.
    std::array<char, sizeof "20261229-103319"> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &now);
    const std::string stem = path.substr(0, path.size() - std::string_view(".xml").size()) + ".damaged-" + stamp.data();
    std::string name = stem + ".xml";
    std::error_code error;
    // A failing check makes `exists` return false, which ends the loop too.
    for (int count = 2; std::filesystem::exists(name, error); ++count)
        name = stem + "-" + std::to_string(count) + ".xml";
    return name;
}

/// The settings file as it stands now, or the settings in memory.
class SettingsFile {
public:
    explicit SettingsFile(bool inMemory) : m_inMemory(inMemory) {
        if (inMemory) {
            m_root = memoryDocument().RootElement();
            return;
        }
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(TQUserDefault::getXMLFilePath());
        // Text that does not parse, empty text included, leaves the root null; reads then find
        // nothing and writes do nothing. The root's name is not checked.
        if (m_document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) m_root = m_document.RootElement();
    }

    bool HasRoot() const { return m_root != nullptr; }

    std::optional<std::string> Read(const char* key) const {
        const tinyxml2::XMLElement* element = Find(key);
        // A value saved as empty text comes back from the file as an element without text, so it
        // counts as absent and the getter gives its fallback.
        if (!element || !element->GetText()) return std::nullopt;
        return element->GetText();
    }

    void Write(const char* key, const std::string& value) {
        if (!key || !m_root) return;
        tinyxml2::XMLElement* element = Find(key);
        if (!element) element = m_root->InsertNewChildElement(key);
        element->SetText(value.c_str());
        // In memory the changed element is already the stored state; saving it would touch the
        // file that this mode leaves alone.
        if (!m_inMemory) Save(*m_root);
    }

    /// As they stand, the password's sealed form too; saved once.
    void WriteAll(const std::vector<Entry>& entries) {
        if (!m_root) return;
        // Appends without looking for the key, so it needs a root without keys and entries with
        // distinct names. setStringForKey would seal a sealed password a second time.
        for (const auto& [key, value] : entries) m_root->InsertNewChildElement(key.c_str())->SetText(value.c_str());
        if (!m_inMemory) Save(*m_root);
    }

    void Delete(const char* key) {
        tinyxml2::XMLElement* element = Find(key);
        if (!element) return;
        m_root->DeleteChild(element);
        if (!m_inMemory) Save(*m_root);
    }

private:
    tinyxml2::XMLElement* Find(const char* key) const {
        return key && m_root ? m_root->FirstChildElement(key) : nullptr;
    }

    bool m_inMemory;
    tinyxml2::XMLDocument m_document;
    tinyxml2::XMLElement* m_root = nullptr;
};

bool IsSecret(const char* key) {
    // The null check comes first because a string_view must not be built from a null pointer.
    return key && std::string_view(key) == setting::kPassword;
}

}  // namespace

TQUserDefault* TQUserDefault::getInstance() {
    // The path is set even when a delegate is in place, since the static functions work on the
    // file directly.
    initXMLFilePath();
    if (!_userDefault) _userDefault = std::make_unique<TQUserDefault>();
    return _userDefault.get();
}

// Pointers from getInstance become invalid here. Dropping the path and the memory flag makes the
// next use start from the file again.
void TQUserDefault::destroyInstance() {
    _userDefault.reset();
    _filePath.clear();
    _inMemory = false;
    memoryDocument().Clear();
}

void TQUserDefault::setDelegate(std::unique_ptr<TQUserDefault> delegate) {
    // The former object is deleted. After a null delegate, the next getInstance makes the ordinary
    // store.
    _userDefault = std::move(delegate);
}

void TQUserDefault::initXMLFilePath() {
    if (_filePath.empty()) _filePath = engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

const std::string& TQUserDefault::getXMLFilePath() {
    initXMLFilePath();
    return _filePath;
}

bool TQUserDefault::isXMLFileExist() {
    return SettingsFile(_inMemory).HasRoot();
}

bool TQUserDefault::isXMLFileUnreadable() {
    const std::string& path = getXMLFilePath();
    struct stat status {};
    // A missing file is a first run, not an unreadable one. Other failures, such as a folder that
    // may not be searched, count as unreadable.
    if (::stat(path.c_str(), &status) != 0) return errno != ENOENT;
    return !S_ISREG(status.st_mode) || !engine::FileUtils::getInstance()->readFile(path);
}

bool TQUserDefault::createXMLFile() {
    tinyxml2::XMLDocument document;
    // The element is not inserted into the document, but the document owns its memory and must
    // live until Save returns.
    return Save(*document.NewElement(kRootName));
}

void TQUserDefault::keepInMemory() {
    _inMemory = true;
    // Without clearing, a second call would add another root behind the first, and RootElement
    // would go on giving the old settings.
    memoryDocument().Clear();
    memoryDocument().InsertEndChild(memoryDocument().NewElement(kRootName));
}

std::optional<TQUserDefault::Salvage> TQUserDefault::salvageXMLFile() {
    if (_inMemory) return std::nullopt;
    const std::string& path = getXMLFilePath();
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    // Checks the file itself for a root, which is why SettingsFile gets false here.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos || SettingsFile(false).HasRoot()) return std::nullopt;

    // Copied out before the rename, so the entries no longer depend on the file.
    const std::vector<Entry> entries = ReadWholeEntries(text);
    Salvage salvage{.keptAs = DatedName(path), .entries = entries.size()};
    std::error_code error;
    std::filesystem::rename(path, salvage.keptAs, error);
    if (error) {
        salvage.keptAs.clear();
        keepInMemory();
    } else {
        createXMLFile();
    }
    // The flag is read again here because keepInMemory may just have set it; the entries go to
    // whichever store was prepared above.
    SettingsFile(_inMemory).WriteAll(entries);
    return salvage;
}

bool TQUserDefault::getBoolForKey(const char* key, bool fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    // Only the exact text "true" is true; "1" or "TRUE" gives false, not the fallback.
    return text ? *text == "true" : fallback;
}

int TQUserDefault::getIntegerForKey(const char* key, int fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    // Reads up to the first character that is no digit, so "12px" gives 12, and text without a
    // number gives 0 rather than the fallback. Larger numbers keep their low 32 bits: 4294967297
    // becomes 1.
    return text ? static_cast<int>(std::strtoll(text->c_str(), nullptr, 10)) : fallback;
}

float TQUserDefault::getFloatForKey(const char* key, float fallback) {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double TQUserDefault::getDoubleForKey(const char* key, double fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    if (!text) return fallback;
    double value = 0;
    // Expects a decimal point whatever the locale. Text that is no number leaves the 0 set above.
    std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::string TQUserDefault::getStringForKey(const char* key, const std::string& fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    if (!text || !IsSecret(key)) return text.value_or(fallback);
    // Sealed text that cannot be opened gives the fallback, never the sealed form.
    if (IsSealedText(*text)) return UnsealText(*text).value_or(fallback);
    // An older file holds the password in the clear.
    setStringForKey(key, *text);
    // The caller gets the text as read, whatever became of the write above.
    return *text;
}

TQUserDefault::Data TQUserDefault::getDataForKey(const char* key, const Data& fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    return text ? DecodeBase64(*text).value_or(fallback) : fallback;
}

void TQUserDefault::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void TQUserDefault::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, std::to_string(value));
}

void TQUserDefault::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

void TQUserDefault::setDoubleForKey(const char* key, double value) {
    // Room for the longest value: 309 digits before the point, a sign, the point and six decimals
    // make 317 characters, and the array holds 318.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + 4> text{};
    // Fixed notation writes 0.5 as "0.500000" and rounds 0.0000001 to "0.000000", so very small
    // values are lost.
    char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, kDecimals).ptr;
    setStringForKey(key, std::string(text.data(), end));
}

// An empty password is written unsealed, which clears the stored one.
void TQUserDefault::setStringForKey(const char* key, const std::string& value) {
    // A password that cannot be sealed is forgotten rather than kept in the clear.
    SettingsFile(_inMemory).Write(key, IsSecret(key) && !value.empty() ? SealText(value).value_or("") : value);
}

void TQUserDefault::setDataForKey(const char* key, const Data& value) {
    setStringForKey(key, EncodeBase64(value));
}

void TQUserDefault::deleteValueForKey(const char* key) {
    // An absent key leaves the file unwritten.
    SettingsFile(_inMemory).Delete(key);
}
