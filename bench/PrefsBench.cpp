// A save of 50 changed keys through the preferences store, beside raw SQLite doing the same
// writes in WAL mode with synchronous=FULL in the same folder. Goal: within 1.2 times raw SQLite.
// Opening a store of N keys (ints, floats and texts), beside raw SQLite reading the same file
// into a map. Goal: within 1.2 times raw SQLite at 10,000 and 100,000 keys.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/Prefs.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 50;

// One folder per process, so that two runs at once (the tests' and a measurement) do not meet.
fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / ("zuv-prefs-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

void BM_PrefsSave(benchmark::State& state) {
    engine::Prefs::Open(Folder());
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto& key : keys) engine::Prefs::SetInt(key, round);
        engine::Prefs::Save();
    }
    engine::Prefs::Close();
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMicrosecond);

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The peer: the same table and writes, statement prepared once.
void BM_RawSqliteWalFull(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open((Folder() / "raw.sqlite").c_str(), &db);
    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "PRAGMA synchronous = FULL");
    Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &upsert, nullptr);
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        Exec(db, "BEGIN IMMEDIATE");
        for (const auto& key : keys) {
            sqlite3_reset(upsert);
            sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, 0);
            sqlite3_bind_int(upsert, 3, round);
            sqlite3_step(upsert);
        }
        Exec(db, "COMMIT");
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWalFull)->Unit(benchmark::kMicrosecond);

// A store file of `keys` keys, a third each of ints, floats and texts, written as the store
// writes them (its file name, table and kinds).
fs::path StoreOf(int keys) {
    const fs::path folder = Folder();
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.sqlite").c_str(), &db);
    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (int i = 0; i < keys; ++i) {
        // Keys in no particular order, as a game's saves leave them.
        const std::string key = "key" + std::to_string((i * 7919L) % keys);
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, i % 3);
        if (i % 3 == 0) sqlite3_bind_int(insert, 3, i);
        else if (i % 3 == 1) sqlite3_bind_double(insert, 3, i * 0.5);
        else sqlite3_bind_text(insert, 3, "a value of some length", -1, SQLITE_STATIC);
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return folder;
}

void BM_PrefsOpen(benchmark::State& state) {
    const fs::path folder = StoreOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Prefs::Open(folder);
        engine::Prefs::Close();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_PrefsOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// The peer: the same file opened and read into a map of the same values.
void BM_RawSqliteOpen(benchmark::State& state) {
    const fs::path folder = StoreOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open((folder / "prefs.sqlite").c_str(), &db);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
        std::map<std::string, std::variant<int, float, std::string>, std::less<>> values;
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::variant<int, float, std::string> value;
            switch (sqlite3_column_int(select, 1)) {
                case 0: value = sqlite3_column_int(select, 2); break;
                case 1: value = static_cast<float>(sqlite3_column_double(select, 2)); break;
                default: value = Text(select, 2);
            }
            values.insert_or_assign(Text(select, 0), std::move(value));
        }
        benchmark::DoNotOptimize(values.size());
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_RawSqliteOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

