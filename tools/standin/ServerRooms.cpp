// The way to a table, and the requests made there.
#include <algorithm>
#include <iterator>
#include <utility>

#include "standin/Server.h"

namespace standin {
namespace {

// Takes a player from the hall to a seat or a viewer's place, and passes the moves made there to
// the Table. The hall's answer notes the level and askedForRoom on the account; OnRoomLogin uses
// up that flag and binds the room connection, and OnEnterTable then seats the player or lets them
// watch. A player's table is found by account id, so it outlives a lost connection. Seats are
// changed through ChangeSeats, NoteNewTable and Desert, which record the former state for
// TakeBack.
constexpr int kTooFewCoins = 100;
constexpr int kTooManyCoins = 200;
constexpr int kFirstLevelSwitch = 12;

bool IsOpen(const Lobby& lobby, int level) {
    // Level 1 has its switch at index 12, level 3 at 12 + 3 - 1 = 14. A level beyond the end of
    // the list counts as open.
    const auto index = static_cast<std::size_t>(kFirstLevelSwitch + level - 1);
    return index >= lobby.switches.size() || lobby.switches[index] != 0;
}

bool HasTooManyCoins(const Account& account, const mjquickMoneyConfig_t& level) {
    // A maximum of 0 means no upper limit. Otherwise the maximum itself is still admitted: with
    // 5000, a player with 5000 coins gets in and one with 5001 does not.
    return level.maxMoney != 0 && account.coins > level.maxMoney;
}

Message RoomRefused(int status) {
    return Message(Reply::kRoomAddress).Int(status).Text("");
}

}  // namespace

Message Server::TooFewCoins() {
    return RoomRefused(kTooFewCoins);
}

Table* Server::SeatOf(int userId) {
    for (auto& [number, table] : m_tables) {
        // Id 0 stands for no user, and must not match a table that has no player.
        if (userId != 0 && table.PlayerId() == userId) return &table;
    }
    return nullptr;
}

Table* Server::TableOf(int userId) {
    for (auto& [number, table] : m_tables) {
        // Watching goes before sitting: someone who left a hand to watch another table sends faces
        // and chat to the one they watch.
        if (table.IsWatchedBy(userId)) return &table;
    }
    return SeatOf(userId);
}

/// The table at which this connection plays.
Table* Server::PlayingTable(const Call& call) {
    Table* table = SeatOf(call.account->id);
    // The seat alone is not enough: a move counts only from the connection that plays there, not
    // from another one of the same account.
    return table && table->IsPlayersConnection(call.connection) ? table : nullptr;
}

void Server::LeaveTables(ConnectionId connection) {
    for (auto& [number, table] : m_tables) {
        const std::vector<ConnectionId> connections = table.Connections();
        // ChangeSeats copies the seating before Detach alters it. The other way round, TakeBack
        // would restore a table that this connection had already left.
        if (std::ranges::count(connections, connection) > 0) ChangeSeats(table).Detach(connection);
    }
    for (auto table = m_tables.begin(); table != m_tables.end();) {
        // The successor is taken first, because Desert removes the node and makes its iterator
        // invalid.
        const auto next = std::next(table);
        if (table->second.IsDeserted()) Desert(table);
        table = next;
    }
}

/// The table goes, but stays in the work's record until its change is kept.
void Server::Desert(std::map<int, Table>::iterator table) {
    if (m_work.noting) {
        // Extracting the node keeps the Table object itself alive and unmoved, so TakeBack can put
        // it back into the map as it was.
        m_work.deserted.push_back(m_tables.extract(table));
    } else {
        m_tables.erase(table);
    }
}

void Server::OnRoomAddress(const Call& call) {
    const mjquickMoneyConfig_t* level = m_lobby.FindLevel(call.body.ReadInt());
    if (!level || !IsOpen(m_lobby, level->level)) return Answer(call, RoomRefused(kFailure));
    if (call.account->coins < level->minMoney) return Answer(call, TooFewCoins());
    // While a match runs the upper limit is lifted for all levels, so that rich players can reach
    // the match's tables. The lower limit still holds.
    if (HasTooManyCoins(*call.account, *level) && !IsMatchRunning()) return Answer(call, RoomRefused(kTooManyCoins));
    OfferRoom(call, level->level);
}

/// Picks the lowest level that takes the player's coins, the one that the client's hall suggests.
void Server::OnQuickStart(const Call& call) {
    // The first fitting row wins, so the levels must be listed from the lowest up. With 1000 to
    // 5000 and then 5000 without a limit, 6000 coins skip the first and get the second.
    const auto level = std::ranges::find_if(m_lobby.levels, [&](const mjquickMoneyConfig_t& row) {
        return IsOpen(m_lobby, row.level) && call.account->coins >= row.minMoney &&
               !HasTooManyCoins(*call.account, row);
    });
    if (level == m_lobby.levels.end()) return Answer(call, TooFewCoins());
    OfferRoom(call, level->level);
}

void Server::OfferRoom(const Call& call, int level) {
    Account& account = *call.account;
    // Only this packet makes a client that has watched a table stop being a viewer.
    if (std::exchange(account.watchedTable, 0) != 0) Answer(call, Message(Reply::kViewerLeave).Int(account.id));
    // SeatPlayer reads this level later, when the client enters a table without naming one. The
    // flag tells OnRoomLogin that the player came through the hall and is not just reconnecting.
    account.roomLevel = level;
    account.askedForRoom = true;
    Answer(call, Message(Reply::kRoomAddress).Int(kSuccess).Text("").Text(m_options.host).Int(m_options.port));
}

void Server::OnRoomLogin(const Call& call) {
    Account* account = Lookup(call.body.ReadInt());
    if (!account || account->session != call.body.ReadString()) {
        return Answer(call, Message(Reply::kRoomLogin).Int(kFailure).Text("请重新登录"));
    }
    const ConnectionId former = m_switchboard.ConnectionOf(account->id, Channel::kRoom);
    // An account keeps one room connection, so the older one is closed before this one takes its
    // id. A second login on the same connection must not close itself.
    if (former != kNoConnection && former != call.connection) Close(former);
    ChangePeer(call.connection)->userId = account->id;

    // Whoever left a hand returns to it, whatever room they asked for.
    const bool freshEntry = std::exchange(account->askedForRoom, false);
    Table* table = SeatOf(account->id);
    // Coming from the hall, a player returns only to a hand in progress. After a lost connection
    // it is enough that the table still holds their place. Someone who is watching a table is
    // never sent back to their own seat.
    const bool returning =
        table && account->watchedTable == 0 && (freshEntry ? table->CurrentHand() != nullptr : table->HoldsPlayer());

    Answer(call, Message(Reply::kRoomLogin).Int(kSuccess).Text(""));
    Answer(
        call,
        Message(Reply::kRoomUserData).Int(kSuccess).Text("").Int(account->wins).Int(account->losses).Short(returning));
    if (!returning) return;
    // This comes after the login answers, so that the client hears that it is returning before the
    // table addresses it.
    if (freshEntry) {
        ChangeSeats(*table).Enter(call.connection);
    } else {
        ChangeSeats(*table).Resume(call.connection);
    }
}

void Server::OnEnterTable(const Call& call) {
    // A viewer who reconnects no longer names the table.
    const int asked = call.body.ReadInt();
    // A positive number in the request wins. With 0 in the request and watchedTable at 3, the
    // viewer gets table 3 again; with 0 in both, the player is seated.
    const int number = asked > 0 ? asked : call.account->watchedTable;
    if (number != 0) {
        WatchTable(call, number);
    } else {
        SeatPlayer(call);
    }
}

void Server::SeatPlayer(const Call& call) {
    Account& account = *call.account;
    Table* table = SeatOf(account.id);
    // Only a hand in progress keeps the old table. Otherwise the player gets a new one at
    // roomLevel, and the old one goes after its viewers have been dismissed. The level is looked
    // up first, so a player who is turned away keeps the old table.
    if (!table || !table->CurrentHand()) {
        const mjquickMoneyConfig_t* level = m_lobby.FindLevel(account.roomLevel);
        if (!level) return TurnAway(call);
        if (table) {
            table->DismissViewers();
            Desert(m_tables.find(table->Number()));
        }
        const int number = ++m_lastSerial;
        // Noted as a table that did not exist before, which TakeBack erases. The ChangeSeats below
        // does not overwrite that note, because try_emplace keeps the first entry.
        NoteNewTable(number);
        table = &m_tables.try_emplace(number, m_house, number, *level, account).first->second;
    }
    ChangeSeats(*table).Enter(call.connection);
    TellMatchStanding(*table, account);
}

void Server::WatchTable(const Call& call, int number) {
    LeaveTables(call.connection);
    const Profile* master = m_lobby.FindMaster(number);
    if (master && !m_lobby.levels.empty()) {
        // The higher the master ranks, the higher the stakes.
        const auto fromTop = std::min(static_cast<std::size_t>(number), m_lobby.levels.size());
        // Only a table that is about to be made may be noted as new; a note on an existing one
        // would have TakeBack erase it.
        if (!m_tables.contains(number)) NoteNewTable(number);
        m_tables.try_emplace(number, m_house, number, *(m_lobby.levels.end() - std::ptrdiff_t(fromTop)),
                             Table::Master{*master});
    }
    const auto table = m_tables.find(number);
    // A table that is not there clears the number, so that a reconnecting client does not ask for
    // it again.
    call.account->watchedTable = table == m_tables.end() ? 0 : number;
    if (table == m_tables.end()) return TurnAway(call);
    ChangeSeats(table->second).Watch(*call.account, call.connection);
}

void Server::TurnAway(const Call& call) {
    Answer(call, Message(Reply::kRoomKick).Int(kFailure).Text("牌桌不存在"));
}

void Server::OnChangeTable(const Call& call) {
    const Table* table = PlayingTable(call);
    // During a hand SeatPlayer would only enter the same table again, so the change is refused
    // here.
    if (!table || table->CurrentHand()) return Refuse(call, "not seated between hands");
    SeatPlayer(call);
}

void Server::OnReady(const Call& call) {
    Table* table = PlayingTable(call);
    if (!table) return Refuse(call, "not seated");
    // The stake is checked only between hands: coins that ran low must not stop a player whose
    // hand is still going on.
    if (!table->CurrentHand() && call.account->coins < table->Level().minMoney) return Answer(call, TooFewCoins());
    table->Ready();
}

void Server::OnBidScore(const Call& call) {
    Table* table = PlayingTable(call);
    if (!table || !table->Bid(BidMode::kCallScore, call.body.ReadShort())) Refuse(call, "illegal bid");
}

void Server::OnGrabLandlord(const Call& call) {
    Table* table = PlayingTable(call);
    if (!table || !table->Bid(BidMode::kGrab, call.body.ReadShort())) Refuse(call, "illegal call or grab");
}

/// A refused play gets no answer: the client's guard then reconnects and learns the true state.
void Server::OnPlay(const Call& call) {
    // The first byte is the number of cards, and one byte for each card follows.
    CardList cards(call.body.ReadByte());
    for (Card& card : cards) card = call.body.ReadByte();
    Table* table = PlayingTable(call);
    if (!table || !table->Lay(cards)) Refuse(call, "illegal play");
}

void Server::OnPass(const Call& call) {
    Table* table = PlayingTable(call);
    if (!table || !table->Pass()) Refuse(call, "illegal pass");
}

void Server::OnAutoPlay(const Call& call) {
    if (Table* table = PlayingTable(call)) table->SetAutoPlay(call.body.ReadInt() != 0);
}

void Server::OnFace(const Call& call) {
    const int target = call.body.ReadInt();
    const int face = call.body.ReadInt();
    if (const Table* table = TableOf(call.account->id)) {
        table->Tell(Message(Reply::kFace).Int(call.account->id).Int(target).Int(face));
    }
}

void Server::OnChat(const Call& call) {
    if (const Table* table = TableOf(call.account->id)) {
        table->Tell(Message(Reply::kChat).Int(call.account->id).Text(call.body.ReadString()));
    }
}

}  // namespace standin
