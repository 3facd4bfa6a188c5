// What the store keeps of the server, and how it gets there.
#include <algorithm>
#include <climits>
#include <iostream>
#include <iterator>

#include "base/Clock.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr std::string_view kAvatarPath = "/avatars/";
/// What a player is told of a change that the server could not keep.
constexpr std::string_view kNotKept = "保存失败，请稍后再试";
/// Play time is counted in whole seconds at this pace, so that a process that is killed loses little of it.
constexpr std::int64_t kPlayTimeEveryMs = 60'000;

void AddPlayTime(Account& account, std::int64_t seconds) {
    account.onlineSeconds = static_cast<int>(std::min<std::int64_t>(account.onlineSeconds + seconds, INT_MAX));
}

}  // namespace

/// Takes up the accounts where the last server left them; a new store gets the sample account.
void Server::Restore() {
    Store::Contents contents = m_store->Load();
    m_lastSerial = std::max(m_lastSerial, contents.lastSerial);
    m_savedSerial = contents.lastSerial;
    for (Account& account : contents.accounts) {
        account.avatarUrl = RebasedUrl(account.avatarUrl);
        Reindex(nullptr, account);
        m_saved.emplace(account.id, account);
        m_accounts.emplace(account.id, std::move(account));
    }
    if (m_accounts.empty()) CreateSampleAccount();
    // The extra match that a sign-up asked for is owed still.
    if (std::ranges::any_of(m_accounts, [](const auto& entry) { return entry.second.signedUp; })) {
        m_extraMatchStarts = base::WallSeconds() + m_lobby.extraMatchDelay.count();
    }
    std::string failure;
    if (!Persist(&failure)) throw StoreError(failure);
}

/// An uploaded picture's address names the port of the server that took it, which this one may not share.
std::string Server::RebasedUrl(const std::string& url) const {
    const std::string path = AvatarPathOf(url);
    return !path.empty() && m_store->HasAvatar(path) ? Url(path) : url;
}

std::string Server::AvatarPathOf(const std::string& url) const {
    const std::string origin = "http://" + m_options.host + ":";
    if (!url.starts_with(origin)) return {};
    const std::size_t path = url.find('/', origin.size());
    if (path == std::string::npos || url.compare(path, kAvatarPath.size(), kAvatarPath) != 0) return {};
    return url.substr(path);
}

void Server::KeepOnlyAvatarsInUse(const Account& account, const std::string& kept) {
    const std::string shown = AvatarPathOf(account.avatarUrl);
    for (std::string& path : m_store->AvatarsOf(account.id)) {
        if (path != shown && path != kept) m_unsaved.forgottenAvatars.push_back(std::move(path));
    }
}

Account* Server::Lookup(int userId) {
    const auto found = m_accounts.find(userId);
    if (found == m_accounts.end()) return nullptr;
    Touch(found->second);
    return &found->second;
}

bool Server::Persist(std::string* failure) {
    Store::Change change = std::exchange(m_unsaved, {});
    const auto consider = [&](int id) {
        const auto account = m_accounts.find(id);
        if (account == m_accounts.end()) return;
        const auto saved = m_saved.find(id);
        if (saved == m_saved.end() || saved->second != account->second) change.accounts.push_back(&account->second);
    };
    for (const int id : m_touched) consider(id);
    for (const int id : m_watched) {
        if (!m_touched.contains(id)) consider(id);
    }
    m_touched.clear();
    const bool nothing = change.accounts.empty() && change.avatars.empty() && change.forgottenAvatars.empty() &&
                         change.exchanges.empty() && change.purchases.empty() && m_lastSerial == m_savedSerial;
    if (nothing) return true;

    change.lastSerial = m_lastSerial;
    try {
        m_store->Commit(change);
    } catch (const StoreError& error) {
        // One line while the writes keep failing, and one when they succeed again.
        if (failure) {
            *failure = error.what();
        } else if (!std::exchange(m_storeFailing, true)) {
            std::cerr << "landlord-standin: " << error.what() << "; changes are undone until it can be written"
                      << std::endl;
        }
        Undo(change);
        return false;
    }
    if (std::exchange(m_storeFailing, false)) {
        std::cerr << "landlord-standin: " << m_store->Name() << " is written again" << std::endl;
    }
    for (const Account* account : change.accounts) {
        const auto saved = m_saved.find(account->id);
        if (saved == m_saved.end()) {
            Reindex(nullptr, *account);
            m_saved.emplace(account->id, *account);
        } else {
            Reindex(&saved->second, *account);
            saved->second = *account;
        }
    }
    m_savedSerial = m_lastSerial;
    return true;
}

void Server::Reindex(const Account* saved, const Account& account) {
    for (auto& [field, ids] : m_indexes) {
        if (saved && saved->*field == account.*field) continue;
        if (saved && !(saved->*field).empty()) {
            if (const auto filed = ids.find(saved->*field); filed != ids.end()) {
                filed->second.erase(account.id);
                if (filed->second.empty()) ids.erase(filed);
            }
        }
        if (!(account.*field).empty()) ids[account.*field].insert(account.id);
    }
}

/// Puts back what the store has of everything that the change holds; an account that it does not have goes.
void Server::Undo(const Store::Change& change) {
    m_undone.clear();
    for (const Account* account : change.accounts) m_undone.push_back(account->id);
    for (const int id : m_undone) {
        if (const auto saved = m_saved.find(id); saved != m_saved.end()) {
            // Assigned, not replaced: the tables point at the account.
            m_accounts.at(id) = saved->second;
            continue;
        }
        m_accounts.erase(id);
        m_watched.erase(id);
        if (m_lastUserId == id) m_lastUserId = 0;
    }
    m_lastSerial = m_savedSerial;
}

void Server::Begin(WorkOf kind) {
    m_switchboard.Hold();
    m_work.kind = kind;
    m_work.noting = kind != WorkOf::kDeparture;
    m_work.lastUserId = m_lastUserId;
    m_work.extraMatchStarts = m_extraMatchStarts;
    m_work.matchEnds = m_matchEnds;
    m_work.nightlyMatchStarted = m_nightlyMatchStarted;
}

bool Server::Conclude(ConnectionId requester) {
    const bool kept = Persist();
    if (kept) {
        // Cleared rather than replaced: most work notes nothing, and the clock's comes ten times a second.
        m_work.noting = false;
        m_work.peers.clear();
        m_work.tables.clear();
        m_work.deserted.clear();
        m_work.webOrders.clear();
        m_work.settled.clear();
        m_work.playTime.clear();
        m_work.spentCodes.clear();
        m_switchboard.Flush();
    } else {
        TakeBack(requester);
    }
    return kept;
}

/// Puts back every connection and table as the work found it, and forgets what it would have sent them. A request
/// leaves nothing else behind but a hand that it settled, and the clock's work its tables' moves. Whoever missed
/// packets of those would go on from a state that is not the server's, and loses the connection. The match's work
/// leaves nothing behind: nobody hears of it.
void Server::TakeBack(ConnectionId requester) {
    Work work = std::exchange(m_work, {});
    std::vector<ConnectionId> concerned = ConnectionsOf(m_undone);
    if (requester != kNoConnection) concerned.push_back(requester);
    if (work.kind == WorkOf::kMatch) {
        for (const auto& [connection, peer] : m_switchboard.Peers()) concerned.push_back(connection);
    }
    std::vector<int> deserted;
    for (const auto& node : work.deserted) deserted.push_back(node.key());
    std::vector<ConnectionId> settled;
    const auto addConnections = [&](int number, std::vector<ConnectionId>& connections) {
        if (const auto table = m_tables.find(number); table != m_tables.end()) {
            std::ranges::copy(table->second.Connections(), std::back_inserter(connections));
        }
    };
    const auto addTables = [&] {
        for (const auto& [number, seating] : work.tables) addConnections(number, concerned);
        // Those who watched a table that went were told so.
        for (const int number : deserted) addConnections(number, concerned);
        for (const int number : work.settled) addConnections(number, settled);
    };
    addTables();

    for (auto& [connection, peer] : work.peers) {
        concerned.push_back(connection);
        if (!m_switchboard.Find(connection)) m_switchboard.Add(connection);
        *m_switchboard.Find(connection) = peer;
    }
    // The latest first, so that a number that went twice ends with the table that it had at the start.
    for (auto node = work.deserted.rbegin(); node != work.deserted.rend(); ++node) {
        m_tables.erase(node->key());
        m_tables.insert(std::move(*node));
    }
    for (auto& [number, seating] : work.tables) {
        const auto table = m_tables.find(number);
        if (table == m_tables.end()) continue;
        if (seating) {
            table->second.Restore(std::move(*seating));
        } else {
            m_tables.erase(table);
        }
    }
    for (auto& [path, order] : work.webOrders) {
        if (order) {
            m_webOrders.insert_or_assign(path, std::move(*order));
        } else {
            m_webOrders.erase(path);
        }
    }
    for (auto& [phone, code] : work.spentCodes) m_smsCodes.insert_or_assign(phone, std::move(code));
    m_extraMatchStarts = work.extraMatchStarts;
    m_matchEnds = work.matchEnds;
    m_nightlyMatchStarted = work.nightlyMatchStarted;
    // The accounts are as the store has them, without the play time of connections that are gone for good.
    for (const auto& [userId, seconds] : work.playTime) m_playTimeOwed[userId] += seconds;
    if (m_accounts.contains(work.lastUserId)) m_lastUserId = work.lastUserId;
    addTables();

    const std::vector<ConnectionId> dropped = m_switchboard.Drop(concerned);
    std::vector<ConnectionId> misled;
    for (const ConnectionId connection : dropped) {
        const bool outOfStep =
            work.kind != WorkOf::kMatch && (std::ranges::count(settled, connection) > 0 ||
                                            (work.kind != WorkOf::kRequest && !work.peers.contains(connection)));
        if (outOfStep && connection != requester) misled.push_back(connection);
    }
    CloseAll(misled);
}

/// Whoever missed packets of a change that was undone would go on from a state that is not the server's.
void Server::CloseAll(const std::vector<ConnectionId>& connections) {
    for (const ConnectionId each : connections) {
        if (m_switchboard.Find(each)) Close(each);
    }
}

std::vector<ConnectionId> Server::ConnectionsOf(const std::vector<int>& userIds) const {
    std::vector<ConnectionId> found;
    for (const auto& [connection, peer] : m_switchboard.Peers()) {
        if (std::ranges::find(userIds, peer.userId) != userIds.end()) found.push_back(connection);
    }
    return found;
}

std::optional<Message> Server::Unkept(Request request, kfBnetPacket& body, const Account* account) const {
    const auto status = [](Reply reply) { return Message(reply).Int(kFailure).Text(kNotKept); };
    switch (request) {
        using enum Request;
        case kGuestLogin:
        case kFacebookLogin:
        case kPhoneLogin:
            return status(Reply::kLoginResult);
        case kRegisterAccount:
        case kBindAccount:
            return status(Reply::kRegisterOrBind);
        case kResetPassword:
            return status(Reply::kResetPassword);
        case kChangeUserInfo:
            return status(Reply::kChangeUserInfo);
        case kChangeUserInfoJson:
            return status(Reply::kChangeUserInfoJson);
        case kReportAvatar:
            return Message(Reply::kReportAvatar).Byte(kFailure);
        case kBindAgent:
            return Message(Reply::kBindAgent).Int(0);
        case kWheelSpin:
            return Message(Reply::kWheelSpin).Short(account ? account->freeSpins : 0).Byte(0);
        case kExchangeItem:
            return Message(Reply::kExchangeItem).Byte(kFailure).Text(kNotKept);
        case kWebPayUrl:
            return status(Reply::kWebPayUrl).Text("");
        case kPurchaseReport:
        case kRecharge:
        case kRechargeFromServer:
        case kPayCallback:
            return status(Reply::kRecharge).Int(account ? account->coins : 0);
        case kClaimPrize:
            body.ReadByte();
            return Message(Reply::kClaimPrize).Byte(kFailure).Int(body.ReadInt()).Int(0).Int(0);
        case kMatchSignUp:
            return SignUpResult(Reply::kMatchSignUp, kFailure);
        case kMatchWithdraw:
            return SignUpResult(Reply::kMatchWithdraw, kFailure);
        case kRoomAddress:
        case kQuickStart:
            return Message(Reply::kRoomAddress).Int(kFailure).Text("");
        case Request::kRoomLogin:
            return Message(Reply::kRoomLogin).Int(kFailure).Text("请重新登录");
        default:
            return std::nullopt;
    }
}

/// Touches the account even when no second is due, since whatever the work at hand is may change it.
void Server::CountPlayTime(ConnectionId connection) {
    const Peer* peer = m_switchboard.Find(connection);
    Account* account = peer ? Lookup(peer->userId) : nullptr;
    if (!account || peer->channel != Channel::kHall) return;
    const std::int64_t seconds = (base::TickMilliseconds() - peer->playedUntilMs) / 1000;
    if (seconds <= 0) return;
    AddPlayTime(*account, seconds);
    // A connection that the work does not note goes for good, and its count with it unless the work remembers it.
    if (!m_work.noting) m_work.playTime[account->id] += seconds;
    ChangePeer(connection)->playedUntilMs += seconds * 1000;
}

Peer* Server::ChangePeer(ConnectionId connection) {
    Peer* peer = m_switchboard.Find(connection);
    if (peer && m_work.noting) m_work.peers.try_emplace(connection, *peer);
    return peer;
}

Table& Server::ChangeSeats(Table& table) {
    if (m_work.noting) m_work.tables.try_emplace(table.Number(), table.GetSeating());
    return table;
}

void Server::NoteNewTable(int number) {
    if (m_work.noting) m_work.tables.try_emplace(number, std::nullopt);
}

void Server::NoteOrder(const std::string& path) {
    const auto order = m_webOrders.find(path);
    m_work.webOrders.try_emplace(path, order == m_webOrders.end() ? std::nullopt : std::optional(order->second));
}

void Server::PayPlayTimeOwed() {
    if (m_playTimeOwed.empty()) return;
    Begin(WorkOf::kClock);
    for (const auto& [userId, seconds] : std::exchange(m_playTimeOwed, {})) {
        Account* account = Lookup(userId);
        if (!account) continue;
        AddPlayTime(*account, seconds);
        m_work.playTime[userId] += seconds;
    }
    if (!Conclude()) m_switchboard.Flush();
}

void Server::Stop() {
    PayPlayTimeOwed();
    Begin(WorkOf::kDeparture);
    for (const ConnectionId connection : m_switchboard.Connections(Channel::kHall)) CountPlayTime(connection);
    if (!Conclude()) m_switchboard.Flush();
}

void Server::TickPlayTime() {
    const std::int64_t now = base::TickMilliseconds();
    if (now - m_lastPlayTimeMs < kPlayTimeEveryMs) return;
    m_lastPlayTimeMs = now;
    for (const ConnectionId connection : m_switchboard.Connections(Channel::kHall)) CountPlayTime(connection);
}

}  // namespace standin
