#include "standin/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <variant>

#include "standin/Password.h"

namespace standin {
namespace {

/// Written into the file's header. A stand-in refuses a file of a later version rather than guess at it, and brings
/// one of an earlier version up to its own, one step for each version: `kSteps[n - 1]` takes version n to n + 1.
constexpr int kSchemaVersion = 3;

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
/// Present once no page of the file, nor of its log, can hold a password as typed: in every new file, and in one of
/// old once it has been written afresh. It is not tied to the version, which the migration raises before the file is
/// written afresh, and which a disk that fills in between would leave raised.
constexpr const char* kCleanMark = "clean_of_typed_passwords";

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
    /// The bytes, which may be a picture of megabytes, are not copied: they must last until the statement is reset.
    Statement& BindBlob(std::string_view bytes) {
        return Check(sqlite3_bind_blob64(m_statement, ++m_bound, bytes.data(), bytes.size(), SQLITE_STATIC));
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

using Progress = Store::Progress;

/// Version 1 knew no device names. Some of its files have the column already, from before the version said so.
void AddDeviceNames(sqlite3* database, const Progress&) {
    if (!HasColumn(database, "accounts", "device_name")) {
        Execute(database, "ALTER TABLE accounts ADD COLUMN device_name TEXT NOT NULL DEFAULT ''");
    }
}

/// Hashes every password on every core, which turns an hour of one core into minutes, saying how far it has got at
/// each tenth. Each hash is written over the text that it was made from.
void HashAll(std::vector<std::string>& passwords, const Progress& progress) {
    const std::size_t total = passwords.size();
    const unsigned threads =
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(total, 1));
    const auto say = [&](const std::string& line) {
        if (progress) progress(line);
    };
    say("hashing the passwords of " + std::to_string(total) + " accounts, kept as typed by an earlier stand-in, on " +
        std::to_string(threads) + " threads");
    std::mutex mutex;
    std::condition_variable advanced;
    std::size_t next = 0;
    std::size_t done = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        for (;;) {
            std::size_t index = 0;
            {
                const std::scoped_lock lock(mutex);
                if (next == total || failure) return;
                index = next++;
            }
            std::string hash;
            try {
                hash = HashPassword(passwords[index]);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                failure = std::current_exception();
                advanced.notify_one();
                return;
            }
            const std::scoped_lock lock(mutex);
            passwords[index] = std::move(hash);
            ++done;
            advanced.notify_one();
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back(work);
        constexpr std::size_t kTenths = 10;
        for (std::size_t tenth = 1; tenth < kTenths; ++tenth) {
            std::unique_lock lock(mutex);
            advanced.wait(lock, [&] { return failure || done * kTenths >= tenth * total; });
            if (failure) break;
            if (total >= kTenths) say(std::to_string(done) + " of " + std::to_string(total) + " hashed");
        }
    }
    if (failure) std::rethrow_exception(failure);
    say("all " + std::to_string(total) + " hashed");
}

/// Version 2 kept passwords as typed; from 3 on only their hashes are kept, and `Open` writes such a file afresh.
void HashPasswords(sqlite3* database, const Progress& progress) {
    Statement unmark(database, "DELETE FROM counters WHERE name = ?");
    unmark.Bind(kCleanMark).Step();
    Execute(database, "ALTER TABLE accounts RENAME COLUMN password TO password_hash");
    std::vector<std::int64_t> ids;
    std::vector<std::string> passwords;
    Statement select(database, "SELECT id, password_hash FROM accounts WHERE password_hash != ''");
    while (select.Step()) {
        ids.push_back(select.Int64(0));
        passwords.push_back(select.Text(1));
    }
    if (!ids.empty()) HashAll(passwords, progress);
    Statement hashed(database, "UPDATE accounts SET password_hash = ? WHERE id = ?");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        hashed.Bind(passwords[i]).Bind(ids[i]).Step();
        hashed.Reset();
    }
}

using Step = void (*)(sqlite3* database, const Progress& progress);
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

/// What a column of the stand-in's may hold: an `INTEGER` one a whole number within the range of what reads it, and
/// NULL only where it may be missing; a `TEXT` one text; a `BLOB` one bytes.
struct Range {
    std::int64_t least;
    std::int64_t most;
};
constexpr Range kIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kBoolRange{0, 1};
constexpr Range kInt64Range{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};

Range RangeOf(std::string_view table, std::string_view column) {
    if ((table == "exchanges" || table == "purchases") && (column == "at" || column == "id")) return kInt64Range;
    if (table == "accounts") {
        for (const Column& each : kAccountColumns) {
            if (each.name == column && std::holds_alternative<bool Account::*>(each.field)) return kBoolRange;
        }
    }
    return kIntRange;
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

/// The first value of the stand-in's tables that its column cannot hold, as "table row N column C holds V"; empty
/// when there is none. Read as they are, such values would turn into others without a word, and be written back so.
std::string FirstBadValue(sqlite3* database) {
    for (const std::string_view table : kTables) {
        struct Described {
            std::string name;
            std::string type;
            bool nullable;
        };
        std::vector<Described> columns;
        Statement info(database, "SELECT name, upper(type), \"notnull\" FROM pragma_table_info(?)");
        info.Bind(table);
        while (info.Step()) columns.push_back({info.Text(0), info.Text(1), info.Int(2) == 0});
        for (const Described& column : columns) {
            const std::string name = Quoted(column.name);
            std::string wrong;
            if (column.type == "INTEGER") {
                const Range range = RangeOf(table, column.name);
                wrong = "NOT (typeof(" + name + ") = 'integer' AND " + name + " BETWEEN " +
                        std::to_string(range.least) + " AND " + std::to_string(range.most) + ")";
            } else if (column.type == "TEXT") {
                wrong = "typeof(" + name + ") != 'text'";
            } else if (column.type == "BLOB") {
                wrong = "typeof(" + name + ") != 'blob'";
            } else {
                continue;
            }
            if (column.nullable) wrong = name + " IS NOT NULL AND " + wrong;
            Statement find(database, "SELECT rowid, substr(quote(" + name + "), 1, 40) FROM " + Quoted(table) +
                                         " WHERE " + wrong + " LIMIT 1");
            if (find.Step()) {
                return std::string(table) + " row " + std::to_string(find.Int64(0)) + " column " + column.name +
                       " holds " + find.Text(1);
            }
        }
    }
    return {};
}

/// Why the stand-in cannot use the database, in words that follow its name; empty when it can. Reads only, and
/// gives the version of a database that it can use. `file` is where it lies, for its size.
std::string FaultOf(sqlite3* database, const std::filesystem::path& file, int& version) {
    std::vector<std::string> tables;
    bool empty = true;
    std::string fault;
    try {
        Statement check(database, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") fault = " is damaged";
        // SQLite reads the missing end of a file that was cut short as zeros, which may pass for free space.
        Statement pages(database, "SELECT page_size, page_count FROM pragma_page_size, pragma_page_count");
        pages.Step();
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        const bool logBeside = std::filesystem::exists(file.string() + "-wal", error);
        const auto pageSize = static_cast<std::uintmax_t>(pages.Int64(0));
        if (size > 0 && (size % pageSize != 0 || (!logBeside && size < pageSize * pages.Int64(1)))) {
            fault = " is damaged (cut short)";
        }
        Statement header(database, "PRAGMA user_version");
        header.Step();
        version = header.Int(0);
        tables = TablesIn(database);
        empty = !HoldsAnything(database);
    } catch (const StoreError& error) {
        fault = std::string(" cannot be read (") + error.what() + ")";
    }
    if (!fault.empty()) return fault;
    if (version > kSchemaVersion) return " was written by a newer stand-in";
    if (version == 0 && !empty) return " belongs to another program (it holds " + Listed(tables) + ")";
    if (version > 0) {
        std::vector<std::string> foreign;
        std::vector<std::string> missing;
        for (const std::string& table : tables) {
            if (std::ranges::find(kTables, table) == kTables.end()) foreign.push_back(table);
        }
        for (const std::string_view table : kTables) {
            if (std::ranges::find(tables, table) == tables.end()) missing.emplace_back(table);
        }
        if (!foreign.empty()) return " holds tables that are not the stand-in's (" + Listed(foreign) + ")";
        if (!missing.empty()) return " lacks the stand-in's tables (" + Listed(missing) + ")";
        try {
            if (const std::string bad = FirstBadValue(database); !bad.empty()) fault = " cannot be used: its " + bad;
        } catch (const StoreError& error) {
            fault = std::string(" cannot be read (") + error.what() + ")";
        }
    }
    return fault;
}

/// What SQLite keeps beside a database: the log and the journal of changes, which an opening takes up into it, and
/// the log's index.
constexpr std::array<std::string_view, 2> kTakenUp = {"-wal", "-journal"};
constexpr std::array<std::string_view, 3> kBeside = {"-wal", "-shm", "-journal"};

/// Those of the files that lie beside the database.
template <std::size_t kCount>
std::vector<std::filesystem::path> FilesBeside(const std::filesystem::path& file,
                                               const std::array<std::string_view, kCount>& suffixes) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const std::string_view suffix : suffixes) {
        if (std::filesystem::path each = file.string() + std::string(suffix); std::filesystem::exists(each, error)) {
            found.push_back(std::move(each));
        }
    }
    return found;
}

/// Whether another process holds a lock on the file, as a stand-in that has it open does.
bool LockedElsewhere(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = ::fcntl(descriptor, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(descriptor);
    return locked;
}

/// The database's address for SQLite, which reads it as it lies: never a journal or a log beside it.
std::string Immutable(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr std::string_view kHex = "0123456789abcdef";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

/// Why the database, with what lies beside it, cannot be used, as `FaultOf` says; empty when it can. Touches none of
/// its files. Opened to write, SQLite would take a log or a journal up into the file, and merge the log and delete
/// it on closing; opened to read, it would write the log's index. So a database alone is read as it lies, and one
/// with a log or journal beside it is checked in a private copy, where SQLite takes them up as it would at home.
std::string FaultUntouched(const std::filesystem::path& file) {
    const std::vector<std::filesystem::path> takenUp = FilesBeside(file, kTakenUp);
    sqlite3* database = nullptr;
    std::string fault;
    int version = 0;
    if (takenUp.empty()) {
        const int status =
            sqlite3_open_v2(Immutable(file).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        fault = status == SQLITE_OK ? FaultOf(database, file, version)
                                    : std::string(" cannot be opened: ") + sqlite3_errmsg(database);
        sqlite3_close(database);
        return fault;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "landlord-standin-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        return std::string(" cannot be checked: there is no folder for a copy (") + std::strerror(errno) + ")";
    }
    const std::filesystem::path copy = std::filesystem::path(folder) / file.filename();
    try {
        std::filesystem::copy_file(file, copy);
        for (const std::filesystem::path& each : takenUp) {
            std::filesystem::copy_file(each, copy.string() + each.string().substr(file.string().size()));
        }
        const int status = sqlite3_open_v2(copy.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
        fault = status == SQLITE_OK ? FaultOf(database, copy, version)
                                    : std::string(" cannot be opened: ") + sqlite3_errmsg(database);
        sqlite3_close(database);
    } catch (const std::filesystem::filesystem_error& error) {
        fault = std::string(" cannot be checked in a copy (") + error.code().message() + ")";
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return fault;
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
    if (m_database) sqlite3_close_v2(m_database);
}

std::shared_ptr<Store> Store::InMemory() {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(":memory:", &database);
    std::shared_ptr<Store> store(new Store(database, "the database in memory"));
    if (status != SQLITE_OK) throw StoreError(sqlite3_errmsg(database));
    store->Prepare({});
    return store;
}

std::shared_ptr<Store> Store::Open(const std::filesystem::path& file, const Progress& progress) {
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
    // Everything is checked before SQLite may write any of the files, so that one refused is left as it lies.
    if (std::error_code error; std::filesystem::file_size(file, error) > 0 && !error) {
        if (LockedElsewhere(file)) throw StoreError(file.string() + " is in use by another stand-in");
        if (const std::string fault = FaultUntouched(file); !fault.empty()) {
            std::string kept;
            for (const std::filesystem::path& each : FilesBeside(file, kBeside)) {
                kept += (kept.empty() ? "" : " and ") + each.filename().string();
            }
            throw StoreError(file.string() + fault + "; it is left as it is" +
                             (kept.empty()
                                  ? ". Move it away to start afresh"
                                  : ", and so is the log beside it (" + kept + "). Move them away to start afresh"));
        }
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
    store->Prepare(progress);
    // Once the file is checked, each commit goes through a write-ahead log that a killed process leaves whole.
    Execute(database, "PRAGMA journal_mode = WAL");
    store->CleanOfTypedPasswords();
    Execute(database, "PRAGMA synchronous = FULL");
    // Room for the pages of some ten thousand accounts, so that a commit seldom reads the file again.
    Execute(database, "PRAGMA cache_size = -16384");
    return store;
}

void Store::Close() {
    if (!m_database) return;
    std::string failure;
    // In one file: the log's pages go into it, and the log, emptied, is deleted as the last connection closes.
    if (char* error = nullptr;
        sqlite3_exec(m_database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, &error) != SQLITE_OK) {
        failure = error ? error : "the log cannot be written into it";
        sqlite3_free(error);
    }
    if (sqlite3_close(m_database) == SQLITE_OK) {
        m_database = nullptr;
    } else {
        if (failure.empty()) failure = sqlite3_errmsg(m_database);
        sqlite3_close_v2(std::exchange(m_database, nullptr));
    }
    if (!failure.empty()) {
        throw StoreError(m_name + " cannot be closed whole (" + failure +
                         "); its log stays beside it for the next start");
    }
}

void Store::CleanOfTypedPasswords() {
    try {
        Statement mark(m_database, "SELECT 1 FROM counters WHERE name = ?");
        mark.Bind(kCleanMark);
        if (mark.Step()) return;
        // The rows of old that held passwords as typed may linger in the free space of the pages, or of the log: the
        // file is written afresh, and the log emptied, before the mark says so.
        Execute(m_database, "VACUUM");
        Execute(m_database, "PRAGMA wal_checkpoint(TRUNCATE)");
        Statement marked(m_database, "INSERT INTO counters (name, value) VALUES (?, 1)");
        marked.Bind(kCleanMark).Step();
        Execute(m_database, "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const StoreError& error) {
        throw StoreError(m_name +
                         " may still hold passwords as typed by an earlier stand-in, and cannot be written "
                         "afresh (" +
                         error.what() + "); the next start tries again");
    }
}

/// Gives a new database the tables, or brings those of an earlier version up to this one's. A file has been checked
/// by then, as it lay, and a database in memory is new.
void Store::Prepare(const Progress& progress) {
    if (sqlite3_exec(m_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY) {
        throw StoreError(m_name + " is in use by another stand-in");
    }
    const auto refuse = [&](const std::string& why) {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError(m_name + why + "; it is left as it is. Move it away to start afresh");
    };
    int version = 0;
    try {
        Statement header(m_database, "PRAGMA user_version");
        header.Step();
        version = header.Int(0);
    } catch (const StoreError& error) {
        refuse(std::string(" cannot be read (") + error.what() + ")");
    }

    try {
        if (version == 0) {
            Execute(m_database, AccountTable() + ";" + std::string(kOtherTables));
            Statement mark(m_database, "INSERT INTO counters (name, value) VALUES (?, 1)");
            mark.Bind(kCleanMark).Step();
        } else {
            for (int step = version; step < kSchemaVersion; ++step) kSteps.at(step - 1)(m_database, progress);
        }
        if (version != kSchemaVersion) {
            Execute(m_database, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
        }
        Execute(m_database, "COMMIT");
    } catch (const StoreError& error) {
        refuse(std::string(" cannot be made ready (") + error.what() + ")");
    }
}

Store::Contents Store::Load() const {
    const std::lock_guard using_(m_using);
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

    Statement serial(m_database, "SELECT value FROM counters WHERE name = ?");
    serial.Bind(kSerial);
    if (serial.Step()) contents.lastSerial = serial.Int(0);
    return contents;
}

void Store::Commit(const Change& change) {
    const std::lock_guard using_(m_using);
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

            Statement gone(m_database, "DELETE FROM avatars WHERE path = ?");
            for (const std::string& path : change.forgottenAvatars) {
                gone.Bind(path).Step();
                gone.Reset();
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

void Store::PutAvatar(const Upload& upload, std::string_view picture) {
    const std::lock_guard using_(m_using);
    const std::string prefix = "/avatars/avatar_" + std::to_string(upload.userId) + "_";
    try {
        InTransaction(m_database, [&] {
            Statement(m_database, "DELETE FROM avatars WHERE substr(path, 1, ?) = ? AND path != ? AND path != ?")
                .Bind(std::int64_t{static_cast<std::int64_t>(prefix.size())})
                .Bind(prefix)
                .Bind(upload.path)
                .Bind(upload.shown)
                .Step();
            Statement(m_database, "INSERT OR REPLACE INTO avatars (path, picture) VALUES (?, ?)")
                .Bind(upload.path)
                .BindBlob(picture)
                .Step();
            Statement(m_database,
                      "INSERT INTO counters (name, value) VALUES (?, ?) "
                      "ON CONFLICT (name) DO UPDATE SET value = max(value, excluded.value)")
                .Bind(kSerial)
                .Bind(upload.serial)
                .Step();
        });
    } catch (const StoreError& error) {
        throw StoreError(m_name + " was not written: " + error.what());
    }
}

void Store::Clear() {
    const std::lock_guard using_(m_using);
    InTransaction(m_database, [&] {
        Execute(m_database,
                "DELETE FROM prizes; DELETE FROM avatars; DELETE FROM exchanges; DELETE FROM purchases; "
                "DELETE FROM counters WHERE name != '" +
                    std::string(kCleanMark) + "'; DELETE FROM accounts");
    });
}

std::vector<Exchange> Store::Exchanges(int userId) const {
    const std::lock_guard using_(m_using);
    std::vector<Exchange> found;
    Statement select(m_database, "SELECT good_id, points, coins, at FROM exchanges WHERE user_id = ? ORDER BY id");
    select.Bind(userId);
    while (select.Step()) found.push_back({userId, select.Int(0), select.Int(1), select.Int(2), select.Int64(3)});
    return found;
}

std::vector<Purchase> Store::Purchases(int userId) const {
    const std::lock_guard using_(m_using);
    std::vector<Purchase> found;
    Statement select(m_database, "SELECT product_id, coins, at FROM purchases WHERE user_id = ? ORDER BY id");
    select.Bind(userId);
    while (select.Step()) found.push_back({userId, select.Text(0), select.Int(1), select.Int64(2)});
    return found;
}

std::optional<std::string> Store::Avatar(std::string_view path) const {
    const std::lock_guard using_(m_using);
    Statement select(m_database, "SELECT picture FROM avatars WHERE path = ?");
    select.Bind(path);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

bool Store::HasAvatar(std::string_view path) const {
    const std::lock_guard using_(m_using);
    Statement select(m_database, "SELECT 1 FROM avatars WHERE path = ?");
    select.Bind(path);
    return select.Step();
}

std::string Store::AvatarPath(int userId, int serial) {
    return "/avatars/avatar_" + std::to_string(userId) + "_" + std::to_string(serial) + ".jpg";
}

std::vector<std::string> Store::AvatarsOf(int userId) const {
    const std::lock_guard using_(m_using);
    const std::string prefix = "/avatars/avatar_" + std::to_string(userId) + "_";
    std::vector<std::string> paths;
    Statement select(m_database, "SELECT path FROM avatars WHERE substr(path, 1, ?) = ?");
    select.Bind(std::int64_t{static_cast<std::int64_t>(prefix.size())}).Bind(prefix);
    while (select.Step()) paths.push_back(select.Text(0));
    return paths;
}

}  // namespace standin
