// The controller's life, and its small services.
#include "app/VantaMain.h"

#include <iterator>

#include "app/OperatorValues.h"
#include "engine/Json.h"
#include "engine/platform/OpenUrl.h"
#include "foundation/GameEngine.h"
#include "foundation/GlobalSchedule.h"
#include "foundation/JsonFields.h"
#include "foundation/UserData.h"

namespace {

/// Not a smart pointer: the controller ends with the application, never with the static objects.
CLandVantaMain* s_instance = nullptr;

}  // namespace

// The pointer is tested and filled without a lock, which holds only while all callers stay on the
// engine thread. After destroyInstance the pointer is null again, so a late call builds a second
// controller with default state.
CLandVantaMain* CLandVantaMain::instance() {
    if (!s_instance) s_instance = new CLandVantaMain;
    return s_instance;
}

void CLandVantaMain::destroyInstance() {
    // The pointer is cleared only after the delete, so code that runs inside the destructor and
    // asks for the instance gets the object being destroyed, not a new one. Deleting null does
    // nothing, so a repeated call is harmless.
    delete s_instance;
    s_instance = nullptr;
}

CLandVantaMain::CLandVantaMain() = default;

CLandVantaMain::~CLandVantaMain() {
    // The schedule stops before the user data goes, so that a scheduled call cannot run against an
    // account that has already been torn down.
    GlobalSchedule::stop();
    ExitMyUserData();
}

// This also goes into the file name of an uploaded avatar, so changing the text changes that name
// too.
std::string CLandVantaMain::GetGameName() const {
    return "Landlord";
}

std::string CLandVantaMain::GetNumImage(int digit) const {
    if (digit < 0 || digit > 9) return {};
    return "RankingBoard/icon_" + std::to_string(digit) + ".png";
}

// An open first-recharge offer takes precedence over the table of bonuses. Once it is closed, the
// same product is looked up like the others, and a product without an entry earns 0.
int CLandVantaMain::GetZengSongMoney(const std::string& productId) const {
    if (productId == kFirstRechargeProduct && m_zengSong.firstRechargeOpen) return m_zengSong.firstRechargeBonus;
    const auto bonus = m_zengSong.bonusByProduct.find(productId);
    return bonus != m_zengSong.bonusByProduct.end() ? bonus->second : 0;
}

// Removes every gift with this prize id, not just the first; an unknown id leaves the list as it
// is.
void CLandVantaMain::OnRemoveMyGift(int id) {
    std::erase_if(m_myGiftList, [id](const matchRewardSelfList_t& gift) { return gift.prizeID == id; });
}

void CLandVantaMain::HaoPing() {
    const std::string& page = GetOperatorValues().storePageUrl;
    if (!page.empty()) engine::openUrl(page);
}

std::string GetInternalString(const std::string& serverText) {
    const Json::Value document = engine::json::parse(serverText);
    if (!document.isObject()) return serverText;
    const char* script = IsSimplifiedChinese() ? "CN" : "HFN";
    // An object that lacks the player's script does not fall back to the other one: {"CN":"x"}
    // gives "Unknow" to a player of traditional characters.
    return document.isMember(script) ? JsonToString(document, script) : "Unknow";
}

std::string GetShortRankingString(int rank) {
    constexpr const char* kFirstSuffixes[] = {"st", "nd", "rd"};
    // The teens are all "th": 11th, 12th, 13th, 111th, but 21st, 22nd, 23rd.
    const int lastDigit = rank % 10;
    // The tens digit decides: 112 % 100 / 10 is 1, so 112 is a teen, while 22 gives 2 and goes on
    // to its last digit, 2, for "nd".
    const bool teen = rank % 100 / 10 == 1;
    // The range test on the last digit also guards the array index below; ranks under 1 end here
    // as well.
    if (rank < 1 || teen || lastDigit < 1 || lastDigit > std::ssize(kFirstSuffixes)) return "th";
    return kFirstSuffixes[lastDigit - 1];
}

// A case-sensitive search of the whole address, so the word counts in a path or a query as well as
// in the host.
bool IsFaceBookUrl(const std::string& url) {
    return url.find("facebook") != std::string::npos;
}
