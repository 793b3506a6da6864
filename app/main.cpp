#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"

int main(int argc, char** argv) {
    app::GameOptions options;
    std::filesystem::path script;
    CLI::App cli{"zuv-game: the car-driving game, run headless at a fixed frame step"};
    cli.add_option("--content", options.content, "Content folder (default: the shipped content)");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences store (default: ~/.local/share/zuv-game; a fresh temporary "
                   "one for --script)");
    cli.add_option("--seconds", options.seconds, "Seconds of simulated time to run (not with --script)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--fps", options.fps, "Frames per second of the simulated clock")->check(CLI::Range(1.0, 1000.0));
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--script", script,
                   "Play a session script (docs/sessions.md); exit status 0 passed, 1 an expectation failed, "
                   "2 a script error");
    cli.add_flag("--trace", options.trace, "Start every log line with the frame number and the game time");
    CLI11_PARSE(cli, argc, argv);

    if (options.content.empty()) {
        auto found = app::GameApp::FindContent(argv[0]);
        if (!found) {
            std::cerr << "zuv-game: cannot find the shipped content; pass --content DIR\n";
            return 2;
        }
        options.content = *found;
    }
    if (!script.empty()) return app::ScriptSession(options, std::cout).PlayFile(script);
    app::GameApp game(options);
    if (!game.Start()) return 2;
    game.Run();
    return game.Stop() ? 0 : 1;
}
