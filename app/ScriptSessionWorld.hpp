#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `point PATH`, `point none`: the mouse over a world object seen through the main camera.
cmd::Action ParsePoint(ScriptLine& line);
/// `tap PATH`: the mouse down and up on a world object seen through the main camera.
cmd::Action ParseTap(ScriptLine& line);

}  // namespace app
