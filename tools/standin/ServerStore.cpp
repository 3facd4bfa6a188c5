// What the store keeps of the server, and how it gets there.
#include <algorithm>
#include <iostream>

#include "base/Clock.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr std::string_view kAvatarPath = "/avatars/";

}  // namespace

/// Takes up the accounts where the last server left them; a new store gets the sample account.
void Server::Restore() {
    Store::Contents contents = m_store->Load();
    m_avatars = std::move(contents.avatars);
    m_lastSerial = std::max(m_lastSerial, contents.lastSerial);
    m_savedSerial = contents.lastSerial;
    for (Account& account : contents.accounts) {
        m_saved.emplace(account.id, account);
        account.avatarUrl = RebasedUrl(account.avatarUrl);
        m_accounts.emplace(account.id, std::move(account));
    }
    if (m_accounts.empty()) CreateSampleAccount();
    // The extra match that a sign-up asked for is owed still.
    if (std::ranges::any_of(m_accounts, [](const auto& entry) { return entry.second.signedUp; })) {
        m_extraMatchStarts = base::WallSeconds() + m_lobby.extraMatchDelay.count();
    }
    Persist();
}

/// An uploaded picture's address names the port of the server that took it, which this one may not share.
std::string Server::RebasedUrl(const std::string& url) const {
    const std::string origin = "http://" + m_options.host + ":";
    if (!url.starts_with(origin)) return url;
    const std::size_t path = url.find('/', origin.size());
    if (path == std::string::npos || url.compare(path, kAvatarPath.size(), kAvatarPath) != 0) return url;
    return m_avatars.contains(url.substr(path)) ? Url(url.substr(path)) : url;
}

void Server::Persist() {
    Store::Change change = std::exchange(m_unsaved, {});
    for (const auto& [id, account] : m_accounts) {
        const auto saved = m_saved.find(id);
        if (saved == m_saved.end() || saved->second != account) change.accounts.push_back(&account);
    }
    const bool nothing = change.accounts.empty() && change.avatars.empty() && change.exchanges.empty() &&
                         change.purchases.empty() && m_lastSerial == m_savedSerial;
    if (nothing) return;

    change.lastSerial = m_lastSerial;
    try {
        m_store->Commit(change);
    } catch (const StoreError& error) {
        // The server goes on from memory, and the next change tries again with all that is still unsaved.
        if (!std::exchange(m_storeFailing, true)) std::cerr << "landlord-standin: " << error.what() << std::endl;
        change.accounts.clear();
        m_unsaved = std::move(change);
        return;
    }
    m_storeFailing = false;
    for (const Account* account : change.accounts) m_saved.insert_or_assign(account->id, *account);
    m_savedSerial = m_lastSerial;
}

}  // namespace standin
