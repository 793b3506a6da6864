#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `expect ghost PATH driving|none`
cmd::Action ParseExpectGhost(ScriptLine& line);
/// `expect replay PATH playing [step N|end]` or `expect replay PATH stopped`
cmd::Action ParseExpectReplay(ScriptLine& line);
/// `expect best-run RACE CAR below STEPS` or `expect best-run RACE CAR none`
cmd::Action ParseExpectBestRun(ScriptLine& line);

}  // namespace app
