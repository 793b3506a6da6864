/*
 * Checks how the game's command line is read and answered, at two levels. Some tests call
 * app::ReadCommandLine in process with string streams, which makes many argument lists cheap to
 * try; the others start the built program as a child and compare its exit status and output. The
 * fixture gives each test a temporary folder of its own for scripts, content and data, and several
 * tests look there afterwards for a store that must not have been made. An optional result ties
 * the two levels together: no value means the run goes on, a value is the status to exit with.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"
#include "tests/support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class CommandLine : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so dir_ already holds a fresh random
    // name when this runs.
    void SetUp() override { fs::create_directories(dir_); }
    // Runs even when an ASSERT ends the test body early, so the 64 MiB file and the FIFO don't
    // stay behind.
    void TearDown() override { fs::remove_all(dir_); }
    const fs::path dir_ = fs::temp_directory_path() / ("zuv-command-line-" + std::to_string(std::random_device{}()));
};

// A script is read whole before it plays: one that never ends (a device, a FIFO nobody writes
// to) or is too large is refused at once, saying why, as a script error.
TEST_F(CommandLine, AScriptThatIsNoRegularFileOrTooLargeIsAScriptError) {
    // The FIFO has no writer, so a plain blocking open for reading would wait for ever; the case
    // passes only if the program looks at the kind of file without waiting on it.
    const fs::path fifo = dir_ / "fifo.session", big = dir_ / "big.session";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(big) << "run 1 frame\n";
    // The limit is 64 * 1048576 = 67108864 bytes and the file becomes one byte longer, the
    // smallest size that must be refused. Resizing extends the short script with zero bytes, so
    // the test writes no 64 MiB itself. The braces make the shift happen in the wide type.
    fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
    struct Case {
        fs::path script;
        std::string message;
    };
    // One case for each kind of refusal: a device that never ends, a FIFO, a folder and a regular
    // file past the limit. The first three share the "as a regular file" wording, the last names
    // the limit.
    for (const Case& c : {Case{"/dev/zero", "error: cannot read the script: cannot open \"/dev/zero\" as a regular file"},
                          Case{fifo, "error: cannot read the script: cannot open \"" + fifo.string() + "\" as a regular file"},
                          Case{dir_, "error: cannot read the script: cannot open \"" + dir_.string() + "\" as a regular file"},
                          Case{big, "error: cannot read the script: \"" + big.string() + "\" is larger than the 64 MiB limit"}}) {
        SCOPED_TRACE(c.script);
        zuv::test::ChildProcess game(zuv::test::GameProgram(), {"--script", c.script.string()});
        // Status 2 marks a script error, unlike app::kUsageError for a bad option: the command
        // line itself is well formed here.
        EXPECT_EQ(game.Wait(), 2) << game.output();
        EXPECT_THAT(game.output(), HasSubstr(c.message));
    }
}

// A day at most: a mistyped length is refused as any bad option rather than run for ever.
TEST_F(CommandLine, SecondsPastADayAreRefused) {
    // 86401 is one past the largest value allowed and -1 is below the smallest. 1e308 is finite
    // but huge, and inf and nan are spellings that the standard number parsers accept. A nan
    // compares false with both bounds, so a check that only asks "below 0 or above 86400" would
    // let it through.
    for (const char* seconds : {"86401", "1e308", "inf", "nan", "-1"}) {
        SCOPED_TRACE(seconds);
        zuv::test::ChildProcess game(zuv::test::GameProgram(),
                                     {"--seconds", seconds, "--data-dir", (dir_ / "data").string()});
        EXPECT_EQ(game.Wait(), app::kUsageError) << game.output();
        // The whole output is compared, so one log line from a started run would fail the test
        // too.
        EXPECT_EQ(game.output(), "zuv-game: --seconds expects a number of seconds from 0 to 86400 (a day), not '" +
                                     std::string(seconds) + "'\n");
        // The data folder is named on the command line, so a run that had opened its store would
        // have left the file here.
        EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.sqlite"));
    }
}

// Every refusal is one plain line saying what was expected, with the one usage status, and
// nothing runs: the parse is all there is to see.
TEST_F(CommandLine, BadOptionsAndImpossibleCombinationsAreRefusedInPlainWords) {
    // Never created: the fixture makes only dir_, so a path below this one has no parent folder.
    const std::string missing = (dir_ / "missing").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each entry holds the arguments without the program's name, and the message without the
    // "zuv-game: " prefix and the line end; the loop below adds them. Bounds are tried just
    // outside the range: 4294967296 is 2^32, one more than the largest seed.
    const Case cases[] = {
        {{"--seconds", "abc"}, "--seconds expects a number of seconds from 0 to 86400 (a day), not 'abc'"},
        {{"--seconds"}, "--seconds expects a number of seconds from 0 to 86400 (a day)"},
        {{"--fps", "0"}, "--fps expects a number of frames per second from 1 to 1000, not '0'"},
        {{"--fps", "60fps"}, "--fps expects a number of frames per second from 1 to 1000, not '60fps'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--size", "540"}, "--size expects the window's width and height in pixels, WxH from 1x1 to 16384x16384 "
                            "(such as 540x960), not '540'"},
        {{"--size", "0x960"}, "--size expects the window's width and height in pixels, WxH from 1x1 to 16384x16384 "
                              "(such as 540x960), not '0x960'"},
        {{"--script"}, "--script expects a session file to play"},
        {{"--speed", "2"}, "unknown option or argument '--speed' (zuv-game --help lists the options)"},
        {{"level1"}, "unknown option or argument 'level1' (zuv-game --help lists the options)"},
        {{"--headless", "--window"}, "--headless and --window cannot be given together"},
        {{"--window=maybe"}, "--window is a switch and takes no value, not 'maybe'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --window: a headless run draws no frame to write"},
        {{"--record", "a.session"}, "--record needs --window: it writes what the player does in the window"},
        {{"--window", "--script", "a.session", "--record", "b.session"},
         "--record does not go with --script: a session is already written"},
        {{"--window", "--script", "a.session", "--screenshot", "a.png"},
         "--screenshot does not go with --script: a session takes its pictures with its own screenshot command"},
        {{"--script", "a.session", "--seconds", "3"},
         "--seconds does not go with --script: a session runs as long as its script"},
        {{"--window", "--screenshot", missing + "/last.png"},
         "--screenshot cannot write " + missing + "/last.png: there is no folder " + missing},
        {{"--audio-out", missing + "/mix.wav"}, "--audio-out cannot write " + missing + "/mix.wav: there is no folder " + missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Element 0 is the program's name, as in main. The other pointers refer to the strings in
        // c.args, which outlive the call.
        std::vector<const char*> argv{"zuv-game"};
        for (const std::string& arg : c.args) argv.push_back(arg.c_str());
        // New options and streams for each case, so text left by an earlier refusal can't satisfy
        // a later one.
        app::CommandLine line;
        std::ostringstream out, err;
        EXPECT_EQ(app::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), line, out, err), app::kUsageError);
        EXPECT_EQ(err.str(), "zuv-game: " + c.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(CommandLine, ValuesReachTheRunsOptions) {
    // Mixes both ways to give a value, "--seconds 2.5" and "--fps=30". The seed is the largest one
    // accepted, the neighbour of the value refused above. --check-content comes last with nothing
    // after it, which must read as an empty path and not as a missing value.
    const std::vector<const char*> argv{"zuv-game", "--seconds", "2.5", "--fps=30", "--seed", "4294967295",
                                        "--landscape", "--window", "--screenshot", "last.png", "--check-content"};
    app::CommandLine line;
    std::ostringstream out, err;
    EXPECT_EQ(app::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), line, out, err), std::nullopt) << err.str();
    EXPECT_EQ(line.options.seconds, 2.5);
    EXPECT_EQ(line.options.fps, 30);
    EXPECT_EQ(line.options.seed, 4294967295u);
    EXPECT_EQ(line.options.width, 960);  // landscape turns the default size
    EXPECT_EQ(line.options.height, 540);
    EXPECT_EQ(line.options.screenshot, "last.png");
    EXPECT_EQ(line.check, fs::path());
    EXPECT_FALSE(line.version);

    // --landscape stands before --size, and the given size must still hold unturned: 320x480, not
    // 480x320. Here --check-content does take the word after it.
    const std::vector<const char*> sized{"zuv-game", "--landscape", "--size", "320x480", "--check-content", "DIR",
                                         "--version"};
    app::CommandLine other;
    EXPECT_EQ(app::ReadCommandLine(static_cast<int>(sized.size()), sized.data(), other, out, err), std::nullopt);
    EXPECT_EQ(other.options.width, 320);  // a size given wins over the landscape default
    EXPECT_EQ(other.options.height, 480);
    EXPECT_EQ(other.check, fs::path("DIR"));
    EXPECT_TRUE(other.version);
}

// The whole program: the usage status, and the refusal comes before the run (no store is made).
TEST_F(CommandLine, TheProgramRefusesAScreenshotIntoAMissingFolderAtStart) {
    zuv::test::ChildProcess game(zuv::test::GameProgram(),
                                 {"--window", "--screenshot", (dir_ / "missing" / "last.png").string(), "--data-dir",
                                  (dir_ / "data").string()});
    // The number is written out instead of app::kUsageError because the help text promises 64 to
    // callers; changing the constant alone must fail here.
    EXPECT_EQ(game.Wait(), 64);
    EXPECT_THAT(game.output(), HasSubstr("--screenshot cannot write"));
    EXPECT_FALSE(fs::exists(dir_ / "data"));
}

// The version comes from the content folder's app.json, as the first log line of a run shows it.
TEST_F(CommandLine, VersionIsTheContentsOneLine) {
    fs::create_directories(dir_ / "content");
    // An empty scene list is enough, since --version prints and ends without loading a scene.
    std::ofstream(dir_ / "content" / "scenes.json") << R"({ "scenes": [] })";
    std::ofstream(dir_ / "content" / "app.json")
        << R"({ "identifier": "org.example.probe", "productName": "Probe Drive", "version": "9.8.7" })";
    zuv::test::ChildProcess probe(zuv::test::GameProgram(), {"--version", "--content", (dir_ / "content").string()});
    EXPECT_EQ(probe.Wait(), 0);
    // Compares the whole output, so a second line or a log message would fail it.
    EXPECT_EQ(probe.output(), "Probe Drive 9.8.7 (org.example.probe)\n");

    zuv::test::ChildProcess shipped(zuv::test::GameProgram(), {"--version"});
    EXPECT_EQ(shipped.Wait(), 0);
    // The version digits stay open so that a new release doesn't break the test; MatchesRegex must
    // match the entire output, so it is still one line.
    EXPECT_THAT(shipped.output(), ::testing::MatchesRegex("ZUV Car Driving [0-9.]+ \\(com\\.[a-z.]+\\)\n"));
}

// Help goes to stdout with status 0 and names the usage status.
TEST_F(CommandLine, HelpListsTheOptionsAndTheUsageStatus) {
    zuv::test::ChildProcess game(zuv::test::GameProgram(), {"--help"});
    EXPECT_EQ(game.Wait(), 0);
    for (const char* text : {"--version", "--seconds", "--check-content", "Exit status 64"})
        EXPECT_THAT(game.output(), HasSubstr(text));
}

}  // namespace
