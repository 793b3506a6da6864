/*
 * Searches a route over the waypoint graph from the car to a step's target, draws it as a line and
 * turns an arrow along it. FindPathToTarget stores the target, has FindPath search the graph and
 * RetracePath fill path, then copies path to the line. TryShowNavArrow reads that target and path
 * afterwards, so a search has to come first. The graph is built on demand in FindPath and
 * GetNeighbors, and builtFrom_ keeps the containers its numbers refer to.
 */
#include "gameplay/missions/MissionNavigator.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"

namespace RaceMissions {

using platform::vehicle::WaypointContainer;

bool MissionNavigator::Node::operator==(const Node& other) const {
    const glm::vec3 d = position - other.position;
    return glm::dot(d, d) < RouteGraph::kSamePlaceSquared;
}

void MissionNavigator::SetPlayerAgent(engine::Transform* player) {
    agent = player;
    if (!_arrowPivot) return;
    if (player) {
        _arrowPivot->SetParent(player, true);
        _arrowPivot->set_localPosition({0, 1, 0});
    } else {
        _arrowPivot->SetParent(nullptr, true);
        _arrowPivot->set_position({0, 1, 0});
    }
}

float MissionNavigator::distanceToTarget() const {
    if (!agent || !target) return 0;
    return glm::distance(agent->position(), target->position());
}

const std::vector<MissionNavigator::Node>& MissionNavigator::FindPathToTarget(engine::Transform* targetPoint,
                                                                              bool showLine) {
    // The target is kept even when the search below fails, so the arrow can still point straight
    // at it.
    target = targetPoint;
    if (!agent || !target) {
        path.clear();
        engine::Log::Error("Не знайдено точки на шляху для агента або цілі!");
    } else {
        FindPath(agent->position(), target->position());
    }
    if (path.empty()) HideRoute();
    else if (showLine) ShowRoute();
    return path;
}

void MissionNavigator::TryShowNavArrow() {
    // A missing agent or target gives distance 0, which hides the arrow and, for a threshold of 0
    // or more, the line. With the default of 20, a distance of 25 shows both, 15 only the arrow
    // and 10 neither.
    const float d = distanceToTarget();
    if (_arrowPivot) _arrowPivot->gameObject().SetActive(d > kArrowDistance);
    if (_lineRenderer) _lineRenderer->set_enabled(d > _minimalDistanceToShowLine);
    if (d <= kArrowDistance || !_arrowPivot || !agent) return;
    _arrowPivot->SetParent(agent.get(), true);
    _arrowPivot->set_localPosition({0, 0.5f, 0});
    // The arrow is placed before it turns, because TurnArrow measures the direction from its
    // position.
    TurnArrow(d);
}

// Looking at a point and then dropping pitch and roll is a turn about the vertical axis
// towards it; straight above or below, the arrow keeps its heading.
void MissionNavigator::TurnArrow(float distance) {
    // With fewer than four nodes left after trimming, or close to the target, the arrow points
    // straight at the target instead of at the next waypoint.
    const bool alongRoute = path.size() >= 4 && distance > _minimalDistanceToShowLine;
    if (!alongRoute && !target) return;
    const glm::vec3 lookAt = alongRoute ? path.front().position : target->position();
    const glm::vec3 to = lookAt - _arrowPivot->position();
    if (to.x * to.x + to.z * to.z < 1e-12f) return;
    const float yaw = std::atan2(to.x, to.z);
    _arrowPivot->set_rotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

const std::vector<MissionNavigator::Node>& MissionNavigator::FindPath(glm::vec3 startPos, glm::vec3 targetPos) {
    RebuildGraphWhenChanged();
    // Cleared first, so each early return below answers an empty path, which FindPathToTarget
    // takes as a failure.
    path.clear();
    const int start = graph_.Nearest(startPos);
    const int goal = graph_.Nearest(targetPos);
    if (start < 0 || goal < 0) {
        engine::Log::Error("Не знайдено точки на шляху для агента або цілі!");
        return path;
    }
    if (!graph_.Search(start, goal, reverseOrDifferentContainerCostMultiplier, route_)) {
        const auto where = [this](int n) {
            const Node node = NodeOf(n);
            return (node.container ? node.container->name() : std::string("?")) + "[" + std::to_string(node.index) +
                   "]";
        };
        engine::Log::Info(">> // шлях не знайдено : " + where(start) + " -> " + where(goal));
        return path;
    }
    RetracePath(route_);
    return path;
}

// The route arrives start first; as built by following the predecessors back from the target,
// the start stands once more at the front, and the trimming rules below count it.
void MissionNavigator::RetracePath(const std::vector<std::int32_t>& route) {
    path.push_back(NodeOf(route.front()));
    for (const std::int32_t n : route) path.push_back(NodeOf(n));
    const glm::vec3 car = agent ? agent->position() : path.front().position;
    bool marked[2] = {false, false};
    // Needs more than three entries, so that dropping two leaves at least two; no trimming step
    // here empties a found route.
    if (path.size() > 3)
        for (std::size_t i = 0; i < 2; ++i) {
            if (glm::distance(path[i].position, car) >= kTrimDistance) break;
            marked[i] = true;
        }
    // Copies, because each erase shifts the elements. For a route A, B, C, D with the car 6 from
    // A, path starts as A, A, B, C, D and both A go, leaving B, C, D.
    const Node near[2] = {path[0], path[1]};
    for (std::size_t i = 0; i < 2; ++i)
        if (marked[i]) path.erase(std::find(path.begin(), path.end(), near[i]));
    if (path.size() >= 2 && path[0] == path[1]) path.erase(path.begin());
    // Drops a first node the car has about passed. With the two nodes 20 apart the limit is 22: a
    // car 21 from the second drops the first, one 25 away keeps it.
    if (path.size() >= 2 &&
        glm::distance(car, path[1].position) < 1.1f * glm::distance(path[0].position, path[1].position))
        path.erase(path.begin());
}

MissionNavigator::Node MissionNavigator::NodeOf(int graphNode) const {
    // Graph container numbers index builtFrom_, not waypointsContainers, which may have changed
    // since the build. parent stays -1, and the costs are those the graph holds now.
    const auto container = static_cast<std::size_t>(graph_.container(graphNode));
    Node node(graph_.position(graphNode), builtFrom_[container].get());
    node.index = graph_.index(graphNode);
    node.gCost = graph_.gCost(graphNode);
    node.hCost = graph_.hCost(graphNode);
    return node;
}

std::vector<glm::vec3> MissionNavigator::GetWayPointsVector3() const {
    std::vector<glm::vec3> points;
    points.reserve(path.size());
    for (const Node& node : path) points.push_back(node.position);
    return points;
}

std::vector<MissionNavigator::Node> MissionNavigator::GetNeighbors(const Node& node) {
    RebuildGraphWhenChanged();
    std::vector<Node> neighbours;
    for (int n = 0; n < graph_.nodeCount(); ++n) {
        // Matched by container and index, not by place; a node that matches none gets an empty
        // list.
        if (builtFrom_[static_cast<std::size_t>(graph_.container(n))].id() != node.container.id() ||
            graph_.index(n) != node.index)
            continue;
        for (const RouteGraph::Edge* e = graph_.edgesBegin(n); e != graph_.edgesEnd(n); ++e)
            neighbours.push_back(NodeOf(e->to));
        break;
    }
    return neighbours;
}

bool MissionNavigator::IsMovingBackwardsOrDifferentContainer(const Node& currentNode, const Node& neighbor) {
    return neighbor.container.get() != currentNode.container.get() || neighbor.index < currentNode.index;
}

float MissionNavigator::GetDistance(const Node& a, const Node& b) { return glm::distance(a.position, b.position); }

void MissionNavigator::FindAllWaypoints() {
    waypointsContainers.clear();
    for (WaypointContainer* container : WaypointContainer::AllEnabled()) waypointsContainers.emplace_back(container);
    FindPathToTarget(target.get(), true);
}

// Waypoints are read when the network is built; a changed list of containers (one gone,
// added or replaced) builds it again.
void MissionNavigator::RebuildGraphWhenChanged() {
    // built_ makes the first call build even when both lists are empty. Order counts too, since a
    // container's place in the list is its number in the graph.
    const bool same = built_ && builtFrom_.size() == waypointsContainers.size() &&
                      std::equal(builtFrom_.begin(), builtFrom_.end(), waypointsContainers.begin(),
                                 [](const engine::Ref<WaypointContainer>& a, const engine::Ref<WaypointContainer>& b) {
                                     return a.id() == b.id();
                                 });
    if (same) return;
    builtFrom_.clear();
    std::vector<std::vector<glm::vec3>> loops;
    for (const auto& ref : waypointsContainers) {
        builtFrom_.push_back(ref);
        // A null reference still adds an empty loop, so loop numbers stay in step with builtFrom_.
        auto& loop = loops.emplace_back();
        if (ref)
            for (const engine::Transform* point : ref->points()) loop.push_back(point->position());
    }
    graph_.Build(loops);
    route_.reserve(static_cast<std::size_t>(graph_.nodeCount()));
    path.reserve(static_cast<std::size_t>(graph_.nodeCount()) + 1);
    built_ = true;
}

// The route lies on the line's own ground plane, so that raising the line's object lifts the
// ribbon over the roads the waypoints lie on.
void MissionNavigator::ShowRoute() {
    if (!_lineRenderer) return;
    const engine::Transform& space = _lineRenderer->transform();
    auto& points = _lineRenderer->points;
    points.clear();
    for (const Node& node : path) {
        glm::vec3 local = space.InverseTransformPoint(node.position);
        local.y = 0;
        points.push_back(local);
    }
}

void MissionNavigator::HideRoute() {
    if (!_lineRenderer) return;
    // The points go too, because TryShowNavArrow enables the line again by distance alone.
    _lineRenderer->points.clear();
    _lineRenderer->set_enabled(false);
}

}  // namespace RaceMissions
