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

std::vector<EventSystem*>& Enabled() {
    return Context::Of<Systems>().enabled;
}

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
