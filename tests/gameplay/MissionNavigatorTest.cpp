/*
 * Checks the route search over loops of waypoints and what is shown of its result. Waypoints of
 * one container form a closed ring, and rings are joined where two waypoints share a place. The
 * first tests take the search apart into neighbours, the backwards rule and its cost; later ones
 * run whole searches and look at the points, the line and the log. The fixture wires one navigator
 * to a line, an arrow, a car and a goal, and the tests add the rings they need.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Line.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "platform/vehicle/WaypointContainer.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using platform::vehicle::WaypointContainer;
using RaceMissions::MissionNavigator;
using Node = MissionNavigator::Node;

class Navigator : public zuv::test::GameFixture {
protected:
    // The line and the arrow are handed over before SetPlayerAgent, because that call already
    // hangs the arrow on the agent.
    void SetUp() override {
        GameFixture::SetUp();
        auto* object = SceneObject::Create("Navigator");
        navigator = object->AddComponent<MissionNavigator>();
        line = SceneObject::Create("Route")->AddComponent<engine::Line>();
        navigator->_lineRenderer = line;
        arrow = &SceneObject::Create("Arrow")->transform();
        navigator->_arrowPivot = arrow;
        agent = &SceneObject::Create("Car")->transform();
        goal = &SceneObject::Create("Goal")->transform();
        navigator->SetPlayerAgent(agent);
    }

    // The waypoints are placed before the container component is added, so it meets a finished
    // ring. Names count up from Loop0 in order of creation, which the expected log text of a
    // failed search relies on. With join false the ring exists in the scene but is not part of the
    // navigator's network.
    WaypointContainer* Loop(const std::vector<glm::vec3>& points, bool join = true) {
        auto* object = SceneObject::Create("Loop" + std::to_string(loops++));
        for (std::size_t i = 0; i < points.size(); ++i)
            SceneObject::Create("Waypoint_" + std::to_string(i), &object->transform())
                ->transform()
                .set_position(points[i]);
        auto* container = object->AddComponent<WaypointContainer>();
        if (join) navigator->waypointsContainers.emplace_back(container);
        return container;
    }

    // The constructor is given just the place and the container, so the index has to be set
    // afterwards.
    static Node At(WaypointContainer* container, int index) {
        Node node(container->point(index), container);
        node.index = index;
        return node;
    }

    // Both ends are moved before the search, since it starts from where the agent stands. The
    // points come back after the trimming near the car, so the first may not be the waypoint
    // nearest to it.
    std::vector<glm::vec3> Route(glm::vec3 from, glm::vec3 to) {
        agent->set_position(from);
        goal->set_position(to);
        navigator->FindPathToTarget(goal, true);
        return navigator->GetWayPointsVector3();
    }

    MissionNavigator* navigator = nullptr;
    engine::Line* line = nullptr;
    engine::Transform* arrow = nullptr;
    engine::Transform* agent = nullptr;
    engine::Transform* goal = nullptr;
    int loops = 0;
};

TEST_F(Navigator, NeighboursArePreviousThenNextThenTheSamePlaceInOtherContainers) {
    auto* five = Loop({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    auto* crossing = Loop({{5, 0, 50}, {-0.0f, 0, 0}, {5, 0, -50}});  // -0 is the same place as 0
    auto* beside = Loop({{0, 0, 2e-5f}, {10, 0, 50}});                // farther than 1e-5: no junction
    const auto indices = [](const std::vector<Node>& nodes) {
        std::vector<std::pair<const WaypointContainer*, int>> out;
        for (const Node& n : nodes) out.emplace_back(n.container.get(), n.index);
        return out;
    };
    using P = std::vector<std::pair<const WaypointContainer*, int>>;
    // Index 0 wraps back to 4 for the previous neighbour; the junction comes last.
    EXPECT_EQ(indices(navigator->GetNeighbors(At(five, 0))), (P{{five, 4}, {five, 1}, {crossing, 1}}));
    EXPECT_EQ(indices(navigator->GetNeighbors(At(five, 4))), (P{{five, 3}, {five, 0}}));
    EXPECT_EQ(indices(navigator->GetNeighbors(At(crossing, 1))), (P{{crossing, 0}, {crossing, 2}, {five, 0}}));
    // In a ring of two the previous and the next waypoint are the same one, and it is listed
    // twice. A single waypoint is likewise its own neighbour twice, so callers have to cope with
    // duplicates.
    EXPECT_EQ(indices(navigator->GetNeighbors(At(beside, 0))), (P{{beside, 1}, {beside, 1}}));
    auto* single = Loop({{0, 9, 9}});
    EXPECT_EQ(indices(navigator->GetNeighbors(At(single, 0))), (P{{single, 0}, {single, 0}}));
}

TEST_F(Navigator, BackwardsMeansASmallerIndexOrAnotherContainer) {
    auto* five = Loop({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    auto* other = Loop({{40, 0, 0}, {50, 0, 0}});
    // The rule compares indices and knows nothing of the ring. The closing step 4 -> 0 therefore
    // counts as backwards, while 0 -> 4 counts as forwards. Equal indices in one container are not
    // backwards.
    const struct {
        Node from, to;
        bool backwards;
    } cases[] = {
        {At(five, 4), At(five, 0), true},  {At(five, 0), At(five, 4), false},  // the wrap-around
        {At(five, 1), At(five, 2), false}, {At(five, 2), At(five, 1), true},    {At(five, 0), At(five, 0), false},
        {At(five, 4), At(other, 0), true}, {At(other, 0), At(other, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissionNavigator::IsMovingBackwardsOrDifferentContainer(c.from, c.to), c.backwards)
            << c.from.index << " -> " << c.to.index;
}

// From waypoint 2 back to 1 directly, or ahead round the loop through one short wrap-around.
TEST_F(Navigator, BackwardsMovesCostTheMultiplier) {
    Loop({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {41, 0, 0}, {0.5f, 0, 0}});
    agent->set_position({50, 0, 50});  // far from the route: nothing trimmed
    // Direct, the 20 units from 40 to 20 are a backwards move: 20 * 1.5 = 30. Round the ring the
    // steps are 1, 40.5, 0.5 and 20, of which the wrap-around 0.5 is multiplied: 1 + 40.5 + 0.75 +
    // 20 = 62.25. At a multiplier of 4 this becomes 80 against 63.5, and the long way wins. The
    // third row repeats the first, so a price kept from the second search would show up.
    const struct {
        float multiplier;
        std::vector<glm::vec3> route;
    } cases[] = {
        {1.5f, {{40, 0, 0}, {20, 0, 0}}},                                       // 30 against 62.25
        {4.0f, {{40, 0, 0}, {41, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {20, 0, 0}}},  // 80 against 63.5
        {1.5f, {{40, 0, 0}, {20, 0, 0}}},                                       // priced again on the way back
    };
    for (const auto& c : cases) {
        navigator->reverseOrDifferentContainerCostMultiplier = c.multiplier;
        // One unit off the road, (40, 0, -1) is 1 from waypoint 2 and about 1.41 from waypoint 3,
        // so the start is not in doubt.
        navigator->FindPath({40, 0, -1}, {20, 0, -1});
        EXPECT_EQ(navigator->GetWayPointsVector3(), c.route) << c.multiplier;
    }
}

TEST_F(Navigator, RoutesCrossAtJunctionsAndTheLineLiesOnItsOwnPlane) {
    Loop({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}});
    // This ring shares the corner (30, 0, 30) with the first, which is the one way across.
    Loop({{30, 0, 30}, {30, 0, 60}, {60, 0, 60}, {60, 0, 30}});
    line->transform().set_position({5, 0.2f, 5});  // above the roads
    const auto route = Route({-20, 0, -20}, {61, 0, 61});
    EXPECT_EQ(route.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(route.back(), glm::vec3(60, 0, 60));
    EXPECT_NE(std::find(route.begin(), route.end(), glm::vec3(30, 0, 30)), route.end());
    ASSERT_EQ(line->points.size(), route.size());
    // The line's points are relative to its own x and z, so the route's (0, 0, 0) is held as (-5,
    // 0, -5). The height is not taken off: the points keep y = 0 there, and the line stays at its
    // own 0.2 instead of sinking to the road.
    for (std::size_t i = 0; i < route.size(); ++i) EXPECT_EQ(line->points[i] + glm::vec3(5, 0, 5), route[i]);
}

TEST_F(Navigator, ANetworkThatChangesIsBuiltAgain) {
    Loop({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}});
    auto* far = Loop({{100, 0, 100}, {100, 0, 130}, {130, 0, 130}}, false);
    // The far ring is not in the network yet, so the route ends at the known waypoint nearest to
    // the goal.
    EXPECT_EQ(Route({-5, 0, 0}, {131, 0, 131}).back(), glm::vec3(30, 0, 30));
    navigator->waypointsContainers.emplace_back(far);
    // Its two ends lie on a corner of either ring. The same navigator has already searched once,
    // so the new rings are found only if it drops the network it built then.
    Loop({{30, 0, 30}, {100, 0, 100}});  // a bridge
    EXPECT_EQ(Route({-5, 0, 0}, {131, 0, 131}).back(), glm::vec3(130, 0, 130));
}

TEST_F(Navigator, AFailedSearchLogsAndClearsTheLine) {
    Loop({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}});
    Route({-1, 0, 0}, {31, 0, 31});
    // The line has to hold points first, or the clearing below would prove nothing.
    ASSERT_FALSE(line->points.empty());
    Loop({{200, 0, 200}, {200, 0, 230}});  // an island
    EXPECT_TRUE(Route({-1, 0, 0}, {200, 0, 231}).empty());
    // The message says that no path was found and names both ends by container and index: the car
    // is nearest to waypoint 0 of the first ring, the goal to waypoint 1 of the island.
    EXPECT_EQ(CountLog(">> // шлях не знайдено : Loop0[0] -> Loop1[1]"), 1);
    EXPECT_TRUE(line->points.empty());
    EXPECT_FALSE(line->enabled());

    // With no waypoints there is not even an end to start from. This is a separate error, which
    // says that no points were found for the agent or the target.
    navigator->waypointsContainers.clear();
    EXPECT_TRUE(Route({-1, 0, 0}, {31, 0, 31}).empty());
    EXPECT_EQ(CountLog("Error: Не знайдено точки на шляху для агента або цілі!"), 1);
}

// The found route starts with its start node twice; the rules trim the nodes near the car.
TEST_F(Navigator, TrimmingNearTheCar) {
    const glm::vec3 farAway{60, 0, 200};
    // In the first case the found path is 0, 0, 8, 30, 60. Both zeros are 1 from the car and go,
    // while 8, at a distance of 9, stays. In the third the path is 0, 0, 8, which is too short to
    // trim, and the doubled start comes back as a single 0. In the fourth the first node is 12
    // away, so nothing behind it is looked at.
    const struct {
        const char* name;
        std::vector<float> xs;  // waypoints along x, the loop closing far away
        glm::vec3 car;
        float targetX;
        std::vector<float> route;
    } cases[] = {
        {"first two near go, a third near one stays", {0, 8, 30, 60}, {-1, 0, 0}, 60, {8, 30, 60}},
        {"the car past the next node's share", {0, 2, 40, 60}, {-1, 0, 0}, 60, {40, 60}},
        {"three nodes are never trimmed", {0, 8, 30, 60}, {-1, 0, 0}, 8, {0, 8}},
        {"a far first node stops the trimming", {0, 8, 30, 60}, {-12, 0, 0}, 60, {0, 8, 30, 60}},
    };
    for (const auto& c : cases) {
        // Rings of earlier cases stay in the scene; taking them out of the list keeps them out of
        // the search.
        navigator->waypointsContainers.clear();
        std::vector<glm::vec3> points;
        for (float x : c.xs) points.push_back({x, 0, 0});
        // The detour over this point is more than 400 long, so the route to the target runs
        // straight along x.
        points.push_back(farAway);
        Loop(points);
        std::vector<glm::vec3> expected;
        for (float x : c.route) expected.push_back({x, 0, 0});
        EXPECT_EQ(Route(c.car, {c.targetX, 0, 1}), expected) << c.name;
    }
}

TEST_F(Navigator, ArrowAndLineThresholds) {
    // The route's first node lies west of the car, the target north of it.
    for (float x : {-50.0f, -40.0f, -30.0f, -20.0f}) navigator->path.emplace_back(glm::vec3(x, 0, 0), nullptr);
    const glm::vec3 north{0, 0, 1}, west{-1, 0, 0};
    // The arrow shows beyond 10 and the line beyond 20, both limits excluded. The arrow turns to
    // the route's first node when the line is shown and the path has more than three nodes;
    // otherwise it points straight at the target. That is why 20.01 gives west with four nodes and
    // north with three.
    const struct {
        float distance;
        std::size_t nodes;
        bool arrow, line;
        glm::vec3 heading;
    } cases[] = {
        {10, 4, false, false, {}},     {10.01f, 4, true, false, north}, {20, 4, true, false, north},
        {20.01f, 4, true, true, west}, {20.01f, 3, true, true, north},
    };
    for (const auto& c : cases) {
        // The count goes from 4 to 3 and does not grow, so the filler node is not used.
        navigator->path.resize(c.nodes, Node({-20, 0, 0}, nullptr));
        // The arrow is detached and turned away before each call, so the parent, place and heading
        // below must come from TryShowNavArrow and not from the case before.
        arrow->SetParent(nullptr, true);
        arrow->set_rotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
        goal->set_position({0, 0, c.distance});
        navigator->target = goal;
        navigator->TryShowNavArrow();
        EXPECT_EQ(arrow->gameObject().activeSelf(), c.arrow) << c.distance;
        EXPECT_EQ(line->enabled(), c.line) << c.distance;
        if (!c.arrow) continue;
        EXPECT_EQ(arrow->parent(), agent);
        EXPECT_EQ(arrow->localPosition(), glm::vec3(0, 0.5f, 0));
        EXPECT_LT(glm::distance(arrow->forward(), c.heading), 1e-4f) << c.distance << " with " << c.nodes;
    }
}

TEST_F(Navigator, TheArrowFollowsTheAgent) {
    agent->set_position({5, 0, 5});
    navigator->SetPlayerAgent(agent);
    EXPECT_EQ(arrow->parent(), agent);
    EXPECT_EQ(arrow->localPosition(), glm::vec3(0, 1, 0));
    navigator->SetPlayerAgent(nullptr);
    EXPECT_EQ(arrow->parent(), nullptr);
    // Without an agent the arrow gets the same offset as a place in the world; it does not stay at
    // (5, 1, 5), where the car left it.
    EXPECT_EQ(arrow->position(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(navigator->agent);
}

}  // namespace
