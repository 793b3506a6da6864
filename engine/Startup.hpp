#pragma once

#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

ENGINE_ENUM(StartupStage, int, BeforeSceneLoad = 0, AfterSceneLoad = 1)

/// Start-up hooks: functions run once before the first scene loads, or right after it has
/// loaded (its objects exist and have been created, none has started). Hooks of one stage
/// run in registration order; a hook that throws is reported and the others still run.
class Startup {
public:
    /// Adds a hook; registering a name again replaces that hook where it stands.
    static void Register(StartupStage stage, std::string name, Action hook);
    static void Run(StartupStage stage);
    /// The names of the hooks of `stage`, in the order they run.
    static std::vector<std::string> Names(StartupStage stage);
};

}  // namespace engine
