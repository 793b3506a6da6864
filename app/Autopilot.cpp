#include "app/Autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>

#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace app {
namespace {

using platform::vehicle::WaypointContainer;

constexpr float kCruise = 28;  // km/h along the route
constexpr float kCorner = 14;  // km/h into a sharp turn
constexpr float kBackUp = 15;  // units: a place behind nearer than this is backed up to
constexpr float kBacking = 8;  // km/h, at most, backing up
constexpr float kAtRest = 2;   // km/h

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// A change of loop costs as much as this many more units of road, so that a route keeps to its
// lane and crosses where it has to, not at every waypoint beside a neighbouring loop.
constexpr float kLoopChange = 10;

struct Graph {
    std::vector<glm::vec3> points;
    std::vector<std::size_t> loopOf;
    std::vector<std::vector<std::size_t>> links;
};

void CollectLoops(engine::SceneObject& at, std::vector<std::vector<glm::vec3>>& loops) {
    if (!at.activeInHierarchy()) return;
    if (auto* container = at.GetComponent<WaypointContainer>()) {
        std::vector<glm::vec3> loop;
        for (engine::Transform* point : container->points()) loop.push_back(Flat(point->position()));
        if (!loop.empty()) loops.push_back(std::move(loop));
    }
    for (const auto& child : at.children()) CollectLoops(*child, loops);
}

// Each loop's neighbours are joined both ways (a road may be driven either way), and waypoints
// of different loops that lie close are joined too.
Graph RoadGraph() {
    std::vector<std::vector<glm::vec3>> loops;
    engine::World::Get().scenes().ForEachRoot([&](engine::SceneObject& root) { CollectLoops(root, loops); });
    Graph graph;
    std::vector<std::size_t>& loopOf = graph.loopOf;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const std::size_t first = graph.points.size();
        for (std::size_t i = 0; i < loops[l].size(); ++i) {
            graph.points.push_back(loops[l][i]);
            loopOf.push_back(l);
            graph.links.push_back(
                {first + (i + 1) % loops[l].size(), first + (i + loops[l].size() - 1) % loops[l].size()});
        }
    }
    for (std::size_t a = 0; a < graph.points.size(); ++a)
        for (std::size_t b = a + 1; b < graph.points.size(); ++b)
            if (loopOf[a] != loopOf[b] && glm::distance(graph.points[a], graph.points[b]) < Autopilot::kJunctionReach) {
                graph.links[a].push_back(b);
                graph.links[b].push_back(a);
            }
    return graph;
}

std::size_t Nearest(const Graph& graph, glm::vec3 at) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < graph.points.size(); ++i)
        if (glm::distance(graph.points[i], at) < glm::distance(graph.points[best], at)) best = i;
    return best;
}

// The shortest chain of waypoints from `from` to `to` (Dijkstra over the joined loops).
std::vector<glm::vec3> ShortestPath(const Graph& graph, std::size_t from, std::size_t to) {
    std::vector<float> cost(graph.points.size(), std::numeric_limits<float>::infinity());
    std::vector<std::size_t> previous(graph.points.size(), from);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[from] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [c, at] = open.top();
        open.pop();
        if (c > cost[at]) continue;
        for (std::size_t next : graph.links[at]) {
            const float change = graph.loopOf[at] == graph.loopOf[next] ? 0 : kLoopChange;
            const float through = c + glm::distance(graph.points[at], graph.points[next]) + change;
            if (through < cost[next]) {
                cost[next] = through;
                previous[next] = at;
                open.push({through, next});
            }
        }
    }
    std::vector<glm::vec3> path;
    if (!std::isfinite(cost[to])) return path;
    for (std::size_t at = to; at != from; at = previous[at]) path.push_back(graph.points[at]);
    path.push_back(graph.points[from]);
    std::reverse(path.begin(), path.end());
    return path;
}

// Drops the waypoints in the middle of straight runs: the car steers for the end of a straight
// rather than for a point a few units ahead, which a long car cannot turn onto.
std::vector<glm::vec3> Corners(const std::vector<glm::vec3>& path) {
    std::vector<glm::vec3> corners;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0 && i + 1 < path.size()) {
            const glm::vec3 in = path[i] - corners.back(), out = path[i + 1] - path[i];
            const float cross = in.x * out.z - in.z * out.x;
            if (glm::dot(in, out) > 0 && std::abs(cross) < 1e-3f * glm::length(in) * glm::length(out)) continue;
        }
        corners.push_back(path[i]);
    }
    return corners;
}

}  // namespace

Autopilot::Autopilot(const platform::vehicle::CarController& car, glm::vec3 destination) {
    const Graph graph = RoadGraph();
    const glm::vec3 start = Flat(car.position());
    destination = Flat(destination);
    // A place nearer than the roads is driven to straight.
    if (!graph.points.empty()) {
        const std::size_t from = Nearest(graph, start), to = Nearest(graph, destination);
        if (glm::distance(start, destination) > glm::distance(start, graph.points[from]))
            route_ = Corners(ShortestPath(graph, from, to));
    }
    route_.push_back(destination);
}

platform::vehicle::VehicleInput Autopilot::Steer(const platform::vehicle::CarController& car) {
    const glm::vec3 at = Flat(car.position());
    while (next_ + 1 < route_.size() && glm::distance(at, route_[next_]) < kWaypointReach) ++next_;
    const glm::vec3 target = route_[next_];
    const glm::vec3 forward = glm::normalize(Flat(car.transform().forward()) + glm::vec3(0, 0, 1e-6f));
    const glm::vec3 toTarget = target - at;
    const float distance = glm::length(toTarget);
    const glm::vec3 direction = distance > 1e-3f ? toTarget / distance : forward;
    // Signed angle from the car's heading to the target, positive to the right.
    const float angle = std::atan2(forward.z * direction.x - forward.x * direction.z, glm::dot(forward, direction));
    const float degrees = angle * 180 / 3.14159265f;
    platform::vehicle::VehicleInput input;
    const bool last = next_ + 1 == route_.size();
    // A place left behind close by is backed up to rather than circled round.
    if (last && std::abs(degrees) > 100 && distance < kBackUp) {
        input.steering = std::clamp(-(degrees > 0 ? 180 - degrees : -180 - degrees) / car.maxSteerAngle, -1.0f, 1.0f);
        input.throttle = car.speed() < kBacking ? -0.5f : 0;
        input.brake = car.speed() < kBacking ? 0 : 1;
        return input;
    }
    input.steering = std::clamp(degrees / std::max(car.maxSteerAngle, 1.0f), -1.0f, 1.0f);
    float wanted = std::abs(degrees) > 35 ? kCorner : kCruise;
    if (last) wanted = distance < kArrival ? 0 : std::min(wanted, std::max(3.0f, distance));
    const float speed = car.speed();
    input.throttle = speed < wanted ? std::clamp((wanted - speed) / 10, 0.2f, 1.0f) : 0;
    if (speed > wanted + 2) input.brake = std::clamp((speed - wanted) / 10, 0.3f, 1.0f);
    return input;
}

bool Autopilot::Arrived(const platform::vehicle::CarController& car) const {
    return glm::distance(Flat(car.position()), route_.back()) < kArrival && std::abs(car.speed()) < kAtRest;
}

}  // namespace app
