// The timed match and its prizes. While it runs, every hand at its room level scores.
#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "standin/Server.h"

namespace standin {
namespace {

// Opens, scores and closes a match played at the tables of one room level, and hands out its
// prizes. TickMatch drives it from the wall clock: m_matchEnds has a value while a match runs,
// m_extraMatchStarts while one waits because somebody signed up. OnPlayerResult builds each
// player's matchScore, CloseMatch turns the scores into places and stored prizes, and OnClaimPrize
// pays a prize out and removes it. Starts and ends run between Begin and Conclude, so that their
// packets are held until the change is in the store.
constexpr int kMatchType = 2;
constexpr int kTimedMatchId = 1;
constexpr int kNoRank = -1;

}  // namespace

/// The prize tables show no amounts of their own.
Message Server::SignUpResult(Reply reply, int status) {
    return Message(reply).Byte(kMatchType).Short(kTimedMatchId).Byte(status);
}

/// A start or an end that cannot be kept is taken back with its timers, and falls due again at the next tick.
void Server::TickMatch() {
    // The hours are tested half open: from 20 until 22 covers 20:00:00 to 21:59:59. Any tick
    // outside them clears the nightly flag, which arms the next night's match.
    const std::time_t now = base::WallSeconds();
    const std::tm local = base::LocalTime(now);
    const bool tonight = local.tm_hour >= m_lobby.matchFromHour && local.tm_hour < m_lobby.matchUntilHour;
    if (!tonight) m_nightlyMatchStarted = false;
    const bool ends = m_matchEnds && now >= *m_matchEnds;
    const bool starts = (tonight && !m_nightlyMatchStarted) || (m_extraMatchStarts && now >= *m_extraMatchStarts);
    // With a match running, only its end matters here, and a start that falls due meanwhile waits.
    // If the nightly hours begin during an extra match, the tick that closes that one also opens
    // the nightly one, for what is left of the hours.
    if (!ends && (m_matchEnds || !starts)) return;

    // Begin records both timers and the nightly flag, so it must come before CloseMatch, OpenMatch
    // and the exchange below change them.
    Begin(WorkOf::kMatch);
    if (ends) CloseMatch();
    // The exchange comes last in the condition, so the flag is set only when no match runs and the
    // hours are right. If it was set already, the nightly match has had its turn and an extra one
    // may still start.
    if (!m_matchEnds && tonight && !std::exchange(m_nightlyMatchStarted, true)) {
        // A late start still ends on the full hour: until 22, begun at 20:15:30, gives 2 h - 15
        // min - 30 s = 1:44:30.
        OpenMatch(std::chrono::hours(m_lobby.matchUntilHour - local.tm_hour) - std::chrono::minutes(local.tm_min) -
                  seconds(local.tm_sec));
    } else if (!m_matchEnds && m_extraMatchStarts && now >= *m_extraMatchStarts) {
        OpenMatch(m_lobby.extraMatchLength);
    }
    // Conclude sends the held packets itself when the store took the change. After a failure it
    // has only dropped and undone things, and the hold that Begin placed is released here.
    if (!Conclude()) m_switchboard.Flush();
}

void Server::StartMatch(seconds length) {
    Begin(WorkOf::kMatch);
    OpenMatch(length);
    if (!Conclude()) m_switchboard.Flush();
}

void Server::EndMatch() {
    Begin(WorkOf::kMatch);
    CloseMatch();
    if (!Conclude()) m_switchboard.Flush();
}

// The end is set first because MatchState reads it for the broadcast. Any waiting extra match is
// dropped, since this match serves the players who signed up for it.
void Server::OpenMatch(seconds length) {
    m_matchEnds = base::WallSeconds() + length.count();
    m_extraMatchStarts.reset();
    for (auto& [id, account] : m_accounts) {
        // Accounts with neither a sign-up nor a score have nothing to reset, so they are not
        // touched and Persist need not compare them.
        if (!account.signedUp && !account.matchScore) continue;
        Touch(account);
        account.signedUp = false;
        account.matchScore.reset();
    }
    m_switchboard.Broadcast(MatchState(Reply::kMatchStarted));
}

void Server::CloseMatch() {
    // Clearing the end first makes a second call do nothing, so prizes cannot be given twice for
    // one match.
    if (!std::exchange(m_matchEnds, std::nullopt)) return;
    m_switchboard.Broadcast(Message(Reply::kMatchOver));
    for (auto& [id, account] : m_accounts) {
        TellHall(account, MatchWinners(account));
        // A score of 0 still earns a place, for the test is whether there is a score at all. The
        // scores stay until the next OpenMatch, so no account's place shifts while the others are
        // being served.
        if (account.matchScore) AwardPrize(account);
    }
}

std::int64_t Server::MatchSecondsLeft() const {
    // An end that has passed but has not been handled by a tick yet counts as 0 seconds, not as a
    // negative time.
    return m_matchEnds ? std::max<std::int64_t>(*m_matchEnds - base::WallSeconds(), 0) : 0;
}

Message Server::MatchState(Reply reply) const {
    const mjquickMoneyConfig_t* level = m_lobby.FindLevel(m_lobby.matchLevel);
    Message message(reply);
    return message.Byte(IsMatchRunning())
        .Int(MatchSecondsLeft())
        .Int(m_lobby.matchLevel)
        .Int(level ? level->baseChip : 0);
}

bool Server::IsMatchTable(const Table& table) const {
    return IsMatchRunning() && table.Level().level == m_lobby.matchLevel;
}

void Server::OnPlayerResult(const Table& table, int multiplier) {
    if (!IsMatchTable(table)) return;
    Account& account = *Lookup(table.PlayerId());
    // A win adds its whole multiplier, a loss takes half, rounded toward zero, and the score never
    // falls below 0. From 10, a multiplier of -7 leaves 7; from 2, one of -12 leaves 0; one of -1
    // costs nothing. The first result also creates the score, even if it is 0.
    account.matchScore = std::max(account.matchScore.value_or(0) + (multiplier > 0 ? multiplier : multiplier / 2), 0);
    TellMatchStanding(table, account);
}

void Server::TellMatchStanding(const Table& table, const Account& account) const {
    if (!IsMatchTable(table)) return;
    const int rank = account.matchScore ? MatchPlace(account) : kNoRank;
    table.TellPlayer(Message(Reply::kRoomMatchInfo).Int(rank).Int(MatchSecondsLeft()));
}

void Server::AwardPrize(Account& account) {
    if (m_lobby.matches.empty()) return;
    Touch(account);
    const int place = MatchPlace(account);
    for (const PrizeRow& row : m_lobby.matches.front().prizes) {
        // Both ends of a row belong to it, and the first row that fits wins. With rows 1 to 1 and
        // 2 to 3, place 3 skips the first and takes the second; a place beyond the last row gets
        // nothing.
        if (place < row.firstPlace || place > row.lastPlace) continue;
        Message message(Reply::kRoomMatchOver);
        // The prize is stored on the account and written from there. Its id comes from the same
        // counter as table numbers and payment paths, and is what OnClaimPrize looks for.
        WritePrize(message, account.prizes.emplace_back(Prize{++m_lastSerial, place, row.item}), false);
        // A player who is still in a room hears of the prize there, anyone else in the hall.
        const ConnectionId room = m_switchboard.ConnectionOf(account.id, Channel::kRoom);
        return room != kNoConnection ? m_switchboard.Send(room, message) : TellHall(account, message);
    }
}

void Server::WritePrize(Message& message, const Prize& prize, bool withClaimedFlag) const {
    message.Int(prize.id).Int(kTimedMatchId).Int(prize.rank).Int(prize.item.kind).Int(prize.item.amount);
    // The flag can be a constant 0: a claimed prize is erased, so a listed one is unclaimed.
    if (withClaimedFlag) message.Int(0);
    message.Text(prize.item.name.ToJson()).Text(PictureUrl(prize.item.picture));
}

void Server::WriteWinner(Message& message, const Winner& winner, bool listed) const {
    const auto& [who, item] = winner;
    message.Int(who.id).Int(who.avatarId).Text(who.avatarUrl).Byte(who.HasOwnPicture()).Text(who.nickname);
    message.Int(item.kind).Int(item.amount);
    if (listed) message.Short(kTimedMatchId);
    message.Text("").Text(item.name.ToJson()).Text(PictureUrl(item.picture));
}

void Server::OnMatchState(const Call& call) {
    Answer(call, MatchState(Reply::kMatchState));
}

void Server::OnMatchList(const Call& call) {
    Message message(Reply::kMatchList);
    message.Short(std::ssize(m_lobby.matches));
    for (const MatchKind& match : m_lobby.matches)
        message.Short(match.id).Short(0).Int(0).Text(match.description.ToJson());
    Answer(call, message);
}

/// The client asks for the first match only, but has a board for each. It writes a coin prize's amount before its name.
void Server::OnMatchPrizeTable(const Call& call) {
    for (const MatchKind& match : m_lobby.matches) {
        Message message(Reply::kMatchPrizeTable);
        message.Byte(kMatchType).Short(match.id).Int(std::ssize(match.prizes));
        for (const auto& [first, last, item] : match.prizes) {
            message.Int(first).Int(last).Int(item.kind).Int(item.amount);
            message.Text(PictureUrl(item.picture)).Text(item.name.ToJson());
        }
        Answer(call, message);
    }
}

void Server::OnOwnPrizes(const Call& call) {
    Message message(Reply::kOwnPrizes);
    message.Int(std::ssize(call.account->prizes));
    for (const Prize& prize : call.account->prizes) WritePrize(message, prize, true);
    Answer(call, message);
}

void Server::OnOthersPrizes(const Call& call) {
    Message message(Reply::kOthersPrizes);
    message.Int(std::ssize(m_lobby.winners));
    for (const Winner& winner : m_lobby.winners) WriteWinner(message, winner, true);
    Answer(call, message);
}

void Server::OnClaimPrize(const Call& call) {
    Account& account = *call.account;
    call.body.ReadByte();
    const int prizeId = call.body.ReadInt();
    const auto prize = std::ranges::find(account.prizes, prizeId, &Prize::id);
    // A prize that was claimed before is no longer in the list, so a repeated claim ends here and
    // pays nothing.
    if (prize == account.prizes.end()) {
        return Answer(call, Message(Reply::kClaimPrize).Byte(kFailure).Int(prizeId).Int(0).Int(0));
    }
    const Item& item = prize->item;
    if (item.kind == Item::kCoins) account.AddCoins(item.amount);
    Answer(call, Message(Reply::kClaimPrize).Byte(kSuccess).Int(prizeId).Int(item.kind).Int(item.amount));
    // The erase must come last, because item refers into the prize that it destroys.
    account.prizes.erase(prize);
}

void Server::OnMatchSignUp(const Call& call) {
    if (IsMatchRunning()) return Answer(call, SignUpResult(Reply::kMatchSignUp, kFailure));
    // The match is played at its room level's tables, which would turn the player away at its start: the sign-up is
    // refused now, with the reason that the room would give.
    const mjquickMoneyConfig_t* level = m_lobby.FindLevel(m_lobby.matchLevel);
    if (level && call.account->coins < level->minMoney) {
        Answer(call, TooFewCoins());
        return Answer(call, SignUpResult(Reply::kMatchSignUp, kFailure));
    }
    call.account->signedUp = true;
    // Only the first sign-up sets the timer. With a delay of 60 s, a sign-up at 1000 sets the
    // start to 1060, and another at 1030 leaves it there.
    if (!m_extraMatchStarts) m_extraMatchStarts = base::WallSeconds() + m_lobby.extraMatchDelay.count();
    Answer(call, SignUpResult(Reply::kMatchSignUp, kSuccess));
}

void Server::OnMatchWithdraw(const Call& call) {
    const bool wasSignedUp = std::exchange(call.account->signedUp, false);
    // The player's own flag is cleared above, before this scan. Once nobody is signed up the extra
    // match is called off, and the next sign-up starts a full delay again.
    if (std::ranges::none_of(m_accounts, [](const auto& entry) { return entry.second.signedUp; })) {
        m_extraMatchStarts.reset();
    }
    Answer(call, SignUpResult(Reply::kMatchWithdraw, wasSignedUp ? kSuccess : kFailure));
}

void Server::OnMatchSignUps(const Call& call) {
    Message message(Reply::kMatchSignUps);
    message.Byte(kMatchType).Byte(call.account->signedUp ? 1 : 0);
    if (call.account->signedUp) message.Short(kTimedMatchId);
    Answer(call, message);
}

}  // namespace standin
