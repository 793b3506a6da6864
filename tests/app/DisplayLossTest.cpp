#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using zuv::test::ChildProcess;

constexpr const char* kServer = "/usr/bin/Xvfb";

// Reads until `text` has come; false when the program closed its output first.
bool ReadUntil(ChildProcess& program, const std::string& text) {
    while (program.output().find(text) == std::string::npos) {
        const std::size_t before = program.output().size();
        if (program.ReadAtLeast(1).size() == before) return false;
    }
    return true;
}

// The display number the server writes on its own line once it takes connections.
std::optional<std::string> DisplayOf(ChildProcess& server) {
    for (;;) {
        std::istringstream lines(server.output());
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos && lines.good())
                return ":" + line;
        const std::size_t before = server.output().size();
        if (server.ReadAtLeast(1).size() == before) return std::nullopt;
    }
}

// Sets an environment variable for the programs started while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* own = std::getenv(name)) saved_ = own;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// The game on `display`. Mesa keeps allocations past exit that leak checks cannot attribute
// (as for every windowed run, scripts/with-display.sh).
std::unique_ptr<ChildProcess> GameOn(const std::string& display, const std::vector<std::string>& args) {
    const ScopedEnv on("DISPLAY", display);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const ScopedEnv noLeakCheck("ASAN_OPTIONS", std::string(asan ? asan : "") + (asan ? ":" : "") + "detect_leaks=0");
    return std::make_unique<ChildProcess>(zuv::test::GameProgram(), args);
}

// The X server ends under a windowed session: the window closes, the quit hooks run and save
// what changed since the last save, and the program says why and ends with status 1.
TEST(DisplayLoss, TheGameClosesRunsItsQuitHooksSavesAndEndsWithStatusOne) {
    if (!fs::exists(kServer)) GTEST_SKIP() << "no " << kServer;
    const fs::path folder = fs::temp_directory_path() / ("zuv-display-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    std::ofstream(folder / "play.session") << "run until scene MainMenu timeout 10s\nrun 1s\n"
                                              "prefs set LOST_DISPLAY int 7\nexpect saves 2\nrun 600s\n";
    std::ofstream(folder / "check.session") << "expect prefs LOST_DISPLAY 7\n";

    ChildProcess server(kServer, {"-displayfd", "1", "-screen", "0", "640x1024x24", "-nolisten", "tcp"});
    const auto display = DisplayOf(server);
    ASSERT_TRUE(display) << server.output();
    auto game = GameOn(*display, {"--window", "--script", (folder / "play.session").string(), "--data-dir",
                                  data.string()});
    ASSERT_TRUE(ReadUntil(*game, "ok 4: expect saves 2")) << game->output();
    server.Kill();
    EXPECT_EQ(game->Wait(), 1) << game->output();
    EXPECT_THAT(game->output(), HasSubstr("zuv-game: the display has gone; quitting"));
    EXPECT_THAT(game->output(), HasSubstr("FAIL: the display has gone"));
    EXPECT_THAT(game->output(), Not(HasSubstr("the preferences were not saved")));

    ChildProcess check(zuv::test::GameProgram(),
                       {"--script", (folder / "check.session").string(), "--data-dir", data.string()});
    EXPECT_EQ(check.Wait(), 0) << check.output();
    fs::remove_all(folder);
}

}  // namespace
