/*
 * Keeps the player's record consistent as amounts, cards and time played change. Sums stop at the
 * limits of their type instead of wrapping, and money and coins are then held at 0 or above. The
 * online count is a stored number plus the wall time since the clock was started. The global
 * record is made and deleted by the pair of free functions.
 */
#include "foundation/UserData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Clock.h"

CUserData* g_MyUserData = nullptr;

namespace {

/// Card bytes below this one are ordinary cards and jokers, those above it flower cards.
constexpr std::uint8_t kFlowerBoundary = 0x50;

template <typename Int>
Int SaturatingAdd(Int a, Int b) {
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both numbers have the same sign, so the sign of `b` tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace

void CHeadData::SetSex(int sex) {
    m_sex = sex;
    SetHeadName(GetHeadName());
}

std::string CHeadData::GetHeadName(int) const {
    return m_sex == 0 ? "common/male.png" : "common/female.png";
}

// The constructor runs this too, so a new record starts at level 1, not at the 0 of the field's
// initialiser.
void CUserData::Clear() {
    m_sex = 1;
    SetHeadUrl("");
    m_id = 0;
    m_money = 0;
    m_coin = 0;
    m_nickName.clear();
    m_level = 1;
    m_levelName = "骑士";
    m_headerId = 0;
    m_winTimes = m_lostTimes = m_drawnTimes = 0;
    m_needBind = false;
    m_score = m_totalScore = 0;
    m_chips = 0;
    m_diamonds = 0;
    m_age = m_countryId = m_onlineSeconds = 0;
    m_onlineSince = 0;
    m_facebook = m_line = m_wechat = m_momo = "";
    m_isViewer = false;
}

void CUserData::SetMoney(long money, bool) {
    m_money = std::max(money, 0L);
}

void CUserData::AddMoney(long amount, bool) {
    SetMoney(SaturatingAdd<std::int64_t>(m_money, amount));
}

void CUserData::SetCoin(int coin) {
    m_coin = std::max(coin, 0);
}

void CUserData::AddCoin(int amount) {
    SetCoin(SaturatingAdd(m_coin, amount));
}

void CUserData::AddChouMa(int amount) {
    // Unlike money and coins, chips have no floor at 0.
    m_chips = SaturatingAdd(m_chips, amount);
}

std::vector<std::uint8_t> CUserData::getUserComCard() const {
    auto cards = m_cards;
    // The boundary byte itself is in neither list: of 0x4F, 0x50 and 0x51, this keeps the first
    // and getUserHuaCard the last.
    std::erase_if(cards, [](std::uint8_t card) { return card >= kFlowerBoundary; });
    return cards;
}

std::vector<std::uint8_t> CUserData::getUserHuaCard() const {
    auto cards = m_cards;
    std::erase_if(cards, [](std::uint8_t card) { return card <= kFlowerBoundary; });
    return cards;
}

void CUserData::SetLevel(int level) {
    m_level = std::max(m_level, level);
}

void InitMyUserData() {
    // A second call replaces the record, so pointers to the earlier one become invalid.
    ExitMyUserData();
    g_MyUserData = new CUserData;
}

void ExitMyUserData() {
    delete std::exchange(g_MyUserData, nullptr);
}

void CUserData::StartOnlineClock() {
    m_onlineSince = base::WallSeconds();
}

void CUserData::StopOnlineClock() {
    // The count must be taken before the start is zeroed: 100 seconds, started at 5000 and stopped
    // at 5060, become 160.
    m_onlineSeconds = OnlineSecondsNow();
    m_onlineSince = 0;
}

int CUserData::OnlineSecondsNow() const {
    if (m_onlineSince == 0) return m_onlineSeconds;
    // A clock set back counts nothing rather than less.
    const std::int64_t played = std::max<std::int64_t>(base::WallSeconds() - m_onlineSince, 0);
    return static_cast<int>(std::min<std::int64_t>(m_onlineSeconds + played, std::numeric_limits<int>::max()));
}
