#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `point PATH`, `point none`: the mouse over a world object seen through the main camera.
cmd::Action ParsePoint(ScriptLine& line);

}  // namespace app
