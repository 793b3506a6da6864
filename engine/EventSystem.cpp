#include "engine/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/Context.hpp"

namespace engine {
namespace {

// The enable hooks keep this list; the engine runs the disable hook before destroying.
struct Systems {
    std::vector<EventSystem*> enabled;
};

std::vector<EventSystem*>& EnabledSystems() {
    return Context::Of<Systems>().enabled;
}

}  // namespace

EventSystem* EventSystem::current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().front(); }

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() { std::erase(EnabledSystems(), this); }

}  // namespace engine
