/*
 * Turns the program's arguments into a CommandLine, or into an exit status when the run should not
 * go on. ReadCommandLine lets CLI11 collect the options, keeping four of the values as text; their
 * own readers then convert and check these, and last of all Contradiction refuses bad combinations
 * and missing folders. An empty return means carry on, 0 means the help was printed, and
 * kUsageError means that a line of explanation went to err. The first problem found ends the
 * reading, and line may be partly filled by then.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

namespace app {
namespace fs = std::filesystem;
namespace {

// The longest run asked for: a day, so that a mistyped value ends rather than runs for good.
constexpr double kMaxSeconds = 24 * 60 * 60;
// Largest width or height in pixels; the texts of --size state it as well and have to change with
// it.
constexpr int kMaxSide = 16384;

// An option's value is read as text, then by its own reader, so that every refusal says in
// plain words what the option takes.
struct ValueOption {
    const char* name;
    const char* type;     // as the help shows the value
    const char* expects;  // "--NAME expects ..."
    const char* help;
    bool (*read)(const std::string& text, GameOptions& options);  // false: not a value it takes
    // Filled by CLI11 during the parse; stays empty when the option is not given.
    std::string text = {};
};

// Accepts text that is a number from end to end, with both limits included. For the range 1 to
// 1000, "60" and "1e3" pass, while "60s" leaves a character over and "" holds no number, so both
// are refused. The isfinite test is needed for "nan", which from_chars reads and which neither
// comparison would reject.
std::optional<double> NumberIn(const std::string& text, double low, double high) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

bool ReadSecondsOption(const std::string& text, GameOptions& options) {
    const auto seconds = NumberIn(text, 0, kMaxSeconds);
    if (seconds) options.seconds = *seconds;
    return seconds.has_value();
}

bool ReadFpsOption(const std::string& text, GameOptions& options) {
    const auto fps = NumberIn(text, 1, 1000);
    if (fps) options.fps = *fps;
    return fps.has_value();
}

bool ReadSeedOption(const std::string& text, GameOptions& options) {
    // Reading into an unsigned type takes no minus sign and reports overflow, so "-1" and
    // "4294967296" are refused rather than wrapped round.
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end) return false;
    options.seed = seed;
    return true;
}

// "540x960" into the window's size.
bool ReadSizeOption(const std::string& text, GameOptions& options) {
    int width = 0, height = 0;
    char tail = 0;
    // The final %c catches anything after the height: "540x960" fills two fields and passes,
    // "540x960p" fills three and is refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 1 || height < 1 ||
        width > kMaxSide || height > kMaxSide)
        return false;
    options.width = width;
    options.height = height;
    return true;
}

// A file to be written at the end of the run: its folder must be there from the start.
std::string MissingFolder(const char* option, const fs::path& file) {
    if (file.empty()) return {};
    // A bare name such as "out.wav" has no parent path and belongs to the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code error;
    // With the error code this does not throw; a folder that cannot be examined is reported as
    // missing.
    if (fs::is_directory(folder, error)) return {};
    return std::string(option) + " cannot write " + file.string() + ": there is no folder " + folder.string();
}

// Options that ask for what the run cannot do, refused before anything starts.
std::string Contradiction(const CommandLine& line, bool headless) {
    const GameOptions& options = line.options;
    if (headless && options.window) return "--headless and --window cannot be given together";
    if (!options.screenshot.empty() && !options.window)
        return "--screenshot needs --window: a headless run draws no frame to write";
    if (!options.screenshot.empty() && !line.script.empty())
        return "--screenshot does not go with --script: a session takes its pictures with its own screenshot command";
    if (options.seconds && !line.script.empty())
        return "--seconds does not go with --script: a session runs as long as its script";
    if (!options.record.empty() && !options.window)
        return "--record needs --window: it writes what the player does in the window";
    if (!options.record.empty() && !line.script.empty())
        return "--record does not go with --script: a session is already written";
    // The folders are looked up last, once the options are known to go together.
    if (std::string missing = MissingFolder("--screenshot", options.screenshot); !missing.empty()) return missing;
    if (std::string missing = MissingFolder("--record", options.record); !missing.empty()) return missing;
    return MissingFolder("--audio-out", options.audioOut);
}

// What the options that name a file or folder take, for a refusal of one given no value.
constexpr std::pair<const char*, const char*> kPathOptions[] = {
    {"--content", "a content folder"},        {"--data-dir", "a folder for the preferences store"},
    {"--script", "a session file to play"},   {"--screenshot", "a PNG file to write"},
    {"--audio-out", "a WAV file to write"},   {"--record", "a session file to write"},
};

// CLI11's own refusals, in the same plain words as ours.
std::string PlainParseError(const CLI::ParseError& error, CLI::App& cli, const std::vector<ValueOption>& values) {
    // Works from the exception's type and the wording of CLI11's message, where a fault in one
    // option begins with its name and a colon. If that wording changed, the raw message would come
    // through at the end instead.
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // Names just the first leftover argument, and falls back on CLI11's text if there is none.
        const auto extras = cli.remaining();
        return "unknown option or argument '" + (extras.empty() ? what : extras.front()) +
               "' (zuv-game --help lists the options)";
    }
    // The colon is part of the match so that an option whose name merely begins with another's is
    // not mistaken for it.
    for (const ValueOption& option : values)
        if (what.starts_with(std::string(option.name) + ":")) return std::string(option.name) + " expects " + option.expects;
    for (const auto& [name, expects] : kPathOptions)
        if (what.starts_with(std::string(name) + ":")) return std::string(name) + " expects " + expects;
    if (what.starts_with("--check-content:")) return "--check-content takes at most one folder";
    // "Could not convert: --window = maybe": a value given to a switch.
    if (const auto equals = what.find(" = "); dynamic_cast<const CLI::ConversionError*>(&error) && equals != what.npos) {
        // In the message above, the prefix takes 19 characters and " = " stands at 27, so the name
        // is the 8 characters "--window" and the value starts at 30, "maybe".
        const std::string prefix = "Could not convert: ";
        const std::string name = what.substr(prefix.size(), equals - prefix.size());
        return name + " is a switch and takes no value, not '" + what.substr(equals + 3) + "'";
    }
    return what;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, const char* const* argv, CommandLine& line, std::ostream& out,
                                   std::ostream& err) {
    GameOptions& options = line.options;
    // CLI11 holds references to the text members from add_option until the parse, so this vector
    // must not reallocate after the options are added.
    std::vector<ValueOption> values{
        {"--seconds", "N", "a number of seconds from 0 to 86400 (a day)",
         "Seconds to run, at most 86400 (default 5 headless; a window runs until it is closed; not with --script)",
         ReadSecondsOption},
        {"--fps", "N", "a number of frames per second from 1 to 1000", "Frames per second of the simulated clock",
         ReadFpsOption},
        {"--seed", "N", "a whole number from 0 to 4294967295", "Seed of the game's random numbers", ReadSeedOption},
        {"--size", "WxH", "the window's width and height in pixels, WxH from 1x1 to 16384x16384 (such as 540x960)",
         "The window's size in pixels, WxH (default 540x960, or 960x540 landscape)", ReadSizeOption},
    };
    // Kept as a local because it changes nothing in the run; it serves to refuse --headless
    // together with --window.
    bool headless = false;
    CLI::App cli{"zuv-game: the car-driving game, in a window or headless at a fixed frame step"};
    cli.add_flag("--version", line.version, "Print the game's version (from the content's app.json) and end");
    cli.add_option("--content", options.content, "Content folder (default: the shipped content)")->type_name("DIR");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences store (default: ~/.local/share/zuv-game; a fresh temporary "
                   "one for --script); one run at a time: a second one on it exits with status 1")
        ->type_name("DIR");
    for (ValueOption& option : values) cli.add_option(option.name, option.text, option.help)->type_name(option.type);
    cli.add_option("--script", line.script,
                   "Play a session script (docs/sessions.md); exit status 0 passed, 1 an expectation failed, "
                   "2 a script error")
        ->type_name("FILE");
    cli.add_flag("--trace", options.trace, "Start every log line with the frame number and the game time");
    cli.add_flag("--window", options.window, "Play in a desktop window (headless, saying so, where there is no display)");
    cli.add_flag("--headless", headless, "Run without a window (the default)");
    cli.add_flag("--landscape", options.landscape, "The screen is in landscape orientation");
    cli.add_option("--screenshot", options.screenshot, "With a window: write the last frame to this PNG file")
        ->type_name("FILE.png");
    cli.add_option("--record", options.record,
                   "With a window: write what the player does to this file as a session script that plays "
                   "back headless (the run steps the simulated clock)")
        ->type_name("FILE.session");
    cli.add_option("--audio-out", options.audioOut, "Write the game's sound, mixed in step with the frames, to this WAV file")
        ->type_name("FILE.wav");
    fs::path checked;
    auto* check = cli.add_option("--check-content", checked,
                                 "Read every scene, template, record and text table of DIR (default: the content "
                                 "folder), print each problem and their count; exit status 1 when there is any")
                      ->expected(0, 1)
                      ->type_name("[DIR]");
    cli.footer("Exit status " + std::to_string(kUsageError) +
               " for a bad option or value, or options that do not go together (README.md).\n");
    const auto refuse = [&](const std::string& why) {
        err << "zuv-game: " << why << "\n";
        return kUsageError;
    };
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be refused as a bad option.
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        return refuse(PlainParseError(error, cli, values));
    }
    // Done before the readers run, so it turns the default size and leaves a given one alone:
    // --landscape --size 800x600 stays 800 wide and 600 high.
    if (options.landscape) std::swap(options.width, options.height);
    // Options that were not given are skipped, since their empty text would be refused by the
    // readers. Given ones keep their defaults in options until their reader accepts the text.
    for (const ValueOption& option : values)
        if (cli.count(option.name) && !option.read(option.text, options))
            return refuse(std::string(option.name) + " expects " + option.expects + ", not '" + option.text + "'");
    // Goes by the count rather than the path, because --check-content may be given without a
    // folder and still asks for the check.
    if (check->count()) line.check = checked;
    // Needs the parsed options complete, so it comes after everything that fills line.
    if (std::string error = Contradiction(line, headless); !error.empty()) return refuse(error);
    return std::nullopt;
}

}  // namespace app
