#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `bridge review shown|failed`, `bridge update skip|download N|installed`.
cmd::Action ParseBridge(ScriptLine& line);

}  // namespace app
