#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/GameApp.hpp"

namespace app {

/// Exit status of every usage error: an unknown option, a bad value, options that cannot go
/// together (sysexits' EX_USAGE, apart from a session's 0, 1 and 2).
inline constexpr int kUsageError = 64;

/// What `zuv-game`'s command line asks for.
struct CommandLine {
    GameOptions options;
    std::filesystem::path script;                 ///< play this session; empty: play the game
    std::optional<std::filesystem::path> check;   ///< --check-content, with its folder (empty: the content's)
    bool version = false;                         ///< print the version line and end
};

/// Reads the arguments into `line`. The exit status when the program ends here: 0 after the
/// help is printed on `out`, kUsageError after one plain line on `err` saying what was expected.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, CommandLine& line, std::ostream& out,
                                   std::ostream& err);

}  // namespace app
