#include "device/desktop/SqlitePreferences.h"

#include <algorithm>
#include <utility>

#include <sqlite3.h>

#include "base/Disk.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace Quillmoor {
namespace {

/// How long to wait for another copy of the game that has the same file open.
constexpr int busyMilliseconds = 250;

// In WAL mode a commit survives a kill without waiting for the disk. A power cut can lose the last few, but no more.
// `value` has no declared type, so each row keeps the type that it was given.
constexpr const char* setUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

/// A plain error from these fixed statements means that the file holds some other table.
bool MeansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::string_view file) : path(Disk::NormalPath(file)) {
    int code = Open(Access::Shared);
    if (MeansDamage(code)) {
        Abandon();
        if (MoveAside()) code = Open(Access::Shared);
    }
    // Sharing takes a side file, which a full or read-only disk refuses. The player must not look new because of that.
    for (const Access access : {Access::Exclusive, Access::ReadOnly}) {
        if (code == SQLITE_OK) break;
        Abandon();
        code = Open(access);
    }
    if (code != SQLITE_OK) {
        Abandon();
        Log::Error("Cannot open {}: {}. Preferences will not be kept.", path, sqlite3_errstr(code));
    }
}

bool SqlitePreferences::DeleteKey(std::string_view key) {
    values.erase(std::string(key));
    return Keep(key);
}

bool SqlitePreferences::EndBatch() {
    if (batchDepth == 0) {
        Log::Error("A batch of preferences ended that had not begun.");
        return false;
    }
    if (--batchDepth > 0 || batched.empty()) return true;

    const std::set<std::string, std::less<>> keys = std::exchange(batched, {});
    const bool stored = Run("BEGIN IMMEDIATE") &&
                        std::ranges::all_of(keys, [&](const auto& key) { return Store(key); }) && Run("COMMIT");
    if (!stored) {
        Log::Error("Cannot store {} preferences together, among them {}: {}", keys.size(), *keys.begin(), Problem());
        // Some failures end the transaction by themselves; one that is still open would swallow every later change.
        if (database && !sqlite3_get_autocommit(database.get())) Run("ROLLBACK");
    }
    return stored;
}

bool SqlitePreferences::Set(std::string_view key, Value value) {
    values[std::string(key)] = std::move(value);
    return Keep(key);
}

/// Stores the key as it now stands, or marks it for the end of the open batch.
bool SqlitePreferences::Keep(std::string_view key) {
    if (batchDepth > 0) {
        batched.emplace(key);
        return true;
    }
    const bool stored = Store(key);
    if (!stored) Log::Error("Cannot store the preference {}: {}", key, Problem());
    return stored;
}

/// Writes the key's value, or that it has none.
bool SqlitePreferences::Store(std::string_view key) {
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : &found->second;
    const char* sql = value ? "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)"
                            : "DELETE FROM preferences WHERE key = ?";
    const Statement statement = database ? Prepare(sql) : nullptr;
    const auto bindValue = [&](const auto& content) { return Bind(statement.get(), 2, content); };
    return statement && Bind(statement.get(), 1, key) == SQLITE_OK &&
           (!value || std::visit(bindValue, *value) == SQLITE_OK) && sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool SqlitePreferences::Run(const char* sql) {
    return database && sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

const char* SqlitePreferences::Problem() const {
    return database ? sqlite3_errmsg(database.get()) : "no database";
}

SqlitePreferences::Statement SqlitePreferences::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

int SqlitePreferences::Open(Access access) {
    const bool writable = access != Access::ReadOnly;
    const std::string uri = "file:" + PercentEncode(path) + (writable ? "?mode=rwc" : "?mode=ro&immutable=1");
    sqlite3* opened = nullptr;
    int code =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(opened);
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(opened, busyMilliseconds);
    const auto run = [&](const char* sql) { return sqlite3_exec(opened, sql, nullptr, nullptr, nullptr); };
    if (code == SQLITE_OK && access == Access::Exclusive) code = run("PRAGMA locking_mode = EXCLUSIVE");
    if (code == SQLITE_OK) code = CheckIntegrity();
    if (code == SQLITE_OK && writable) code = run(setUp);
    return code == SQLITE_OK ? Load() : code;
}

int SqlitePreferences::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database.get());
    return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SqlitePreferences::Load() {
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(database.get());

    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(rows.get(), 0);
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: values[key] = sqlite3_column_int(rows.get(), 1); break;
            case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
            case SQLITE_TEXT: values[key] = ColumnText(rows.get(), 1); break;
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

/// Closes the file without folding its journal into it, so that both stay as they were found.
void SqlitePreferences::Abandon() {
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
    values.clear();
}

bool SqlitePreferences::MoveAside() {
    std::string aside = path + ".damaged";
    for (int number = 2; Disk::IsFile(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);

    Log::Warning("{} is damaged; moving it to {}.", path, aside);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (Disk::IsFile(path + suffix) && !Disk::Move(path + suffix, aside + suffix)) return false;
    }
    return true;
}

void SqlitePreferences::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SqlitePreferences::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace Quillmoor
