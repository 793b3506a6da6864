#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Prefs.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using zuv::test::ChildProcess;

constexpr const char* kCoins = Race::RaceCoinsSystem::RACE_COINS_PATH;

// Several processes on one data folder, without the game's lock on it: the store alone must
// keep every change.
class StoreProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zuv-store-processes-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::unique_ptr<ChildProcess> Worker(std::vector<std::string> args) const {
        args.insert(args.begin(), folder_.string());
        const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "zuv-store-worker";
        return std::make_unique<ChildProcess>(program.string(), args);
    }
    /// Sets the stored balance, as a finished run would leave it.
    void StoreCoins(int coins) const {
        engine::Prefs::Open(folder_);
        engine::Prefs::SetInt(kCoins, coins);
        engine::Prefs::Save();
        engine::Prefs::Close();
    }
    /// Loads the file as the next run would; the store stays open for reading.
    void Load() const { engine::Prefs::Open(folder_); }

    fs::path folder_;
};

TEST_F(StoreProcesses, FourProcessesAddingCoinsAtOnceLoseNone) {
    StoreCoins(0);
    std::vector<std::unique_ptr<ChildProcess>> workers;
    for (int i = 0; i < 4; ++i) workers.push_back(Worker({"add", "300"}));
    for (auto& worker : workers) EXPECT_EQ(worker->Wait(), 0) << worker->output();
    Load();
    EXPECT_EQ(engine::Prefs::GetInt(kCoins), 1200);
}

// A buyer is killed at some moment while a second process adds coins: whatever the moment,
// every car it opened is paid for exactly once and every coin the other added is there.
TEST_F(StoreProcesses, APurchaseKilledBesideAnotherProcessKeepsCoinsAndCarsTogether) {
    constexpr int kStart = 1000000, kAdded = 300, kRounds = 4;
    std::mt19937 random(97);
    for (int round = 0; round < kRounds; ++round) {
        fs::remove_all(folder_);
        StoreCoins(kStart);
        auto buyer = Worker({"buy", "1000000", "1"});
        // Purchases are under way before the other process starts, and go on till it ends.
        buyer->ReadAtLeast(std::uniform_int_distribution<std::size_t>(20, 2000)(random));
        auto adder = Worker({"add", std::to_string(kAdded)});
        ASSERT_EQ(adder->Wait(), 0) << adder->output();
        const std::string confirmed = buyer->ReadAtLeast(1);
        buyer->Kill();
        ASSERT_THAT(buyer->output(), ::testing::Not(::testing::HasSubstr("done"))) << "the buyer ended too soon";

        Load();
        int bought = 0;
        while (engine::Prefs::HasKey("productPurchasedcar" + std::to_string(bought))) {
            EXPECT_EQ(engine::Prefs::GetInt("productPurchasedcar" + std::to_string(bought)), 1) << bought;
            ++bought;
        }
        const std::size_t last = confirmed.rfind("bought ");
        ASSERT_NE(last, std::string::npos) << confirmed;
        EXPECT_GT(bought, std::stoi(confirmed.substr(last + 7))) << "a confirmed purchase is lost";
        EXPECT_EQ(engine::Prefs::GetInt(kCoins), kStart + kAdded - bought) << "round " << round;
        engine::Prefs::Close();
    }
}

}  // namespace
