#include "standin/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "standin/Password.h"

namespace standin {
namespace {

/// Written into the file's header. A stand-in refuses a file of a later version rather than guess at it, and brings
/// one of an earlier version up to its own, one step for each version: `kSteps[n - 1]` takes version n to n + 1.
constexpr int kSchemaVersion = 3;
/// The first version that keeps no password as typed.
constexpr int kFirstHashedVersion = 3;

/// The tables of every version; a file with any other, or without one of these, is not the stand-in's.
constexpr std::array<std::string_view, 6> kTables = {"accounts",  "avatars", "counters",
                                                     "exchanges", "prizes",  "purchases"};

/// An account's own fields, each a column of the table of accounts. The table, its reading and its writing all
/// follow this list.
using Field = std::variant<int Account::*, bool Account::*, std::string Account::*, std::optional<int> Account::*>;
struct Column {
    const char* name;
    Field field;
};

const auto kAccountColumns = std::to_array<Column>({
    {"id", static_cast<int Account::*>(&Account::id)},
    {"device", &Account::deviceId},
    {"device_name", &Account::deviceName},
    {"facebook_id", &Account::facebookId},
    {"phone", &Account::phone},
    {"password_hash", &Account::passwordHash},
    {"session", &Account::session},
    {"nickname", static_cast<std::string Account::*>(&Account::nickname)},
    {"sex", static_cast<int Account::*>(&Account::sex)},
    {"avatar_id", static_cast<int Account::*>(&Account::avatarId)},
    {"avatar_url", static_cast<std::string Account::*>(&Account::avatarUrl)},
    {"coins", static_cast<int Account::*>(&Account::coins)},
    {"points", static_cast<int Account::*>(&Account::points)},
    {"diamonds", &Account::diamonds},
    {"experience", static_cast<int Account::*>(&Account::experience)},
    {"level", static_cast<int Account::*>(&Account::level)},
    {"wins", static_cast<int Account::*>(&Account::wins)},
    {"losses", static_cast<int Account::*>(&Account::losses)},
    {"iq", static_cast<int Account::*>(&Account::iq)},
    {"best_multiple", static_cast<int Account::*>(&Account::bestMultiple)},
    {"best_win", static_cast<int Account::*>(&Account::bestWin)},
    {"age", static_cast<int Account::*>(&Account::age)},
    {"country_id", static_cast<int Account::*>(&Account::countryId)},
    {"online_seconds", static_cast<int Account::*>(&Account::onlineSeconds)},
    {"facebook", static_cast<std::string Account::*>(&Account::facebook)},
    {"line", static_cast<std::string Account::*>(&Account::line)},
    {"wechat", static_cast<std::string Account::*>(&Account::wechat)},
    {"momo", static_cast<std::string Account::*>(&Account::momo)},
    {"agent_id", &Account::agentId},
    {"must_bind", &Account::mustBind},
    {"login_days", &Account::loginDays},
    {"last_login_day", &Account::lastLoginDay},
    {"free_spins", &Account::freeSpins},
    {"anniversary_claimed", &Account::anniversaryClaimed},
    {"first_recharge_taken", &Account::firstRechargeTaken},
    {"signed_up", &Account::signedUp},
    {"match_score", &Account::matchScore},
    {"room_level", &Account::roomLevel},
});

std::string AccountTable() {
    std::string sql = "CREATE TABLE accounts (";
    for (const Column& column : kAccountColumns) {
        sql += column.name;
        sql += std::visit(
            [](auto member) -> const char* {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, std::string Account::*>) return " TEXT NOT NULL, ";
                if constexpr (std::is_same_v<Member, std::optional<int> Account::*>) return " INTEGER, ";
                return " INTEGER NOT NULL, ";
            },
            column.field);
    }
    return sql + "PRIMARY KEY (id))";
}

constexpr std::string_view kOtherTables = R"(
CREATE TABLE prizes (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES accounts (id), rank INTEGER NOT NULL,
    kind INTEGER NOT NULL, amount INTEGER NOT NULL, name_simplified TEXT NOT NULL, name_traditional TEXT NOT NULL,
    picture TEXT NOT NULL);
CREATE INDEX prizes_by_user ON prizes (user_id);
CREATE TABLE avatars (path TEXT PRIMARY KEY, picture BLOB NOT NULL);
CREATE TABLE exchanges (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES accounts (id),
    good_id INTEGER NOT NULL, points INTEGER NOT NULL, coins INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE purchases (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES accounts (id),
    product_id TEXT NOT NULL, coins INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

constexpr const char* kSerial = "last_serial";

std::string AccountInsert() {
    std::string names;
    std::string places;
    for (const Column& column : kAccountColumns) {
        names += (names.empty() ? "" : ", ") + std::string(column.name);
        places += places.empty() ? "?" : ", ?";
    }
    return "INSERT OR REPLACE INTO accounts (" + names + ") VALUES (" + places + ")";
}

std::string AccountSelect() {
    std::string names;
    for (const Column& column : kAccountColumns) names += (names.empty() ? "" : ", ") + std::string(column.name);
    return "SELECT " + names + " FROM accounts ORDER BY id";
}

/// One prepared statement.
class Statement {
public:
    Statement(sqlite3* database, std::string_view sql) : m_database(database) {
        if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
            SQLITE_OK) {
            throw StoreError(sqlite3_errmsg(database));
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    Statement& Bind(std::int64_t value) { return Check(sqlite3_bind_int64(m_statement, ++m_bound, value)); }
    Statement& Bind(std::string_view text) {
        return Check(
            sqlite3_bind_text(m_statement, ++m_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    Statement& BindBlob(std::string_view bytes) {
        return Check(sqlite3_bind_blob64(m_statement, ++m_bound, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }
    Statement& Bind(std::optional<int> value) {
        return value ? Bind(std::int64_t{*value}) : Check(sqlite3_bind_null(m_statement, ++m_bound));
    }

    /// True while there is a row to read.
    bool Step() {
        const int status = sqlite3_step(m_statement);
        if (status == SQLITE_ROW) return true;
        if (status != SQLITE_DONE) throw StoreError(sqlite3_errmsg(m_database));
        return false;
    }
    /// Runs it again with other values.
    void Reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_bound = 0;
    }

    std::int64_t Int64(int column) const { return sqlite3_column_int64(m_statement, column); }
    int Int(int column) const { return sqlite3_column_int(m_statement, column); }
    std::optional<int> OptionalInt(int column) const {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL) return std::nullopt;
        return Int(column);
    }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
    }

private:
    Statement& Check(int status) {
        if (status != SQLITE_OK) throw StoreError(sqlite3_errmsg(m_database));
        return *this;
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
};

void Execute(sqlite3* database, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
    StoreError failure(error ? error : sqlite3_errmsg(database));
    sqlite3_free(error);
    throw failure;
}

bool HasColumn(sqlite3* database, std::string_view table, std::string_view column) {
    Statement columns(database, "SELECT name FROM pragma_table_info(?)");
    columns.Bind(table);
    while (columns.Step()) {
        if (columns.Text(0) == column) return true;
    }
    return false;
}

/// Version 1 knew no device names. Some of its files have the column already, from before the version said so.
void AddDeviceNames(sqlite3* database) {
    if (!HasColumn(database, "accounts", "device_name")) {
        Execute(database, "ALTER TABLE accounts ADD COLUMN device_name TEXT NOT NULL DEFAULT ''");
    }
}

/// Version 2 kept passwords as typed; from 3 on only their hashes are kept, and `Open` writes such a file afresh.
void HashPasswords(sqlite3* database) {
    Execute(database, "ALTER TABLE accounts RENAME COLUMN password TO password_hash");
    std::vector<std::pair<std::int64_t, std::string>> typed;
    Statement select(database, "SELECT id, password_hash FROM accounts WHERE password_hash != ''");
    while (select.Step()) typed.emplace_back(select.Int64(0), select.Text(1));
    Statement hashed(database, "UPDATE accounts SET password_hash = ? WHERE id = ?");
    for (const auto& [id, password] : typed) {
        hashed.Bind(HashPassword(password)).Bind(id).Step();
        hashed.Reset();
    }
}

using Step = void (*)(sqlite3* database);
constexpr std::array<Step, kSchemaVersion - 1> kSteps = {AddDeviceNames, HashPasswords};

/// The names of whatever the file holds besides SQLite's own: tables, indexes, views and triggers.
std::vector<std::string> TablesIn(sqlite3* database) {
    std::vector<std::string> names;
    Statement select(database,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                     "ORDER BY name");
    while (select.Step()) names.push_back(select.Text(0));
    return names;
}

bool HoldsAnything(sqlite3* database) {
    Statement select(database, "SELECT count(*) FROM sqlite_master");
    select.Step();
    return select.Int(0) > 0;
}

std::string Listed(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 4;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) text += (i == 0 ? "" : ", ") + names[i];
    return names.size() > kShown ? text + ", ..." : text;
}

/// Runs the body in one transaction, which a throw rolls back.
template <typename Body>
void InTransaction(sqlite3* database, Body body) {
    Execute(database, "BEGIN IMMEDIATE");
    try {
        body();
        Execute(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void BindAccount(Statement& statement, const Account& account) {
    for (const Column& column : kAccountColumns) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), bool Account::*>) {
                    statement.Bind(std::int64_t{account.*member ? 1 : 0});
                } else if constexpr (std::is_same_v<decltype(member), int Account::*>) {
                    statement.Bind(std::int64_t{account.*member});
                } else {
                    statement.Bind(account.*member);
                }
            },
            column.field);
    }
}

Account ReadAccount(const Statement& statement) {
    Account account;
    int index = 0;
    for (const Column& column : kAccountColumns) {
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, bool Account::*>) {
                    account.*member = statement.Int(index) != 0;
                } else if constexpr (std::is_same_v<Member, int Account::*>) {
                    account.*member = statement.Int(index);
                } else if constexpr (std::is_same_v<Member, std::string Account::*>) {
                    account.*member = statement.Text(index);
                } else {
                    account.*member = statement.OptionalInt(index);
                }
            },
            column.field);
        ++index;
    }
    return account;
}

}  // namespace

Store::Store(sqlite3* database, std::string name) : m_database(database), m_name(std::move(name)) {}

Store::~Store() {
    sqlite3_close_v2(m_database);
}

std::shared_ptr<Store> Store::InMemory() {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(":memory:", &database);
    std::shared_ptr<Store> store(new Store(database, "the database in memory"));
    if (status != SQLITE_OK) throw StoreError(sqlite3_errmsg(database));
    store->Prepare();
    return store;
}

std::shared_ptr<Store> Store::Open(const std::filesystem::path& file) {
    const auto refuse = [&](const std::string& why) {
        throw StoreError(file.string() + why + "; it is left as it is");
    };
    // SQLite keeps its log beside the file, and takes a file that it may not write for one to read only: either way
    // the first change would fail, after the server had started as if all were well.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        refuse(" is in a folder that cannot be written (" + folder.string() + ")");
    }
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), R_OK | W_OK) != 0) {
        refuse(" cannot be written: the file is read-only");
    }
    // Only the owner may read the file, which holds the accounts' sessions; its journal follows it.
    if (const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0) {
        ::close(descriptor);
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::shared_ptr<Store> store(new Store(database, file.string()));
    if (status != SQLITE_OK) throw StoreError(file.string() + " cannot be opened: " + sqlite3_errmsg(database));
    // Two servers writing the same accounts would each undo the other's changes, so the first keeps the file.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    const int found = store->Prepare();
    // Once the file is checked, each commit goes through a write-ahead log that a killed process leaves whole.
    Execute(database, "PRAGMA journal_mode = WAL");
    if (found > 0 && found < kFirstHashedVersion) {
        // The rows of old that held passwords as typed may linger in the free space of the pages, or of the log:
        // the file is written afresh, and the log emptied.
        Execute(database, "VACUUM");
        Execute(database, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    Execute(database, "PRAGMA synchronous = FULL");
    // Room for the pages of some ten thousand accounts, so that a commit seldom reads the file again.
    Execute(database, "PRAGMA cache_size = -16384");
    return store;
}

/// Checks the database and, when it is new, gives it the tables, or brings those of an earlier version up to this
/// one's. Touches nothing of a file that it refuses.
int Store::Prepare() {
    if (sqlite3_exec(m_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY) {
        throw StoreError(m_name + " is in use by another stand-in");
    }
    const auto refuse = [&](const std::string& why) {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError(m_name + why + "; it is left as it is. Move it away to start afresh");
    };
    int version = 0;
    std::vector<std::string> tables;
    bool empty = true;
    std::string fault;
    try {
        Statement check(m_database, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") fault = " is damaged";
        Statement header(m_database, "PRAGMA user_version");
        header.Step();
        version = header.Int(0);
        tables = TablesIn(m_database);
        empty = !HoldsAnything(m_database);
    } catch (const StoreError& error) {
        fault = std::string(" cannot be read (") + error.what() + ")";
    }
    if (!fault.empty()) refuse(fault);
    if (version > kSchemaVersion) refuse(" was written by a newer stand-in");
    if (version == 0 && !empty) refuse(" belongs to another program (it holds " + Listed(tables) + ")");
    if (version > 0) {
        std::vector<std::string> foreign;
        std::vector<std::string> missing;
        for (const std::string& table : tables) {
            if (std::ranges::find(kTables, table) == kTables.end()) foreign.push_back(table);
        }
        for (const std::string_view table : kTables) {
            if (std::ranges::find(tables, table) == tables.end()) missing.emplace_back(table);
        }
        if (!foreign.empty()) refuse(" holds tables that are not the stand-in's (" + Listed(foreign) + ")");
        if (!missing.empty()) refuse(" lacks the stand-in's tables (" + Listed(missing) + ")");
    }

    try {
        if (version == 0) {
            Execute(m_database, AccountTable() + ";" + std::string(kOtherTables));
        } else {
            for (int step = version; step < kSchemaVersion; ++step) kSteps.at(step - 1)(m_database);
        }
        if (version != kSchemaVersion) {
            Execute(m_database, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
        }
        Execute(m_database, "COMMIT");
    } catch (const StoreError& error) {
        refuse(std::string(" cannot be made ready (") + error.what() + ")");
    }
    return version;
}

Store::Contents Store::Load() const {
    try {
        return Read();
    } catch (const StoreError& error) {
        throw StoreError(m_name + " cannot be read (" + error.what() +
                         "); it is left as it is. Move it away to start afresh");
    }
}

Store::Contents Store::Read() const {
    Contents contents;
    std::map<int, std::size_t> indexById;
    Statement accounts(m_database, AccountSelect());
    while (accounts.Step()) {
        indexById[accounts.Int(0)] = contents.accounts.size();
        contents.accounts.push_back(ReadAccount(accounts));
    }

    Statement prizes(m_database,
                     "SELECT id, user_id, rank, kind, amount, name_simplified, name_traditional, picture "
                     "FROM prizes ORDER BY id");
    while (prizes.Step()) {
        const auto owner = indexById.find(prizes.Int(1));
        if (owner == indexById.end()) continue;
        Prize prize{prizes.Int(0), prizes.Int(2), {prizes.Int(3), prizes.Int(4), {prizes.Text(5), prizes.Text(6)}}};
        prize.item.picture = prizes.Text(7);
        contents.accounts[owner->second].prizes.push_back(std::move(prize));
    }

    Statement avatars(m_database, "SELECT path, picture FROM avatars");
    while (avatars.Step()) contents.avatars[avatars.Text(0)] = avatars.Text(1);

    Statement serial(m_database, "SELECT value FROM counters WHERE name = ?");
    serial.Bind(kSerial);
    if (serial.Step()) contents.lastSerial = serial.Int(0);
    return contents;
}

void Store::Commit(const Change& change) {
    try {
        InTransaction(m_database, [&] {
            Statement account(m_database, AccountInsert());
            Statement forget(m_database, "DELETE FROM prizes WHERE user_id = ?");
            Statement prize(m_database,
                            "INSERT INTO prizes (id, user_id, rank, kind, amount, name_simplified, name_traditional, "
                            "picture) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            for (const Account* who : change.accounts) {
                BindAccount(account, *who);
                account.Step();
                account.Reset();
                forget.Bind(who->id).Step();
                forget.Reset();
                for (const Prize& each : who->prizes) {
                    prize.Bind(each.id).Bind(who->id).Bind(each.rank).Bind(each.item.kind).Bind(each.item.amount);
                    prize.Bind(each.item.name.simplified).Bind(each.item.name.traditional).Bind(each.item.picture);
                    prize.Step();
                    prize.Reset();
                }
            }

            Statement avatar(m_database, "INSERT OR REPLACE INTO avatars (path, picture) VALUES (?, ?)");
            for (const auto& [path, picture] : change.avatars) {
                avatar.Bind(path).BindBlob(picture).Step();
                avatar.Reset();
            }
            Statement exchange(m_database,
                               "INSERT INTO exchanges (user_id, good_id, points, coins, at) VALUES (?, ?, ?, ?, ?)");
            for (const Exchange& each : change.exchanges) {
                exchange.Bind(each.userId).Bind(each.goodId).Bind(each.points).Bind(each.coins).Bind(each.at).Step();
                exchange.Reset();
            }
            Statement purchase(m_database,
                               "INSERT INTO purchases (user_id, product_id, coins, at) VALUES (?, ?, ?, ?)");
            for (const Purchase& each : change.purchases) {
                purchase.Bind(each.userId).Bind(each.productId).Bind(each.coins).Bind(each.at).Step();
                purchase.Reset();
            }
            Statement serial(m_database, "INSERT OR REPLACE INTO counters (name, value) VALUES (?, ?)");
            serial.Bind(kSerial).Bind(change.lastSerial).Step();
        });
    } catch (const StoreError& error) {
        throw StoreError(m_name + " was not written: " + error.what());
    }
}

void Store::Clear() {
    InTransaction(m_database, [&] {
        Execute(m_database,
                "DELETE FROM prizes; DELETE FROM avatars; DELETE FROM exchanges; DELETE FROM purchases; "
                "DELETE FROM counters; DELETE FROM accounts");
    });
}

std::vector<Exchange> Store::Exchanges(int userId) const {
    std::vector<Exchange> found;
    Statement select(m_database, "SELECT good_id, points, coins, at FROM exchanges WHERE user_id = ? ORDER BY id");
    select.Bind(userId);
    while (select.Step()) found.push_back({userId, select.Int(0), select.Int(1), select.Int(2), select.Int64(3)});
    return found;
}

std::vector<Purchase> Store::Purchases(int userId) const {
    std::vector<Purchase> found;
    Statement select(m_database, "SELECT product_id, coins, at FROM purchases WHERE user_id = ? ORDER BY id");
    select.Bind(userId);
    while (select.Step()) found.push_back({userId, select.Text(0), select.Int(1), select.Int64(2)});
    return found;
}

}  // namespace standin
