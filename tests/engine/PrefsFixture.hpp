/*
 * Gives the Prefs tests a store in a temporary folder of their own, with ways to read and disturb
 * its file from outside. The fixture registers its log listener before it opens the store, so
 * messages from opening are captured too, and closes the store before it removes the listener and
 * the folder. Tests drive the static Prefs calls, then check the outcome through the log, the raw
 * bytes or a separate SQLite connection.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

namespace engine {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed before this returns;
    // old content is truncated.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The damaged files moved aside in `folder` ("prefs.sqlite.<time>.corrupt"), by name.
inline std::vector<fs::path> CorruptCopiesIn(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".corrupt") copies.push_back(entry.path());
    // A directory is listed in no fixed order, so the names are sorted to give the same result
    // every run.
    std::sort(copies.begin(), copies.end());
    return copies;
}

/// A second connection to the file, as another process would hold it.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) { sqlite3_open(file.string().c_str(), &db_); }
    ~RawConnection() { sqlite3_close(db_); }

    void Exec(const char* sql) {
        // A failed ASSERT returns from Exec only: the test is marked failed but goes on after the
        // call.
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    int RowCount() {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &count, nullptr);
        // -1 stands for a query that failed, for instance without a prefs table, and so cannot
        // pass for an empty table.
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

/// A store opened in a fresh folder, with the log captured.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zuv-prefs-test-" + std::to_string(std::random_device{}()));
        Log::AddListener(listener_);
        Prefs::Open(folder_);
    }
    void TearDown() override {
        Prefs::Close();
        Log::RemoveListener(listener_);
        fs::remove_all(folder_);
    }

    /// Drops everything unsaved, as a crash would, and loads the file again.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(folder_);
    }
    fs::path File() const { return folder_ / "prefs.sqlite"; }
    int RowsInFile() const { return RawConnection(File()).RowCount(); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : log_)
            if (entry.type == LogType::Error) errors.push_back(entry.message);
        return errors;
    }

    std::vector<fs::path> CorruptCopies() const { return CorruptCopiesIn(folder_); }

    fs::path folder_;
    std::vector<LogEntry> log_;
    Log::Listener listener_{[this](const LogEntry& entry) { log_.push_back(entry); }};
};

}  // namespace engine
