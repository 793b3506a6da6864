#include <cstdio>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/ContentCheck.hpp"
#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"

namespace {

// The longest run asked for: a day, so that a mistyped value ends rather than runs for good.
constexpr double kMaxSeconds = 24 * 60 * 60;

// "540x960" into the options' window size; an error text for anything else.
std::string ReadSize(const std::string& text, app::GameOptions& options) {
    int width = 0, height = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 1 || height < 1 || width > 16384 ||
        height > 16384)
        return "--size: expected WxH in pixels (such as 540x960), got " + text;
    options.width = width;
    options.height = height;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    std::filesystem::path script;
    std::string size;
    bool headless = false;
    CLI::App cli{"zuv-game: the car-driving game, in a window or headless at a fixed frame step"};
    cli.add_option("--content", options.content, "Content folder (default: the shipped content)");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences store (default: ~/.local/share/zuv-game; a fresh temporary "
                   "one for --script); one run at a time: a second one on it exits with status 1");
    cli.add_option("--seconds", options.seconds,
                   "Seconds to run, at most 86400 (default 5 headless; a window runs until it is closed; not "
                   "with --script)")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                double seconds = -1;
                if (CLI::detail::lexical_cast(text, seconds) && seconds >= 0 && seconds <= kMaxSeconds) return {};
                return "expected 0 to 86400 seconds (a day), got " + text;
            },
            "0..86400"));
    cli.add_option("--fps", options.fps, "Frames per second of the simulated clock")->check(CLI::Range(1.0, 1000.0));
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--script", script,
                   "Play a session script (docs/sessions.md); exit status 0 passed, 1 an expectation failed, "
                   "2 a script error");
    cli.add_flag("--trace", options.trace, "Start every log line with the frame number and the game time");
    auto* window = cli.add_flag("--window", options.window,
                                "Play in a desktop window (headless, saying so, where there is no display)");
    cli.add_flag("--headless", headless, "Run without a window (the default)")->excludes(window);
    cli.add_option("--size", size, "The window's size in pixels, WxH (default 540x960, or 960x540 landscape)");
    cli.add_flag("--landscape", options.landscape, "The screen is in landscape orientation");
    cli.add_option("--record", options.record,
                   "With a window: write what the player does to this file as a session script that plays "
                   "back headless (the run steps the simulated clock)")
        ->needs(window);
    cli.add_option("--screenshot", options.screenshot, "With a window: write the last frame to this PNG file");
    cli.add_option("--audio-out", options.audioOut, "Write the game's sound, mixed in step with the frames, to this WAV file");
    std::filesystem::path checked;
    auto* check = cli.add_option("--check-content", checked,
                                 "Read every scene, template, record and text table of DIR (default: the content "
                                 "folder), print each problem and their count; exit status 1 when there is any")
                      ->expected(0, 1)
                      ->type_name("[DIR]");
    CLI11_PARSE(cli, argc, argv);

    if (options.landscape) std::swap(options.width, options.height);
    if (!size.empty())
        if (const std::string error = ReadSize(size, options); !error.empty()) {
            std::cerr << "zuv-game: " << error << "\n";
            return 2;
        }
    if (check->count() && !checked.empty()) options.content = checked;
    if (options.content.empty()) {
        auto found = app::GameApp::FindContent(argv[0]);
        if (!found) {
            std::cerr << "zuv-game: cannot find the shipped content; pass --content DIR\n";
            return 2;
        }
        options.content = *found;
    }
    if (check->count()) return app::ContentCheck(options.content).Run(std::cout) == 0 ? 0 : 1;
    // A session keeps the simulated clock, so that it plays the same in a window.
    if (!script.empty()) return app::ScriptSession(options, std::cout).PlayFile(script);
    // A recording counts frames, so that its playback steps as it did.
    options.wallClock = options.record.empty();
    app::GameApp game(options);
    if (!game.Start()) return game.storeInUse() ? 1 : 2;
    const bool written = game.Run();
    const bool saved = game.Stop();
    return written && saved ? 0 : 1;
}
