#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kStartCoins = 5000;
constexpr int kPrice = 1000;  // the pick-up truck's, second in the shipped catalogue
constexpr int kPickUp = 25;   // each even-numbered pick-up of the shipped city
constexpr int kRounds = 4;    // a pick-up, then a purchase
constexpr int kPurchaseWorkers = 4;
constexpr int kPurchaseKillsPerWorker = 50;

// Coins and the truck's purchase counter, as one save leaves them.
using State = std::pair<int, int>;

// Every state a save of the session leaves, in order.
std::vector<State> Saves() {
    std::vector<State> saves{{kStartCoins, 0}};
    for (int round = 0; round < kRounds; ++round) {
        saves.push_back({saves.back().first + kPickUp, round});
        saves.push_back({saves.back().first - kPrice, round + 1});
    }
    return saves;
}

// Picks up money and buys the truck over and over in the garage, confirming each save.
std::string PurchaseScript() {
    std::string script =
        "prefs set RACE_COINS_PATH int " + std::to_string(kStartCoins) +
        "\nprefs save\nrun until scene MainMenu timeout 5s\nrun 1s\nclick Canvas/PlayButton\n"
        "run until scene City timeout 10s\nrun 2 frames\nclick Canvas/SelectUI/RightArrow\nrun 2 frames\n";
    const auto saves = Saves();
    for (int round = 0; round < kRounds; ++round) {
        const State picked = saves[1 + 2 * round], bought = saves[2 + 2 * round];
        script += "place Car_pickup near MoneyPickUps/Money_" + std::to_string(2 * round) + " 0\nrun 3 frames\n";
        script += "expect prefs RACE_COINS_PATH " + std::to_string(picked.first) + "\n";
        script += "call @ButtonInCarShop ButtonInCarShop.TryOpenButton\nrun 1 frame\n";
        script += "expect prefs productPurchasedpickup " + std::to_string(bought.second) + "\n";
    }
    return script;
}

// How many saves the output confirmed (each confirmation follows its save).
int PurchaseConfirmed(const std::string& output) {
    static const std::regex ok(R"(ok [0-9]+: expect prefs )");
    return static_cast<int>(std::distance(std::sregex_iterator(output.begin(), output.end(), ok), {}));
}

// The stored state after a kill, or why the store is not usable; none before the first save.
std::optional<State> ReadPurchaseStore(const fs::path& file, std::string& fault) {
    if (!fs::exists(file)) return std::nullopt;
    sqlite3* db = nullptr;
    std::map<std::string, std::string> values;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        fault = "cannot open: " + std::string(sqlite3_errmsg(db));
    } else {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr) == SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "ok")
            fault = "the integrity check fails";
        sqlite3_finalize(row);
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &row, nullptr) == SQLITE_OK)
            while (sqlite3_step(row) == SQLITE_ROW)
                values[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    if (!fault.empty() || !values.contains("RACE_COINS_PATH")) return std::nullopt;
    const int bought = values.contains("productPurchasedpickup") ? std::stoi(values["productPurchasedpickup"]) : 0;
    return State{std::stoi(values["RACE_COINS_PATH"]), bought};
}

// Kills the game at random moments of the session, each time on a fresh store; the store must
// then hold one of the session's saves, never one older than the output had confirmed.
std::vector<std::string> PurchaseKillOver(const fs::path& folder, unsigned seed, std::vector<int>& reached) {
    std::mt19937 random(seed);
    fs::create_directories(folder);
    const fs::path script = folder / "purchases.session";
    std::ofstream(script) << PurchaseScript();
    const auto play = [&](int run) {
        const fs::path data = folder / ("data" + std::to_string(run));
        return std::make_unique<zuv::test::ChildProcess>(
            zuv::test::GameProgram(),
            std::vector<std::string>{"--script", script.string(), "--data-dir", data.string()});
    };
    auto whole = play(0);
    if (const int status = whole->Wait(); status != 0)
        return {"a whole session exits " + std::to_string(status) + ":\n" + whole->output()};
    const std::size_t length = whole->output().size();
    const auto saves = Saves();
    std::vector<std::string> faults;
    for (int run = 1; run <= kPurchaseKillsPerWorker && faults.empty(); ++run) {
        auto game = play(run);
        const int confirmed =
            PurchaseConfirmed(game->ReadAtLeast(std::uniform_int_distribution<std::size_t>(0, length)(random)));
        game->Kill();
        std::string fault;
        const auto state = ReadPurchaseStore(folder / ("data" + std::to_string(run)) / "prefs.sqlite", fault);
        const std::string at = "kill " + std::to_string(run) + ": ";
        const auto found = state ? std::find(saves.begin(), saves.end(), *state) : saves.end();
        if (!fault.empty()) faults.push_back(at + fault);
        else if (state && found == saves.end())
            faults.push_back(at + std::to_string(state->first) + " coins with the truck bought " +
                             std::to_string(state->second) + " times: no save left that");
        else if (found - saves.begin() < (confirmed > 0 ? confirmed : 0) || (!state && confirmed > 0))
            faults.push_back(at + "a confirmed save is lost");
        else reached.push_back(state ? static_cast<int>(found - saves.begin()) : -1);
        fs::remove_all(folder / ("data" + std::to_string(run)));
    }
    return faults;
}

TEST(PurchaseKill, EveryKillLeavesTheCoinsAndTheBoughtCarsOfOneSave) {
    const fs::path root = fs::temp_directory_path() / ("zuv-purchase-" + std::to_string(std::random_device{}()));
    std::vector<std::vector<std::string>> faults(kPurchaseWorkers);
    std::vector<std::vector<int>> reached(kPurchaseWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kPurchaseWorkers; ++w)
        workers.emplace_back([&, w] { faults[w] = PurchaseKillOver(root / std::to_string(w), 4321u + w, reached[w]); });
    for (auto& worker : workers) worker.join();
    fs::remove_all(root);
    for (int w = 0; w < kPurchaseWorkers; ++w) EXPECT_THAT(faults[w], ::testing::IsEmpty()) << "worker " << w;
    // The kills must have struck throughout the session, purchases included, to show anything.
    int kills = 0, afterPurchases = 0;
    for (const auto& worker : reached)
        for (int save : worker) {
            ++kills;
            afterPurchases += save >= 2;
        }
    std::cout << kills << " kills, " << afterPurchases << " after a purchase had been saved\n";
    EXPECT_EQ(kills, kPurchaseWorkers * kPurchaseKillsPerWorker);
    EXPECT_GT(afterPurchases, kills / 10);
}

}  // namespace
