/*
 * Resolves a container's waypoints to live transforms and keeps the context's list of enabled
 * containers, which OnEnable and OnDisable maintain. Lookups by index and by distance both go
 * through points(), which builds its result anew on each call. An index therefore counts live
 * waypoints at that moment and can shift when one is destroyed.
 */
#include "platform/vehicle/WaypointContainer.hpp"

#include <glm/geometric.hpp>

#include "engine/Context.hpp"

namespace platform::vehicle {
namespace {

struct ContainerState {
    std::vector<engine::Ref<WaypointContainer>> enabled;
};

ContainerState& CurrentWaypointContainer() { return engine::Context::Of<ContainerState>(); }

}  // namespace

std::vector<WaypointContainer*> WaypointContainer::AllEnabled() {
    std::vector<WaypointContainer*> live;
    // Dead references are skipped, not removed.
    for (const auto& ref : CurrentWaypointContainer().enabled)
        if (ref) live.push_back(ref.get());
    return live;
}

void WaypointContainer::OnEnable() { CurrentWaypointContainer().enabled.emplace_back(this); }

void WaypointContainer::OnDisable() { std::erase(CurrentWaypointContainer().enabled, engine::Ref<WaypointContainer>(this)); }

std::vector<engine::Transform*> WaypointContainer::points() const {
    std::vector<engine::Transform*> live;
    for (const auto& ref : waypoints)
        if (ref) live.push_back(ref.get());
    // The test is on the list as filled in, not on what is still alive: if all listed waypoints
    // are gone, the result is empty and the children are not used.
    if (!waypoints.empty()) return live;
    for (int i = 0; i < transform().childCount(); ++i) live.push_back(transform().GetChild(i));
    return live;
}

glm::vec3 WaypointContainer::point(int index) const {
    const auto live = points();
    if (live.empty()) return transform().position();
    const int n = static_cast<int>(live.size());
    // The second modulo handles negative indices: with 4 waypoints, -1 gives -1, then 3, and 5
    // gives 1.
    return live[static_cast<std::size_t>(((index % n) + n) % n)]->position();
}

int WaypointContainer::NearestIndex(glm::vec3 position) const {
    const auto live = points();
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(live.size()); ++i) {
        const float d = glm::distance(live[static_cast<std::size_t>(i)]->position(), position);
        // The strict comparison keeps the lowest index on a tie.
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace platform::vehicle
