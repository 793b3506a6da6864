#pragma once

#include <string_view>
#include <vector>

#include "app/ScriptCommand.hpp"
#include "app/ScriptError.hpp"

namespace app {

class ScriptLine;

/// A script read in full: its commands in order, and every fault found on the way.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;
};

/// Reads the session script language (docs/sessions.md). It checks all the text alone can
/// tell — commands, their arguments, their order around the start of the game — so that a
/// malformed script is refused before it plays; what needs the running game (objects,
/// registered types) is checked when the command plays.
class ScriptParser {
public:
    static ParsedScript Parse(std::string_view text);
    /// Reads one command line whose values are in place; a ScriptError when it is malformed.
    static cmd::Action ParseCommand(ScriptLine& line);
};

/// `tap PATH [N]` (in ScriptSessionTap.cpp).
cmd::Action ParseTap(ScriptLine& line);

}  // namespace app
