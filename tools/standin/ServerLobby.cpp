// What is pushed after a login, and the rewards, rankings and notices.
#include <algorithm>
#include <functional>
#include <utility>

#include "base/Clock.h"
#include "standin/Json.h"
#include "standin/ProfileFields.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr int kDaysOfGrowingReward = 7;
constexpr int kSpinGranted = 1;
constexpr int kHallsOnlyNotice = 1;

int LocalDay() {
    const std::tm now = base::LocalTime();
    const std::chrono::year_month_day date(std::chrono::year(now.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(now.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(now.tm_mday)));
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::string DateText() {
    const std::tm now = base::LocalTime();
    return std::to_string(now.tm_year + 1900) + "年" + std::to_string(now.tm_mon + 1) + "月" +
           std::to_string(now.tm_mday) + "日";
}

Message Notice(const Bilingual& text) {
    return Message(Reply::kServerNotice).Text(text.ToJson()).Short(kHallsOnlyNotice).Short(1);
}

/// A believable score in the timed match, within a good evening's reach.
int SampleMatchScore(const Profile& person) {
    return person.experience / 300 + person.age % 7;
}

struct Row {
    const Profile* who;
    int value;
};

/// Highest first; the player, who is added last, stays last among equals.
std::vector<Row> Sorted(std::vector<Row> rows) {
    std::ranges::stable_sort(rows, std::greater{}, &Row::value);
    return rows;
}

std::vector<Row> Ranked(const Lobby& lobby, int Profile::*measure, const Profile* player) {
    std::vector<Row> rows;
    for (const Profile& person : lobby.people) rows.push_back({&person, person.*measure});
    if (player) rows.push_back({player, player->*measure});
    return Sorted(std::move(rows));
}

std::vector<Row> MatchRows(const Lobby& lobby, const Account* player) {
    std::vector<Row> rows;
    for (const Profile& person : lobby.people) rows.push_back({&person, SampleMatchScore(person)});
    if (player && player->matchScore) rows.push_back({player, *player->matchScore});
    return Sorted(std::move(rows));
}

/// 0 for somebody who is not ranked.
int PlaceOf(const std::vector<Row>& rows, const Profile* who) {
    const auto found = std::ranges::find(rows, who, &Row::who);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

Message Ranking(Reply reply, const std::vector<Row>& rows, const Profile* player) {
    const int place = PlaceOf(rows, player);
    Message message(reply);
    message.Text(DateText()).Int(place == 0 ? 0 : rows[place - 1].value).Int(place).Int(std::ssize(rows));
    for (const auto& [who, value] : rows) {
        message.Int(who->id).Int(value).Text(who->nickname).Int(who->avatarId).Text(who->avatarUrl);
        message.Byte(who->HasOwnPicture()).Int(PlaceOf(rows, who));
    }
    return message;
}

}  // namespace

void Server::Welcome(ConnectionId connection, Account& account) {
    const auto push = [&](const Message& message) { m_switchboard.Send(connection, message); };
    push(RoomLevels());
    // The message with the version is shown as it comes; the plain one is in the reader's script, and follows it.
    push(Message(Reply::kSystemMessageWithVersion).Int(0).Text("").Text("").Text("").Int(0).Text("").Text("").Text(""));
    push(Message(Reply::kSystemMessage).Int(0).Text("").Text(m_lobby.announcement.ToJson()).Text(""));
    if (!m_lobby.notices.empty()) push(Notice(m_lobby.notices.front()));
    push(PurchaseBonuses());
    push(Message(Reply::kLoginJson).Text(ObjectOf("payurl", Url(kPaymentPath))));
    push(Message(Reply::kFirstRecharge).Byte(account.firstRechargeTaken));
    push(Message(Reply::kAnniversaryInfo)
             .Byte(account.anniversaryClaimed)
             .Byte(m_lobby.anniversaryYears)
             .Int(m_lobby.anniversaryReward));
    if (account.agentId != 0) push(Message(Reply::kAgentInfo).Int(account.agentId));

    const int reward = StartDay(account);
    push(WheelInfo(account));
    if (reward > 0) push(Message(Reply::kDailyReward).Int(account.loginDays).Int(reward).Int(account.coins));

    // A player whose hand plays on without them, after a relaunch or a long cut, is sent back to its room. The room
    // login then opens the table as for a fresh entry, and the hand with it.
    const Table* table = SeatOf(account.id);
    const bool away = m_switchboard.ConnectionOf(account.id, Channel::kRoom) == kNoConnection;
    if (table && table->CurrentHand() && account.watchedTable == 0 && away) {
        account.askedForRoom = true;
        push(Message(Reply::kRedirect).Int(kSuccess).Text("").Text(m_options.host).Int(m_options.port));
    }
}

/// Gives what the day's first login earns, and returns the coins among it.
int Server::StartDay(Account& account) {
    const int today = LocalDay();
    if (account.lastLoginDay == today) return 0;
    account.loginDays = account.lastLoginDay == today - 1 ? account.loginDays + 1 : 1;
    account.lastLoginDay = today;
    account.freeSpins = m_lobby.spinsPerDay;
    const int reward = m_lobby.dailyReward * std::min(account.loginDays, kDaysOfGrowingReward);
    account.AddCoins(reward);
    return reward;
}

Message Server::RoomLevels() const {
    Message message(Reply::kRoomLevels);
    message.Int(std::ssize(m_lobby.levels));
    for (const mjquickMoneyConfig_t& row : m_lobby.levels) {
        message.Int(row.configId).Int(row.level).Int(row.roomKind).Int(row.baseChip).Int(row.minMoney);
        message.Int(row.maxMoney).Int(row.pointsPerHand).Int(row.tableFee).Int(row.thinkSeconds);
    }
    return message;
}

Message Server::WheelInfo(const Account& account) const {
    Message message(Reply::kWheelInfo);
    message.Short(m_lobby.spinsPerDay).Short(account.freeSpins).Short(std::ssize(m_lobby.wheel));
    int segment = 0;
    for (const WheelGift& gift : m_lobby.wheel) {
        message.Int(++segment).Short(Item::kCoins).Int(gift.coins).Text(PictureUrl(gift.picture));
    }
    return message;
}

void Server::OnWheelSpin(const Call& call) {
    Account& account = *call.account;
    int totalWeight = 0;
    for (const WheelGift& gift : m_lobby.wheel) totalWeight += gift.weight;
    if (account.freeSpins <= 0 || totalWeight <= 0) {
        return Answer(call, Message(Reply::kWheelSpin).Short(account.freeSpins).Byte(0));
    }

    auto gift = m_lobby.wheel.begin();
    for (int roll = RandomBelow(totalWeight); roll >= gift->weight; ++gift) roll -= gift->weight;
    account.AddCoins(gift->coins);
    Message message(Reply::kWheelSpin);
    message.Short(--account.freeSpins).Byte(kSpinGranted).Int(gift - m_lobby.wheel.begin() + 1).Short(Item::kCoins);
    Answer(call, message.Int(gift->coins).Text(PictureUrl(gift->picture)).Int64(account.coins));
}

void Server::OnAnniversaryReward(const Call& call) {
    Account& account = *call.account;
    if (!std::exchange(account.anniversaryClaimed, true)) account.AddCoins(m_lobby.anniversaryReward);
    Answer(call, Message(Reply::kAnniversaryReward).Int(account.coins));
}

void Server::OnOnlineCount(const Call& call) {
    Answer(call, Message(Reply::kOnlineCount).Int(m_lobby.onlineCount));
}

void Server::OnCoinRanking(const Call& call) {
    const auto rows = Ranked(m_lobby, &Profile::coins, call.account);
    Answer(call, Ranking(Reply::kXunBuSiRanking, rows, call.account));
}

void Server::OnMatchRanking(const Call& call) {
    Answer(call, Ranking(Reply::kRanking, MatchRows(m_lobby, call.account), call.account));
}

int Server::MatchPlace(const Account& account) const {
    return PlaceOf(MatchRows(m_lobby, &account), &account);
}

Message Server::MatchWinners(const Account& account) const {
    constexpr int kTimedMatch = 1;
    constexpr std::ptrdiff_t kPodium = 3;
    const auto rows = MatchRows(m_lobby, &account);
    const std::ptrdiff_t count = std::min(kPodium, std::ssize(rows));
    Message message(Reply::kMatchWinners);
    message.Short(kTimedMatch).Short(count);
    for (int place = 1; place <= count; ++place) message.Text(rows[place - 1].who->nickname).Short(place).Short(1);
    return message;
}

int Server::MasterPlace(const Account& account) const {
    return PlaceOf(Ranked(m_lobby, &Profile::experience, &account), &account);
}

void Server::OnMasterRanking(const Call& call) {
    const Account* player = call.account;
    const auto rows = Ranked(m_lobby, &Profile::experience, player);
    Message message(Reply::kMasterRanking);
    message.Short(0).Text(DateText()).Int(player ? player->experience : 0).Int(PlaceOf(rows, player));
    message.Byte(1).Int(std::ssize(rows));
    for (const auto& [who, experience] : rows) {
        message.Int(who->id).Int(experience).Text(who->nickname).Int(who->avatarId).Text(who->avatarUrl);
        message.Byte(who->HasOwnPicture()).Int(PlaceOf(rows, who)).Int(who->wins).Int(who->losses).Int(who->level);
        message.Int(who->iq).Int(who->bestMultiple).Int(who->bestWin).Int(who->age).Byte(who->sex).Int(who->coins);
        WriteSocialAccounts(message.Int(who->countryId).Int(who->onlineSeconds), *who);

        const std::ptrdiff_t table = who == player ? 0 : who - m_lobby.people.data() + 1;
        const bool watchable = m_lobby.FindMaster(static_cast<int>(table)) != nullptr;
        message.Byte(!watchable);
        if (watchable) message.Text(m_options.host).Int(m_options.port).Int(table);
    }
    Answer(call, message);
}

/// Notices and other people's prizes take turns in the ticker.
void Server::TickNotices() {
    const std::int64_t now = base::TickMilliseconds();
    const milliseconds interval = m_lobby.noticeInterval;
    if (interval.count() == 0 || now - m_lastNoticeMilliseconds < interval.count()) return;
    m_lastNoticeMilliseconds = now;

    const std::size_t turn = m_noticesSent++;
    if (turn % 2 == 0 && !m_lobby.notices.empty()) {
        m_switchboard.Broadcast(Notice(m_lobby.notices[(turn / 2 + 1) % m_lobby.notices.size()]));
    } else if (!m_lobby.winners.empty()) {
        Message message(Reply::kPrizeWinner);
        WriteWinner(message, m_lobby.winners[turn / 2 % m_lobby.winners.size()], false);
        m_switchboard.Broadcast(message);
    }
}

}  // namespace standin
