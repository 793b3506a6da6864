#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 8;  // keys every save writes together
constexpr int kSavesPerRun = 40;
constexpr int kWorkers = 4;  // stores killed over in parallel
constexpr int kKillsPerWorker = 50;

// The value save `i` of run `run` writes into every slot.
int ValueOf(int run, int i) { return run * 1000 + i; }

// A session that writes every slot and a long text, saves, and confirms each save by a check.
std::string Script(int run) {
    std::string script = "start\n";
    for (int i = 1; i <= kSavesPerRun; ++i) {
        const std::string value = std::to_string(ValueOf(run, i));
        for (int slot = 0; slot < kSlots; ++slot)
            script += "prefs set slot" + std::to_string(slot) + " int " + value + "\n";
        script += "prefs set note text " + value + std::string(2000, 'x') + "\n";
        script += "prefs save\nexpect prefs slot0 " + value + "\n";
    }
    return script;
}

// The last value whose save the output confirmed, if any.
std::optional<int> Confirmed(const std::string& output) {
    static const std::regex ok(R"(ok [0-9]+: expect prefs slot0 ([0-9]+)\n)");
    std::optional<int> last;
    for (std::sregex_iterator it(output.begin(), output.end(), ok), end; it != end; ++it) last = std::stoi((*it)[1]);
    return last;
}

// What a store holds after a kill: the value of its slots when the file opens, passes SQLite's
// integrity check and every key of the session holds what one save wrote (the game's own keys
// aside); else why not.
struct StoreState {
    std::optional<int> value;  // none for a store no save reached
    std::string fault;
};

StoreState ReadStore(const fs::path& file) {
    if (!fs::exists(file)) return {};
    sqlite3* db = nullptr;
    StoreState state;
    // Opening it plays back the journal of a save cut short, as the game's next start does.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.fault = "cannot open: " + std::string(sqlite3_errmsg(db));
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* row = nullptr;
    std::vector<std::pair<std::string, std::string>> rows;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW) {
        const std::string report = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (report != "ok") state.fault = "integrity check: " + report;
    }
    sqlite3_finalize(row);
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key = 'note' OR key LIKE 'slot%'", -1, &row,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(row) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(row, 1)));
    sqlite3_finalize(row);
    sqlite3_close(db);
    if (!state.fault.empty() || rows.empty()) return state;
    const std::string value = rows.front().first == "note" ? rows.back().second : rows.front().second;
    for (const auto& [key, stored] : rows) {
        const bool same = key == "note" ? stored == value + std::string(2000, 'x') : stored == value;
        if (!same) state.fault = "slot " + key + " holds another save's value than " + value;
    }
    if (rows.size() != kSlots + 1) state.fault = std::to_string(rows.size()) + " keys, not all of one save";
    if (state.fault.empty()) state.value = std::stoi(value);
    return state;
}

// Kills the game again and again at random moments of a session that saves the store over
// and over; each time the store must open as one save left it, never older than a save the
// game had confirmed, and the game must never move it aside as damaged.
std::vector<std::string> KillOver(const fs::path& folder, unsigned seed) {
    std::vector<std::string> faults;
    std::mt19937 random(seed);
    fs::create_directories(folder);
    const fs::path file = folder / "data" / "prefs.sqlite";
    const auto play = [&](int run) {
        const fs::path script = folder / ("run" + std::to_string(run) + ".session");
        std::ofstream(script) << Script(run);
        return std::make_unique<zuv::test::ChildProcess>(
            zuv::test::GameProgram(),
            std::vector<std::string>{"--script", script.string(), "--data-dir", (folder / "data").string()});
    };
    auto whole = play(0);
    const int status = whole->Wait();
    const std::size_t length = whole->output().size();
    if (status != 0) return {"a whole session exits " + std::to_string(status) + ":\n" + whole->output()};
    int previous = ValueOf(0, kSavesPerRun);
    for (int run = 1; run <= kKillsPerWorker && faults.empty(); ++run) {
        auto game = play(run);
        const std::string& output = game->ReadAtLeast(std::uniform_int_distribution<std::size_t>(0, length)(random));
        const std::optional<int> confirmed = Confirmed(output);
        game->Kill();
        const StoreState state = ReadStore(file);
        const int oldest = confirmed.value_or(previous);
        const std::string at = "kill " + std::to_string(run) + ": ";
        if (!state.fault.empty()) faults.push_back(at + state.fault);
        else if (!state.value || *state.value < oldest || *state.value > ValueOf(run, kSavesPerRun))
            faults.push_back(at + "the store holds " + (state.value ? std::to_string(*state.value) : "nothing") +
                             ", expected a save from " + std::to_string(oldest) + " on");
        else previous = *state.value;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().extension() == ".corrupt") faults.push_back(at + "the game moved the store aside");
    }
    return faults;
}

TEST(KillDuringSave, EveryKillLeavesTheStoreAsOneCompletedSaveLeftIt) {
    const fs::path root = fs::temp_directory_path() / ("zuv-kill-" + std::to_string(std::random_device{}()));
    std::vector<std::vector<std::string>> faults(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&, w] { faults[w] = KillOver(root / std::to_string(w), 1234u + w); });
    for (auto& worker : workers) worker.join();
    fs::remove_all(root);
    for (int w = 0; w < kWorkers; ++w) EXPECT_THAT(faults[w], ::testing::IsEmpty()) << "store " << w;
}

}  // namespace
