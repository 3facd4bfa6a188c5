// What the store keeps of the server, and how it gets there.
#include <algorithm>
#include <climits>
#include <iostream>

#include "base/Clock.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr std::string_view kAvatarPath = "/avatars/";
/// What a player is told of a change that the server could not keep.
constexpr std::string_view kNotKept = "保存失败，请稍后再试";
/// Play time is counted in whole seconds at this pace, so that a process that is killed loses little of it.
constexpr std::int64_t kPlayTimeEveryMs = 60'000;

}  // namespace

/// Takes up the accounts where the last server left them; a new store gets the sample account.
void Server::Restore() {
    Store::Contents contents = m_store->Load();
    m_avatars = std::move(contents.avatars);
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
    const std::string origin = "http://" + m_options.host + ":";
    if (!url.starts_with(origin)) return url;
    const std::size_t path = url.find('/', origin.size());
    if (path == std::string::npos || url.compare(path, kAvatarPath.size(), kAvatarPath) != 0) return url;
    return m_avatars.contains(url.substr(path)) ? Url(url.substr(path)) : url;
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
    const bool nothing = change.accounts.empty() && change.avatars.empty() && change.exchanges.empty() &&
                         change.purchases.empty() && m_lastSerial == m_savedSerial;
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
    for (const auto& [path, picture] : change.avatars) m_avatars.erase(path);
    m_lastSerial = m_savedSerial;
}

void Server::Conclude(ConnectionId connection, std::string_view frame, int userIdBefore) {
    if (Persist()) return m_switchboard.Flush();

    // The request is answered as if it had never come, and so is anybody else whose account it changed.
    if (Peer* peer = m_switchboard.Find(connection)) {
        peer->userId = m_accounts.contains(userIdBefore) ? userIdBefore : 0;
        if (peer->userId != 0 && m_lastUserId == 0) m_lastUserId = peer->userId;
    }
    std::vector<ConnectionId> concerned = ConnectionsOf(m_undone);
    if (std::ranges::find(concerned, connection) == concerned.end()) concerned.push_back(connection);
    std::vector<ConnectionId> misled = m_switchboard.Drop(concerned);
    std::erase(misled, connection);

    kfBnetPacket body = OpenFrame(frame);
    const auto request = static_cast<Request>(body.GetCmdType());
    const std::optional<Message> refusal =
        m_switchboard.Find(connection) ? Unkept(request, body, Lookup(userIdBefore)) : std::nullopt;
    if (refusal) {
        m_switchboard.Send(connection, *refusal);
    } else if (m_switchboard.Find(connection)) {
        Close(connection);
    }
    CloseAll(misled);
    m_switchboard.Flush();
}

void Server::Conclude() {
    if (Persist()) return m_switchboard.Flush();
    CloseAll(m_switchboard.Drop(ConnectionsOf(m_undone)));
    m_switchboard.Flush();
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
void Server::CountPlayTime(Peer& peer) {
    Account* account = Lookup(peer.userId);
    if (!account || peer.channel != Channel::kHall) return;
    const std::int64_t seconds = (base::TickMilliseconds() - peer.playedUntilMs) / 1000;
    if (seconds <= 0) return;
    account->onlineSeconds = static_cast<int>(std::min<std::int64_t>(account->onlineSeconds + seconds, INT_MAX));
    peer.playedUntilMs += seconds * 1000;
}

void Server::TickPlayTime() {
    const std::int64_t now = base::TickMilliseconds();
    if (now - m_lastPlayTimeMs < kPlayTimeEveryMs) return;
    m_lastPlayTimeMs = now;
    for (const ConnectionId connection : m_switchboard.Connections(Channel::kHall)) {
        CountPlayTime(*m_switchboard.Find(connection));
    }
}

}  // namespace standin
