/*
 * Keeps the start-up hooks of both stages in one list, in registration order, and runs those of
 * the stage asked for.
 */
#include "engine/Startup.hpp"

#include <vector>

#include "engine/Context.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {

struct Hook {
    StartupStage stage;
    std::string name;
    Action run;
};

struct Registered {
    std::vector<Hook> hooks;
};

std::vector<Hook>& Hooks() {
    return Context::Of<Registered>().hooks;
}

}  // namespace

void Startup::Register(StartupStage stage, std::string name, Action hook) {
    auto& hooks = Hooks();
    for (auto& existing : hooks)
        if (existing.name == name) {
            // Assigned in place, so the hook keeps its turn; its stage may change, as names are
            // unique across both stages.
            existing = {stage, std::move(name), std::move(hook)};
            return;
        }
    hooks.push_back({stage, std::move(name), std::move(hook)});
}

void Startup::Run(StartupStage stage) {
    // Runs from a copy, so a hook may call `Register` without invalidating this loop; what it adds
    // waits for a later `Run`.
    const auto hooks = Hooks();
    for (const auto& hook : hooks) {
        if (hook.stage != stage) continue;
        try {
            hook.run();
        } catch (...) {
            Log::CurrentException("start-up hook " + hook.name);
        }
    }
}

std::vector<std::string> Startup::Names(StartupStage stage) {
    std::vector<std::string> names;
    for (const auto& hook : Hooks())
        if (hook.stage == stage) names.push_back(hook.name);
    return names;
}

}  // namespace engine
