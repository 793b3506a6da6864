// A save of 50 changed keys through the preferences store, beside raw SQLite doing the same
// writes in WAL mode with synchronous=FULL in the same folder. Goal: within 1.2 times raw SQLite.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/Prefs.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 50;

fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / "zuv-prefs-bench";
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

}  // namespace

