#include "engine/EventSystem.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The enable hooks keep this list; the engine runs the disable hook before destroying.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
