#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each file the game opens in its data folder being a FIFO nobody writes to or reads from: the
// game starts, plays and ends without waiting on any of them, and says what it could not use.
TEST(DataFolder, FifosInPlaceOfItsFilesHoldNothingUp) {
    const fs::path data = fs::temp_directory_path() / ("zuv-data-fifos-" + std::to_string(std::random_device{}()));
    fs::create_directories(data);
    for (const char* name : {"prefs.sqlite", "analytics.jsonl", "remote_config.stored.json"})
        ASSERT_EQ(mkfifo((data / name).c_str(), 0600), 0) << name;
    zuv::test::ChildProcess game(zuv::test::GameProgram(), {"--seconds", "1", "--data-dir", data.string()});
    const int status = game.Wait();
    fs::remove_all(data);
    EXPECT_EQ(status, 1) << game.output();  // the preferences could not be saved
    EXPECT_THAT(game.output(), HasSubstr("cannot read the preferences (prefs.sqlite is not a regular file)"));
    EXPECT_THAT(game.output(), HasSubstr("Loaded scene InitScene"));
}

}  // namespace
