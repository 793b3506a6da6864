#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/FieldCodec.hpp"
#include "engine/Line.hpp"
#include "engine/Object.hpp"
#include "engine/RecordCodec.hpp"
#include "engine/Transform.hpp"
#include "gameplay/missions/RouteGraph.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace RaceMissions {

/// Guides the player to a mission step's target: a route through the road network (the
/// waypoint loops of `waypointsContainers`) drawn as a line, and an arrow over the car that
/// turns towards the way to go.
class MissionNavigator : public engine::Component {
public:
    /// One waypoint of a route.
    struct Node {
        Node() = default;
        Node(glm::vec3 pos, platform::vehicle::WaypointContainer* container) : position(pos), container(container) {}

        glm::vec3 position{0, 0, 0};
        float gCost = 0;
        float hCost = 0;
        /// The predecessor's place in the graph of the last search, -1 for none.
        std::int32_t parent = -1;
        engine::Ref<platform::vehicle::WaypointContainer> container;
        /// The waypoint's index in its container, -1 when it stands for none.
        std::int32_t index = -1;

        float fCost() const { return gCost + hCost; }
        /// At the same place (closer than 1e-5); costs, parents and containers do not count.
        bool operator==(const Node& other) const;
    };

    static constexpr float kArrowDistance = 10;
    static constexpr float kTrimDistance = 10;

    engine::Ref<engine::Transform> agent;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> _arrowPivot;
    engine::Ref<engine::Line> _lineRenderer;
    std::vector<engine::Ref<platform::vehicle::WaypointContainer>> waypointsContainers;
    float _minimalDistanceToShowLine = 20;
    /// The current route, first node nearest the car; empty for none.
    std::vector<Node> path;
    float reverseOrDifferentContainerCostMultiplier = 1.5f;

    /// Follows a new car (none: the arrow stands alone at (0, 1, 0)).
    void SetPlayerAgent(engine::Transform* player);
    /// Straight-line distance from `agent` to `target` (0 while either is missing).
    float distanceToTarget() const;
    /// Searches a route to `targetPoint` and, when `showLine`, draws it on the line's own ground
    /// plane; a failed search clears the line, so no stale route is left on show. Answers
    /// `path` (empty for none).
    const std::vector<Node>& FindPathToTarget(engine::Transform* targetPoint, bool showLine);
    /// Arrow and line visibility and the arrow's turn; every frame of a step.
    void TryShowNavArrow();
    /// The route search between two world positions, from and to their nearest waypoints; the
    /// result is also `path`.
    const std::vector<Node>& FindPath(glm::vec3 startPos, glm::vec3 targetPos);
    /// The positions of the `path` nodes, in order.
    std::vector<glm::vec3> GetWayPointsVector3() const;
    /// Nodes reachable in one move: the previous and the next waypoint of the node's loop, then
    /// the same place in the other containers.
    std::vector<Node> GetNeighbors(const Node& node);
    /// The move goes to another container or to a smaller index of the same one.
    static bool IsMovingBackwardsOrDifferentContainer(const Node& currentNode, const Node& neighbor);
    static float GetDistance(const Node& a, const Node& b);
    /// Fills `waypointsContainers` with every active container of the scene and shows the
    /// route from `agent` to `target`.
    void FindAllWaypoints();

private:
    void RebuildGraphWhenChanged();
    Node NodeOf(int graphNode) const;
    /// Builds `path` from a found route (start first) and trims it near the car.
    void RetracePath(const std::vector<std::int32_t>& route);
    void ShowRoute();
    void HideRoute();
    void TurnArrow(float distance);

    RouteGraph graph_;
    std::vector<engine::Ref<platform::vehicle::WaypointContainer>> builtFrom_;
    bool built_ = false;
    std::vector<std::int32_t> route_;
};

}  // namespace RaceMissions

template <>
struct engine::FieldCodec<RaceMissions::MissionNavigator::Node>
    : engine::RecordCodec<RaceMissions::MissionNavigator::Node> {};
