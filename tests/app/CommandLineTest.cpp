#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override { fs::remove_all(dir_); }
    const fs::path dir_ = fs::temp_directory_path() / ("zuv-command-line-" + std::to_string(std::random_device{}()));
};

// A script is read whole before it plays: one that never ends (a device, a FIFO nobody writes
// to) or is too large is refused at once, saying why, as a script error.
TEST_F(CommandLine, AScriptThatIsNoRegularFileOrTooLargeIsAScriptError) {
    const fs::path fifo = dir_ / "fifo.session", big = dir_ / "big.session";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(big) << "run 1 frame\n";
    fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
    struct Case {
        fs::path script;
        std::string message;
    };
    for (const Case& c : {Case{"/dev/zero", "error: cannot read the script: cannot open \"/dev/zero\" as a regular file"},
                          Case{fifo, "error: cannot read the script: cannot open \"" + fifo.string() + "\" as a regular file"},
                          Case{dir_, "error: cannot read the script: cannot open \"" + dir_.string() + "\" as a regular file"},
                          Case{big, "error: cannot read the script: \"" + big.string() + "\" is larger than the 64 MiB limit"}}) {
        SCOPED_TRACE(c.script);
        zuv::test::ChildProcess game(zuv::test::GameProgram(), {"--script", c.script.string()});
        EXPECT_EQ(game.Wait(), 2) << game.output();
        EXPECT_THAT(game.output(), HasSubstr(c.message));
    }
}

// A day at most: a mistyped length is refused as any bad option rather than run for ever.
TEST_F(CommandLine, SecondsPastADayAreRefused) {
    for (const char* seconds : {"86401", "1e308", "inf", "nan", "-1"}) {
        SCOPED_TRACE(seconds);
        zuv::test::ChildProcess game(zuv::test::GameProgram(),
                                     {"--seconds", seconds, "--data-dir", (dir_ / "data").string()});
        EXPECT_EQ(game.Wait(), 105) << game.output();
        EXPECT_THAT(game.output(), HasSubstr("--seconds: expected 0 to 86400 seconds (a day), got " + std::string(seconds)));
        EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.sqlite"));
    }
}

}  // namespace
