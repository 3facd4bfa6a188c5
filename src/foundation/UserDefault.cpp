#include "foundation/UserDefault.h"

#include <sys/stat.h>
#include <tinyxml2.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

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
    static auto* document = new tinyxml2::XMLDocument;
    return *document;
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
        if (m_document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) m_root = m_document.RootElement();
    }

    bool HasRoot() const { return m_root != nullptr; }

    std::optional<std::string> Read(const char* key) const {
        const tinyxml2::XMLElement* element = Find(key);
        if (!element || !element->GetText()) return std::nullopt;
        return element->GetText();
    }

    void Write(const char* key, const std::string& value) {
        if (!key || !m_root) return;
        tinyxml2::XMLElement* element = Find(key);
        if (!element) element = m_root->InsertNewChildElement(key);
        element->SetText(value.c_str());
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
    return key && std::string_view(key) == setting::kPassword;
}

}  // namespace

TQUserDefault* TQUserDefault::getInstance() {
    initXMLFilePath();
    if (!_userDefault) _userDefault = std::make_unique<TQUserDefault>();
    return _userDefault.get();
}

void TQUserDefault::destroyInstance() {
    _userDefault.reset();
    _filePath.clear();
    _inMemory = false;
    memoryDocument().Clear();
}

void TQUserDefault::setDelegate(std::unique_ptr<TQUserDefault> delegate) {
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
    if (::stat(path.c_str(), &status) != 0) return errno != ENOENT;
    return !S_ISREG(status.st_mode) || !engine::FileUtils::getInstance()->readFile(path);
}

bool TQUserDefault::createXMLFile() {
    tinyxml2::XMLDocument document;
    return Save(*document.NewElement(kRootName));
}

void TQUserDefault::keepInMemory() {
    _inMemory = true;
    memoryDocument().Clear();
    memoryDocument().InsertEndChild(memoryDocument().NewElement(kRootName));
}

bool TQUserDefault::getBoolForKey(const char* key, bool fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    return text ? *text == "true" : fallback;
}

int TQUserDefault::getIntegerForKey(const char* key, int fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    return text ? static_cast<int>(std::strtoll(text->c_str(), nullptr, 10)) : fallback;
}

float TQUserDefault::getFloatForKey(const char* key, float fallback) {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double TQUserDefault::getDoubleForKey(const char* key, double fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    if (!text) return fallback;
    double value = 0;
    std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

std::string TQUserDefault::getStringForKey(const char* key, const std::string& fallback) {
    const auto text = SettingsFile(_inMemory).Read(key);
    if (!text || !IsSecret(key)) return text.value_or(fallback);
    if (IsSealedText(*text)) return UnsealText(*text).value_or(fallback);
    // An older file holds the password in the clear.
    setStringForKey(key, *text);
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
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + 4> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, kDecimals).ptr;
    setStringForKey(key, std::string(text.data(), end));
}

void TQUserDefault::setStringForKey(const char* key, const std::string& value) {
    // A password that cannot be sealed is forgotten rather than kept in the clear.
    SettingsFile(_inMemory).Write(key, IsSecret(key) && !value.empty() ? SealText(value).value_or("") : value);
}

void TQUserDefault::setDataForKey(const char* key, const Data& value) {
    setStringForKey(key, EncodeBase64(value));
}

void TQUserDefault::deleteValueForKey(const char* key) {
    SettingsFile(_inMemory).Delete(key);
}
