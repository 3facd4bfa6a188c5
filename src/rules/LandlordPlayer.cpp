/*
 * Keeps one player's record: hand, card count, results and level title. The count is stored apart
 * from the hand. Dealing and `OutCard` recount it from the hand, while `MinOutCardNums` lowers it
 * without touching any cards. `IsLaiziPai` also depends on the shared room, whose turn cards it
 * consults before the player's own substitutes.
 */
#include "rules/LandlordPlayer.h"

#include <algorithm>
#include <array>

#include "rules/GameLogic.h"
#include "rules/LandlordMain.h"

namespace {

constexpr int kSimplifiedChinese = 1;

struct Title {
    std::string_view simplified;
    std::string_view traditional;
};

constexpr std::array<Title, CLandlordPlayer::kMaxLevel> kTitles = {{
    {"包身工", "包身工"}, {"短工", "短工"}, {"长工", "長工"},     {"佃户", "佃戶"},     {"贫农", "貧農"},
    {"渔夫", "漁夫"},     {"猎人", "獵人"}, {"中农", "中農"},     {"富农", "富農"},     {"掌柜", "掌櫃"},
    {"商人", "商人"},     {"衙役", "衙役"}, {"小财主", "小財主"}, {"大财主", "大財主"}, {"小地主", "小地主"},
    {"大地主", "大地主"}, {"知县", "知縣"}, {"通判", "通判"},     {"知府", "知府"},     {"总督", "總督"},
    {"巡抚", "巡撫"},     {"丞相", "丞相"}, {"帝王", "帝王"},
}};

}  // namespace

std::string_view LevelTitle(int level, int language) {
    // Levels start at 1 and the table at 0, so level 23 reads entry 22. A level outside the range
    // gets the first title.
    const Title& title = level >= 1 && level <= CLandlordPlayer::kMaxLevel ? kTitles[level - 1] : kTitles.front();
    return language == kSimplifiedChinese ? title.simplified : title.traditional;
}

void CLandlordPlayer::ResetPlayer() {
    m_ready = false;
    m_autoPlay = 0;
    m_isLandlord = false;
    m_laiziReplaceCards.clear();
}

void CLandlordPlayer::UserLogoutRoom() {
    m_ready = false;
    m_userInRoom = false;
    m_autoPlay = 0;
    m_role = PlayerRole::kNobody;
    m_cardNums = 0;
    if (m_preSeatId != 0) m_userId = kLeftUserId;
}

void CLandlordPlayer::SetNickName(std::string nickName) {
    m_nickName = std::move(nickName);
    m_shortNickName = m_nickName.substr(0, kShortNickNameBytes);
}

void CLandlordPlayer::SetUserWinTimes(int win, int lose) {
    m_winTimes = win;
    m_loseTimes = lose;
    // Adding as `double` keeps two large counts from overflowing an `int`. With no games the rate
    // is 0 instead of a division by zero; 3 wins and 1 loss give 75.
    const double total = static_cast<double>(win) + lose;
    m_winRate = total == 0 ? 0.0F : static_cast<float>(win * 100.0 / total);
}

void CLandlordPlayer::GetUserWinTimes(int& win, int& lose) const {
    win = m_winTimes;
    lose = m_loseTimes;
}

void CLandlordPlayer::SetUserLevel(int level, int language) {
    m_userLevel = static_cast<std::int16_t>(level);
    CalcateNickName(language);
}

void CLandlordPlayer::CalcateNickName(int language) {
    m_levelName = LevelTitle(m_userLevel, language);
}

void CLandlordPlayer::MinOutCardNums(int count) {
    m_cardNums = m_cardNums > count ? m_cardNums - count : 0;
}

void CLandlordPlayer::OnSendCardAddCard(CardList cards) {
    m_handCards = std::move(cards);
    m_cardNums = static_cast<int>(m_handCards.size());
}

void CLandlordPlayer::IAmLanlord(std::span<const Card> bottom) {
    // `m_cardNums` does not change here, so the count does not yet include the bottom cards.
    m_handCards.insert(m_handCards.end(), bottom.begin(), bottom.end());
    CGameLogic::SortCardList(m_handCards);
}

int CLandlordPlayer::OutCard(std::span<const Card> play) {
    if (play.empty() || m_handCards.empty()) return 0;
    // Matches exact cards, suit included, in any order. Cards that are not in the hand are
    // ignored, so the result can be smaller than the play.
    const auto removed = std::erase_if(m_handCards, [play](Card card) { return std::ranges::count(play, card) > 0; });
    m_cardNums = static_cast<int>(m_handCards.size());
    return static_cast<int>(removed);
}

bool CLandlordPlayer::IsLaiziPai(Card card) {
    if (CLandlordMain::instance()->GetRoom()->IsInOutCards(card)) return false;
    // A match is overwritten, not erased, which uses up that one entry: a card listed twice
    // answers true twice, then false.
    const auto substitute = std::ranges::find(m_laiziReplaceCards, card);
    if (substitute == m_laiziReplaceCards.end()) return false;
    *substitute = 0;
    return true;
}
