/*
 * Turns the device's country and language into an area code, a language code and a type region,
 * and chooses texts and pictures by them. SetLocale looks both up in the tables and keeps the
 * codes in the engine object. The free functions reach that object through the global pointer and
 * cope with its absence: the reader then counts as traditional, and tips are dropped.
 */
#include "foundation/GameEngine.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "engine/Layer.h"

CGameEngine* g_pGameEngine = nullptr;

namespace {

struct Country {
    std::string_view upperCase;
    std::string_view lowerCase;
    int areaCode;
    bool writesTraditional = false;
    /// For its readers of traditional characters.
    engine::TypeRegion type = engine::TypeRegion::kTaiwan;
};

constexpr Country kDefaultCountry{"US", "us", 3};

constexpr std::array<Country, 10> kCountries{{{"CN", "cn", 1},
                                              {"HK", "hk", 2, true, engine::TypeRegion::kHongKong},
                                              {"TH", "th", 4},
                                              {"VN", "vn", 5},
                                              {"IT", "it", 6},
                                              {"MO", "mo", 8, true, engine::TypeRegion::kHongKong},
                                              {"TW", "tw", 9, true},
                                              {"ID", "id", 10},
                                              {"MY", "my", 14},
                                              {"SG", "sg", 15}}};

/// In the order of their codes, which follow on from English.
constexpr std::array<std::string_view, 20> kFurtherLanguages{"it", "vi", "th", "id", "fr", "de", "es",
                                                             "nl", "ru", "ko", "ja", "hu", "pt", "ar",
                                                             "nb", "pl", "tr", "uk", "ro", "bg"};

// Matches a code written wholly in capitals or wholly in small letters, so "Cn" gets the default.
// The reference stays valid because it points to static data.
const Country& FindCountry(std::string_view text) {
    for (const Country& country : kCountries) {
        if (text == country.upperCase || text == country.lowerCase) return country;
    }
    return kDefaultCountry;
}

// Chinese alone depends on the country: "zh" gives 2 with "HK", but 1 with "CN" or an unlisted
// country. The table's languages count on from 3, so "it" at index 0 gives 4 and "bg" at index 19
// gives 23; anything else, "en" included, gives 3.
int LanguageCode(std::string_view language, const Country& country) {
    if (language == "zh") return country.writesTraditional ? kLanguageTraditional : kLanguageSimplified;
    const auto found = std::ranges::find(kFurtherLanguages, language);
    if (found == kFurtherLanguages.end()) return kLanguageEnglish;
    return kLanguageEnglish + 1 + static_cast<int>(found - kFurtherLanguages.begin());
}

}  // namespace

void CGameEngine::VantaStartUp() {
    m_scene = engine::Scene::create();
    ReadDeviceLocale();
}

void CGameEngine::ReadDeviceLocale() {
    engine::Application* application = engine::Application::current();
    SetLocale(application ? application->getCountryCode() : "", application ? application->getCurrentLanguage() : "");
}

// The country comes first because the language code needs its row. "en" with "HK" stores 2 and 3
// and sets the Hong Kong type.
void CGameEngine::SetLocale(std::string_view country, std::string_view language) {
    const Country& found = FindCountry(country);
    m_countryAreaCode = found.areaCode;
    m_languageCode = LanguageCode(language, found);
    // Whoever reads the traditional table reads it in the type of their region, Taiwan's where none is known.
    engine::setTypeRegion(m_languageCode == kLanguageSimplified ? engine::TypeRegion::kMainland : found.type);
}

void CGameEngine::SetNetStatusType(int kind) {
    if (kind >= kNetNone && kind <= kNetMobile) m_netStatusType = kind;
}

bool IsSimplifiedChinese() {
    return g_pGameEngine && g_pGameEngine->GetLaguageCode() == kLanguageSimplified;
}

std::string ReaderText(std::string_view simplified, std::string_view traditional) {
    return std::string(IsSimplifiedChinese() ? simplified : traditional);
}

std::string ReaderPicture(std::string_view simplified) {
    if (IsSimplifiedChinese()) return std::string(simplified);
    // The longer ending is tried first, since "a_j.png" also ends in ".png"; "a.png" and "a_j.png"
    // both become "a_f.png". The name must end in ".png", as its last four characters are cut
    // unchecked.
    const std::string_view ending = simplified.ends_with("_j.png") ? "_j.png" : ".png";
    simplified.remove_suffix(ending.size());
    return std::string(simplified).append("_f.png");
}

void PublicAddTipMsg(const std::string& text, float seconds) {
    if (g_pGameEngine) g_pGameEngine->AddTipMsg(text, seconds);
}

void PublicAddTipMsgInprocess(const std::string& text, float seconds) {
    if (g_pGameEngine) g_pGameEngine->AddTipMsgInprocess(text, seconds);
}

std::string GetXLogDir() {
    return engine::FileUtils::getInstance()->getWritablePath() + "XLOG/";
}
