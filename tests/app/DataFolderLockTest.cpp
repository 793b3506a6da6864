/*
 * Checks that one data folder serves one game at a time, first with DataFolderLock objects in the
 * test process, then between the test and the real program as a child. The lock lives as long as
 * its object or its process, so the tests use scopes and a kill to end it and then try to take it
 * again. Refusals must name the holder's process id, except where the lock file itself is
 * unusable.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/DataFolderLock.hpp"
#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using app::DataFolderLock;
using ::testing::HasSubstr;
using zuv::test::ChildProcess;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the path is set; the folder doesn't exist yet, so the first lock on it must also
        // manage with a missing folder.
        folder_ = fs::temp_directory_path() / ("zuv-lock-test-" + std::to_string(std::random_device{}())) / "data";
    }
    // Removes the parent, which takes the data folder and the script beside it along.
    void TearDown() override { fs::remove_all(folder_.parent_path()); }

    std::string InUseBy(pid_t pid) const {
        return "the store in " + folder_.string() + " is in use by another zuv-game (pid " + std::to_string(pid) + ")";
    }
    /// A session that runs long enough to be killed in the middle.
    fs::path LongSession() const {
        // The script lies beside the data folder, not in it, so writing it doesn't create the
        // folder under test.
        fs::create_directories(folder_.parent_path());
        const fs::path script = folder_.parent_path() / "long.session";
        std::ofstream(script) << "run until scene MainMenu timeout 5s\nrun 3600s\n";
        return script;
    }

    fs::path folder_;
};

TEST_F(DataFolderLockTest, ASecondLockOnTheFolderIsRefusedNamingTheHolderUntilTheFirstGoes) {
    {
        const DataFolderLock first(folder_);
        ASSERT_TRUE(first.held()) << first.error();
        EXPECT_EQ(first.error(), "");
        // Both locks belong to one process and must still exclude each other. Classic POSIX record
        // locks would not do that, as they never conflict within a process.
        const DataFolderLock second(folder_);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.inUse());
        EXPECT_EQ(second.error(), InUseBy(getpid()));
    }
    // The block's end has destroyed first, and that alone must free the folder.
    const DataFolderLock third(folder_);
    EXPECT_TRUE(third.held()) << third.error();
}

TEST_F(DataFolderLockTest, AFifoInTheLockFilesPlaceIsRefusedWithoutWaiting) {
    fs::create_directories(folder_);
    // Opening a FIFO normally waits for the other end, so a plain open of the lock file could hang
    // here.
    ASSERT_EQ(mkfifo((folder_ / "zuv-game.lock").c_str(), 0644), 0);
    const DataFolderLock lock(folder_);
    EXPECT_FALSE(lock.held());
    // Not held and not in use: callers can tell a broken lock file from a folder another game
    // holds.
    EXPECT_FALSE(lock.inUse());
    EXPECT_THAT(lock.error(), HasSubstr("not a regular file"));
}

// Played and headless alike: the message, status 1, and the store left untouched.
TEST_F(DataFolderLockTest, ASecondGameOnALockedFolderSaysWhoHoldsItAndExitsWithStatus1) {
    const DataFolderLock held(folder_);
    ASSERT_TRUE(held.held()) << held.error();
    const std::vector<std::vector<std::string>> runs{
        {"--seconds", "0", "--data-dir", folder_.string()},
        {"--script", LongSession().string(), "--data-dir", folder_.string()},
    };
    for (const auto& args : runs) {
        ChildProcess game(zuv::test::GameProgram(), args);
        EXPECT_EQ(game.Wait(), 1) << args[0] << "\n" << game.output();
        // The id is that of the test process, which holds the lock, not of the child that prints
        // the message.
        EXPECT_THAT(game.output(), HasSubstr("zuv-game: " + InUseBy(getpid()) + "\n")) << args[0];
        EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite")) << args[0];
    }
}

TEST_F(DataFolderLockTest, AGameHoldsTheFolderWhileItRunsAndAKilledOneLeavesItFree) {
    ChildProcess game(zuv::test::GameProgram(), {"--script", LongSession().string(), "--data-dir", folder_.string()});
    // Once the first scene is loaded the lock has been taken.
    while (game.output().find("Loaded scene MainMenu") == std::string::npos) {
        // ReadAtLeast adds to the output; if nothing was added the child has ended, and the ASSERT
        // leaves a loop that would otherwise never finish.
        const std::size_t before = game.output().size();
        game.ReadAtLeast(1);
        ASSERT_GT(game.output().size(), before) << "the game ended early:\n" << game.output();
    }
    {
        const DataFolderLock whileRunning(folder_);
        EXPECT_TRUE(whileRunning.inUse());
        EXPECT_THAT(whileRunning.error(), HasSubstr("is in use by another zuv-game (pid "));
    }
    game.Kill();
    // Taken straight after the kill with no clean-up of the lock file in between, so a leftover
    // file must not count as a lock.
    const DataFolderLock afterKill(folder_);
    EXPECT_TRUE(afterKill.held()) << afterKill.error();
}

}  // namespace
