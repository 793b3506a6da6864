#include <iostream>

#include "app/CommandLine.hpp"
#include "app/ContentCheck.hpp"
#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"

int main(int argc, char** argv) {
    app::CommandLine line;
    if (const auto status = app::ReadCommandLine(argc, argv, line, std::cout, std::cerr)) return *status;
    app::GameOptions& options = line.options;
    if (line.check && !line.check->empty()) options.content = *line.check;
    if (options.content.empty()) {
        auto found = app::GameApp::FindContent(argv[0]);
        if (!found) {
            std::cerr << "zuv-game: cannot find the shipped content; pass --content DIR\n";
            return 2;
        }
        options.content = *found;
    }
    if (line.version) {
        std::cout << app::GameApp::VersionLine(options.content) << "\n";
        return 0;
    }
    if (line.check) return app::ContentCheck(options.content).Run(std::cout) == 0 ? 0 : 1;
    // A session keeps the simulated clock, so that it plays the same in a window.
    if (!line.script.empty()) return app::ScriptSession(options, std::cout).PlayFile(line.script);
    // A recording counts frames, so that its playback steps as it did.
    options.wallClock = options.record.empty();
    app::GameApp game(options);
    if (!game.Start()) return game.storeInUse() ? 1 : 2;
    const bool written = game.Run();
    const bool saved = game.Stop();
    return written && saved ? 0 : 1;
}
