// The stand-in's memory: its accounts, their prizes, the pictures they uploaded and the records of their exchanges
// and purchases, in an SQLite database. Every change is one transaction, so a process that is killed loses nothing
// that was committed. The server that opened it owns it, or shares it with the server that takes its place.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Account.h"

struct sqlite3;

namespace standin {

/// A database that cannot be used; `what()` is one line for the person who started the server.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Points spent on a good of the exchange.
struct Exchange {
    int userId = 0;
    int goodId = 0;
    int points = 0;
    int coins = 0;  ///< What the good brought, 0 for one that comes by post.
    std::time_t at = 0;
};

/// Coins bought.
struct Purchase {
    int userId = 0;
    std::string productId;
    int coins = 0;  ///< The bonus included.
    std::time_t at = 0;
};

/// All of it belongs to the loop's thread but `PutAvatar`, which a worker may call meanwhile: each call has the
/// database to itself.
class Store {
public:
    /// The file name in the data folder.
    static constexpr const char* kFileName = "standin.sqlite";

    /// Where a long opening reports how far it has gone, a line at a time.
    using Progress = std::function<void(const std::string& line)>;

    /// An empty database that lasts as long as the store.
    static std::shared_ptr<Store> InMemory();
    /// Opens the file, or creates it, and brings a file of an earlier stand-in up to this one's version, hashing the
    /// passwords of old on every core. Throws `StoreError`, and leaves the file byte for byte as it was, when it is
    /// damaged, was written by a newer stand-in or by another program, lacks the stand-in's tables, holds a value that
    /// its column cannot (naming table, row and column), cannot be written, or is open in another stand-in; the log
    /// or journal beside a file that it refuses stays as it was, and the line names it. A file that may still hold
    /// passwords as typed in its free pages is written afresh at every opening until that succeeds; when it fails,
    /// `StoreError` says so.
    static std::shared_ptr<Store> Open(const std::filesystem::path& file, const Progress& progress = {});

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    struct Contents {
        std::vector<Account> accounts;  ///< By id.
        int lastSerial = 0;
    };
    /// Throws `StoreError` when the file cannot be read after all.
    Contents Load() const;

    /// What one change writes.
    struct Change {
        std::vector<const Account*> accounts;  ///< As they are now, prizes included.
        int lastSerial = 0;
        std::map<std::string, std::string> avatars;  ///< Uploaded pictures, by path.
        std::vector<std::string> forgottenAvatars;   ///< The paths of pictures that nobody uses any more.
        std::vector<Exchange> exchanges;
        std::vector<Purchase> purchases;
    };
    /// All of it or, throwing `StoreError`, nothing.
    void Commit(const Change& change);
    /// Keeps an uploaded picture of the account, in a transaction of its own so that its many pages can be written off
    /// the loop, and forgets in it every other picture that the account uploaded but the one at `shown`. The last
    /// serial becomes `serial`, unless it is higher already. Throws `StoreError` when it cannot.
    struct Upload {
        int userId = 0;
        int serial = 0;
        std::string path;
        std::string shown;
    };
    void PutAvatar(const Upload& upload, std::string_view picture);
    /// Forgets everything, in one transaction.
    void Clear();
    /// Leaves all that was committed in the one file, with no log beside it, and lets it go; the store is of no
    /// more use. Throws `StoreError` when the log cannot be written into the file: it then stays beside it, and the
    /// next opening takes it up.
    void Close();

    /// The file's path, for the messages.
    const std::string& Name() const { return m_name; }
    std::vector<Exchange> Exchanges(int userId) const;
    std::vector<Purchase> Purchases(int userId) const;
    /// An uploaded picture, read when it is asked for; throws `StoreError` when it cannot be read.
    std::optional<std::string> Avatar(std::string_view path) const;
    bool HasAvatar(std::string_view path) const;
    /// The paths of the pictures that the account uploaded.
    std::vector<std::string> AvatarsOf(int userId) const;
    /// The path under which an upload of the account is kept; `serial` makes each one new.
    static std::string AvatarPath(int userId, int serial);

private:
    Store(sqlite3* database, std::string name);
    void Prepare(const Progress& progress);
    /// Writes the file afresh, and its log, unless it is marked clean of passwords as typed.
    void CleanOfTypedPasswords();
    Contents Read() const;

    /// Held by each call that uses the database.
    mutable std::recursive_mutex m_using;
    sqlite3* m_database;
    std::string m_name;  ///< For the messages.
};

}  // namespace standin
