#include "engine/Prefs.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";

// The `kind` column of a row holds the index of its alternative here.
using Value = PrefsValue;
constexpr int kIntKind = 0, kFloatKind = 1, kTextKind = 2;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// A key's value, and whether the key is listed among the changes.
struct Stored {
    Value value;
    bool listed = false;
};

/// What one Open holds: the values, the changes not saved yet and the file.
struct Store {
    std::map<std::string, Stored, std::less<>> values;
    // Set or deleted since the last save, in that order; a key deleted and set again may be
    // listed twice, and is written as it stands each time. Kept for its storage.
    std::vector<std::string> changedKeys;
    bool deletedAll = false;            // DeleteAll since the last save
    Database db;
    Statement select, upsert, remove, version;  // prepared once per open
    // The file's change count (PRAGMA data_version) when its values were last read: it moves
    // only when another connection commits, so a transaction re-reads only after one did.
    sqlite3_int64 readVersion = -1;
    fs::path file;
    bool readOnly = false;  // the file could be read but not written: saves keep changes in memory
    std::string unsaved;    // why the changes are not in the file yet; empty when nothing waits
    int failedSaves = 0;    // failed attempts since the last save that reached the file
    // Transaction calls running: an inner one joins the outer.
    int transactionDepth = 0;
};

Store& store() { return Context::Of<Store>(); }

struct Saves {
    int count = 0;
};
int& saveCount() { return Context::Of<Saves>().count; }

/// A failed SQLite call: its primary result code and SQLite's message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), code_(code & 0xff) {}
    int code() const { return code_; }

private:
    int code_;
};

void Check(sqlite3* db, int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    throw SqliteError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr));
    return Statement(raw);
}

/// Runs one step; true while the statement yields a row.
bool Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    Check(sqlite3_db_handle(statement), rc);
    return rc == SQLITE_ROW;
}

/// Runs fixed SQL (never outside input) to completion.
void Exec(sqlite3* db, std::string_view sql) {
    const Statement statement = Prepare(db, sql);
    while (Step(statement.get())) {
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text must be fetched before its size; keys and values may hold any bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text != nullptr ? std::string(text, size) : std::string();
}

/// Binds text that outlives the statement's next step.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    Check(sqlite3_db_handle(statement),
          sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    sqlite3* db = sqlite3_db_handle(statement);
    if (const int* number = std::get_if<int>(&value)) Check(db, sqlite3_bind_int(statement, index, *number));
    else if (const float* real = std::get_if<float>(&value)) Check(db, sqlite3_bind_double(statement, index, *real));
    else BindText(statement, index, std::get<std::string>(value));
}

/// An int row's value. A number beyond the int range (a hand edit, another program) is
/// clamped to the range's end and, when `report`, reported with its key: cutting it to its
/// low bits would read 2^40 as 0.
int ReadInt(sqlite3_stmt* row, const Store& s, const std::string& key, bool report) {
    const int type = sqlite3_column_type(row, 2);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return sqlite3_column_int(row, 2);
    const sqlite3_int64 wide = sqlite3_column_int64(row, 2);  // SQLite saturates a huge real
    const int clamped = static_cast<int>(
        std::clamp<sqlite3_int64>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (clamped != wide && report)
        Log::Warning(s.file.string() + ": the key '" + key + "' holds " + ColumnText(row, 2) +
                     ", beyond the range of an int; read as " + std::to_string(clamped));
    return clamped;
}

/// The value of a row read by ReadValues, or none for a kind this build does not know.
std::optional<Value> ReadValue(sqlite3_stmt* row, const Store& s, const std::string& key, bool report) {
    switch (sqlite3_column_int(row, 1)) {
        case kIntKind: return Value(std::in_place_index<kIntKind>, ReadInt(row, s, key, report));
        case kFloatKind:
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(row, 2) == SQLITE_NULL)
                return Value(std::in_place_index<kFloatKind>, std::numeric_limits<float>::quiet_NaN());
            return Value(std::in_place_index<kFloatKind>, static_cast<float>(sqlite3_column_double(row, 2)));
        case kTextKind: return Value(std::in_place_index<kTextKind>, ColumnText(row, 2));
        default:
            if (report) Log::Warning(s.file.string() + ": ignoring the key '" + key + "' of an unknown kind");
            return std::nullopt;
    }
}

/// Hands every value in the file to `take(key, value)`, each key once; what cannot be read as
/// it stands is logged when `report`.
template <typename Take>
void ReadValues(const Store& s, bool report, Take take) {
    sqlite3_stmt* select = s.select.get();
    // Reset however the walk ends: an unfinished statement would hold its read open.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> done(select, &sqlite3_reset);
    while (Step(select)) {
        std::string key = ColumnText(select, 0);
        if (auto value = ReadValue(select, s, key, report)) take(std::move(key), std::move(*value));
    }
}

sqlite3_int64 DataVersion(Store& s) {
    sqlite3_stmt* statement = s.version.get();
    const sqlite3_int64 version = Step(statement) ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_reset(statement);  // an unfinished statement would hold its read open
    return version;
}

void LoadValues(Store& s) {
    s.readVersion = DataVersion(s);
    ReadValues(s, true, [&](std::string&& key, Value&& value) {
        s.values.insert_or_assign(std::move(key), Stored{std::move(value)});
    });
}

/// Takes in what other processes saved: each key without an unsaved change here gets the
/// file's value, or goes when the file has none.
void Refresh(Store& s) {
    if (s.deletedAll) return;  // this commit clears the file's keys anyway
    const sqlite3_int64 version = DataVersion(s);
    if (version == s.readVersion) return;  // nobody else committed since the last read
    s.readVersion = version;
    const std::set<std::string_view> pending(s.changedKeys.begin(), s.changedKeys.end());
    std::map<std::string, Value, std::less<>> file;
    ReadValues(s, false, [&](std::string&& key, Value&& value) { file.insert_or_assign(std::move(key), std::move(value)); });
    std::erase_if(s.values,
                  [&](const auto& entry) { return !pending.contains(entry.first) && !file.contains(entry.first); });
    for (auto& [key, value] : file)
        if (!pending.contains(key)) s.values.insert_or_assign(key, Stored{std::move(value)});
}

/// SQLite's busy handler: polls every millisecond for up to `*limitMs` tries. SQLite's own
/// timeout backs off to sleeps of 100 ms, which lose the lock again and again to a process
/// that writes in a loop.
int WaitForLock(void* limitMs, int tries) {
    if (tries >= *static_cast<const int*>(limitMs)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

void SetLockWait(sqlite3* db, const int& limitMs) { sqlite3_busy_handler(db, WaitForLock, const_cast<int*>(&limitMs)); }

/// Throws when SQLite's quick check finds damage the first reads might miss: the read of the
/// table reports only the pages it walks, never the key index, the free list or a page claimed
/// twice, each of which a later save would write through.
void CheckIntegrity(sqlite3* db) {
    const Statement check = Prepare(db, "PRAGMA quick_check(1)");
    if (!Step(check.get())) return;
    std::string report = ColumnText(check.get(), 0);
    if (report == "ok") return;
    std::replace(report.begin(), report.end(), '\n', ' ');
    throw SqliteError("integrity check failed: " + report, SQLITE_CORRUPT);
}

/// Throws when the file holds a table "prefs" of some other program.
void CheckSchema(sqlite3* db) {
    const Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('prefs')");
    std::string names;
    while (Step(columns.get())) names += ColumnText(columns.get(), 0) + " ";
    if (!names.empty() && names != "key kind value ")
        throw SqliteError("the table prefs is not a preferences table", SQLITE_NOTADB);
}

/// Throws when `file` or a journal of it is there as something else than a regular file: SQLite
/// would wait for ever on a FIFO, and a folder or device is no store.
void CheckRegularFiles(const fs::path& file) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::error_code error;
        const fs::file_status status = fs::status(fs::path(file) += suffix, error);
        if (fs::exists(status) && !fs::is_regular_file(status))
            throw SqliteError((fs::path(file) += suffix).filename().string() + " is not a regular file", SQLITE_CANTOPEN);
    }
}

Database OpenDatabase(const fs::path& file, bool readOnly) {
    CheckRegularFiles(file);
    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
    Database db(raw);  // SQLite hands back a handle to close even when opening fails
    Check(db.get(), rc);
    // Another process holding the lock for a moment (a backup, a second copy of the game) is
    // waited for rather than failed on.
    SetLockWait(db.get(), Prefs::kBusyTimeoutMs);
    CheckIntegrity(db.get());
    CheckSchema(db.get());
    if (readOnly) return db;
    // SQLite quietly opens a file it may not write read-only; saves would fail one by one.
    if (sqlite3_db_readonly(db.get(), "main") == 1) throw SqliteError("the file is read-only", SQLITE_READONLY);
    Exec(db.get(), "PRAGMA synchronous = FULL");
    Exec(db.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    return db;
}

/// Opens and loads `file` into a fresh store; on failure answers SQLite's result code and
/// sets `reason`.
int TryLoad(const fs::path& file, bool readOnly, std::string& reason) {
    Store loaded;
    loaded.file = file;
    loaded.readOnly = readOnly;
    try {
        loaded.db = OpenDatabase(file, readOnly);
        loaded.version = Prepare(loaded.db.get(), "PRAGMA data_version");
        loaded.select = Prepare(loaded.db.get(), "SELECT key, kind, value FROM prefs");
        LoadValues(loaded);
        // Write-ahead log with synchronous=FULL, set once the file proved readable (a file
        // moved aside keeps its bytes): COMMIT returns only once the log is synced, so a saved
        // value survives a crash or power loss, and the frames of a save cut short are never
        // committed, so the next open reads the previous state. One sync per save, where a
        // rollback journal needs several and a journal delete.
        if (!readOnly) Exec(loaded.db.get(), "PRAGMA journal_mode = WAL");
        loaded.upsert = Prepare(loaded.db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        loaded.remove = Prepare(loaded.db.get(), "DELETE FROM prefs WHERE key = ?1");
    } catch (const SqliteError& e) {
        reason = e.what();
        return e.code();
    }
    store() = std::move(loaded);
    return SQLITE_OK;
}

/// Damage, as opposed to a file the process may not use now (access, lock, full disk).
bool IsCorrupt(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

/// "<file>.<UTC time>.corrupt", with a count added when that name is taken.
fs::path CorruptName(const fs::path& file, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string name = file.filename().string() + "." + stamp;
    if (attempt > 0) name += "-" + std::to_string(attempt);
    return file.parent_path() / (name + ".corrupt");
}

/// Renames `file`, with any journal it left, to a time-stamped ".corrupt" name that no earlier
/// copy holds: a player's data is never deleted by the game.
bool MoveAside(const fs::path& file) {
    std::error_code error;
    fs::path target;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        target = CorruptName(file, attempt);
        // A hard link fails rather than replace an existing name; the rename does not.
        fs::create_hard_link(file, target, error);
        if (error != std::errc::file_exists) break;
    }
    if (!error) fs::remove(file, error);
    if (error) {
        Log::Error(file.string() + ": cannot move the damaged file aside: " + error.message());
        return false;
    }
    // A journal left behind would be played back into the new file; it belongs to the old
    // one. Most of these do not exist, so failures are expected and ignored.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::rename(fs::path(file) += suffix, fs::path(target) += suffix, ignored);
    }
    Log::Error(file.string() + ": moved aside to " + target.string() + "; starting with empty preferences");
    return true;
}

/// A file the process may not write now: run on what can be read, and keep the file as it is.
void OpenReadOnly(const fs::path& file, const std::string& reason) {
    std::string readReason;
    if (TryLoad(file, true, readReason) == SQLITE_OK) {
        store().unsaved = "the preferences are read-only: " + reason;
        Log::Error(file.string() + ": cannot write the preferences (" + reason +
                   "); running read-only: changes will not be saved");
        return;
    }
    store().unsaved = "the preferences could not be opened: " + reason;
    Log::Error(file.string() + ": cannot read the preferences (" + reason +
               "); the file is left as it is and changes will not be saved");
}

// A key's mark goes as it is written: should the save fail, the key is still listed, and at
// worst it is listed once more by a later change.
void WriteChanges(Store& s) {
    sqlite3* db = s.db.get();
    if (s.deletedAll) Exec(db, "DELETE FROM prefs");
    for (const std::string& key : s.changedKeys) {
        const auto found = s.values.find(key);
        sqlite3_stmt* statement = found == s.values.end() ? s.remove.get() : s.upsert.get();
        sqlite3_reset(statement);
        BindText(statement, 1, key);
        if (found != s.values.end()) {
            const Value& value = found->second.value;
            Check(db, sqlite3_bind_int(statement, 2, static_cast<int>(value.index())));
            BindValue(statement, 3, value);
            found->second.listed = false;
        }
        Step(statement);
        sqlite3_reset(statement);  // done with: nothing of the save stays open in it
    }
}

/// Ends the transaction of a failed save, unless SQLite already rolled it back.
void RollBack(const Store& s) {
    if (sqlite3_get_autocommit(s.db.get()) != 0) return;
    try {
        Exec(s.db.get(), "ROLLBACK");
    } catch (const SqliteError& e) {
        Log::Error(s.file.string() + ": cannot roll back the failed save: " + e.what());
    }
}

/// Writes the listed changes in one write transaction, `inside` run first within it. A failure
/// rolls back, keeps the changes for the next try and is logged once per run of failures. Each
/// Save counts as a save; a transaction only when it wrote something.
void Commit(Store& s, const std::function<void()>& inside) {
    bool wrote = !inside;
    try {
        Exec(s.db.get(), "BEGIN IMMEDIATE");
        if (inside) inside();
        wrote = wrote || !s.changedKeys.empty() || s.deletedAll;
        WriteChanges(s);
        Exec(s.db.get(), "COMMIT");
    } catch (const SqliteError& e) {
        RollBack(s);
        // The first failure of a run of them is logged; the changes wait for the next frame.
        if (s.failedSaves++ == 0)
            Log::Error(s.file.string() + ": saving the preferences failed: " + e.what() + "; retrying every frame");
        s.unsaved = std::string("saving the preferences failed: ") + e.what();
        return;
    } catch (...) {
        RollBack(s);  // the change itself failed: nothing of it reaches the file
        throw;
    }
    if (s.failedSaves > 0)
        Log::Warning(s.file.string() + ": the preferences were saved after " + std::to_string(s.failedSaves) +
                     " failed attempts");
    s.failedSaves = 0;
    s.unsaved.clear();
    s.changedKeys.clear();
    s.deletedAll = false;
    if (wrote) ++saveCount();
#ifdef __EMSCRIPTEN__
    // The browser's file lives in memory until written to the page's IndexedDB store: a saved
    // value survives a closed tab only once this has run.
    // Module.zuvStoreWrites counts the writes in flight (the page's tests wait for none).
    if (wrote)
        EM_ASM({
            Module.zuvStoreWrites = (Module.zuvStoreWrites || 0) + 1;
            FS.syncfs(false, function(error) {
                Module.zuvStoreWrites--;
                if (error) console.warn('zuv-game: preferences not stored: ' + error);
            });
        });
#endif
}

void Write(const std::string& key, Value value) {
    Store& s = store();
    Stored& stored = s.values.try_emplace(key).first->second;
    stored.value = std::move(value);
    if (stored.listed) return;
    stored.listed = true;
    s.changedKeys.push_back(key);
}

template <typename T>
T Read(const std::string& key, T defaultValue) {
    const auto& values = store().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second.value);
    return value != nullptr ? *value : std::move(defaultValue);
}

}  // namespace

void Prefs::SetInt(const std::string& key, int value) { Write(key, Value(std::in_place_index<kIntKind>, value)); }
void Prefs::SetFloat(const std::string& key, float value) { Write(key, Value(std::in_place_index<kFloatKind>, value)); }
void Prefs::SetString(const std::string& key, std::string value) {
    Write(key, Value(std::in_place_index<kTextKind>, std::move(value)));
}

int Prefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, std::string defaultValue) {
    return Read(key, std::move(defaultValue));
}

std::optional<PrefsValue> Prefs::Find(const std::string& key) {
    const auto& values = store().values;
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second.value;
}

bool Prefs::HasKey(const std::string& key) { return store().values.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    Store& s = store();
    const auto found = s.values.find(key);
    if (found == s.values.end()) return;
    if (!found->second.listed) s.changedKeys.push_back(key);
    s.values.erase(found);
}

void Prefs::DeleteAll() {
    Store& s = store();
    s.values.clear();
    s.changedKeys.clear();
    s.deletedAll = true;
}

void Prefs::Save() {
    Store& s = store();
    if (s.db && !s.readOnly) Commit(s, {});  // a read-only file was reported at Open; UnsavedReason tells
}

void Prefs::Transaction(const std::function<void()>& change) {
    Store& s = store();
    bool ran = false;
    const auto run = [&] {
        ran = true;
        ++s.transactionDepth;
        const struct Leave {
            Store& s;
            ~Leave() { --s.transactionDepth; }
        } leave{s};
        change();
    };
    if (s.transactionDepth > 0 || !s.db || s.readOnly) return run();
    {
        const struct LongerWait {
            sqlite3* db;
            explicit LongerWait(sqlite3* db) : db(db) { SetLockWait(db, kTransactionWaitMs); }
            ~LongerWait() { SetLockWait(db, kBusyTimeoutMs); }
        } wait(s.db.get());
        Commit(s, [&] {
            Refresh(s);
            run();
        });
    }
    // A transaction that could not start leaves the change to memory and the retried saves.
    if (!ran) run();
}

void Prefs::RetryFailedSave() {
    if (store().failedSaves > 0) Save();
}

std::string Prefs::UnsavedReason() {
    const Store& s = store();
    return s.changedKeys.empty() && !s.deletedAll ? std::string() : s.unsaved;
}

int Prefs::SaveCount() { return saveCount(); }

void Prefs::Open(const std::filesystem::path& folder) {
    Close();
    const fs::path file = folder / kFileName;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        store().unsaved = "the preferences folder cannot be created: " + error.message();
        Log::Error(file.string() + ": cannot create the folder: " + error.message() + "; changes will not be saved");
        return;
    }
    std::string reason;
    int rc = TryLoad(file, false, reason);
    if (IsCorrupt(rc)) {
        Log::Error(file.string() + ": the preferences are damaged: " + reason);
        if (!MoveAside(file)) return OpenReadOnly(file, reason);
        rc = TryLoad(file, false, reason);
    }
    // Anything else (no access, a lock held past the busy timeout, a full disk) is no damage.
    if (rc != SQLITE_OK) OpenReadOnly(file, reason);
}

void Prefs::Close() { store() = Store{}; }

std::filesystem::path Prefs::FilePath() { return store().file; }

}  // namespace engine
