#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `keydown NAME`
cmd::Action ParseKeyDown(ScriptLine& line);
/// `keyup NAME`
cmd::Action ParseKeyUp(ScriptLine& line);
/// `pointer down|move|up X Y [mouse|finger N]`
cmd::Action ParsePointer(ScriptLine& line);

}  // namespace app
