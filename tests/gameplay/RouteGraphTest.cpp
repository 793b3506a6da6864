/*
 * Checks RouteGraph::Nearest against a plain scan of all nodes, on networks chosen for ties,
 * missing extent and extreme coordinates. Each network is built from loops of points, then queried
 * at its own nodes, around them and far away. The indices must be equal, not just the distances,
 * so the choice among equally close nodes is part of the contract.
 */
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/missions/RouteGraph.hpp"

namespace {

using Loops = std::vector<std::vector<glm::vec3>>;
using RaceMissions::RouteGraph;

// The nearest node as a scan of every node in order finds it: the first of equals wins.
int ScanNearest(const RouteGraph& graph, glm::vec3 position) {
    int best = -1;
    float bestSquared = 0;
    for (int n = 0; n < graph.nodeCount(); ++n) {
        const glm::vec3 d = graph.position(n) - position;
        const float squared = glm::dot(d, d);
        // The test on best takes node 0 whatever its distance. When every squared distance
        // overflows to infinity, as for the query at 1e30, no later node is smaller and node 0
        // stays the answer.
        if (best < 0 || squared < bestSquared) best = n, bestSquared = squared;
    }
    return best;
}

Loops RandomLoops(std::uint32_t seed, int loops, int points, float spread) {
    // A fixed seed repeats the same points on every run, so a failure can be reproduced.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> at(-spread, spread);
    Loops out(static_cast<std::size_t>(loops));
    for (auto& loop : out)
        for (int i = 0; i < points; ++i) loop.push_back({at(random), at(random) * 0.1f, at(random)});
    return out;
}

TEST(RouteGraph, NearestIsTheFirstOfTheClosestInNodeOrder) {
    Loops shared = RandomLoops(3, 4, 30, 50);
    shared[2] = shared[1];  // every place twice, in two containers
    // A line, one place and heights only have no extent along some or all axes. In the last
    // network the x values lie 6e38 apart, more than a float can hold, so even their difference is
    // infinite.
    const struct {
        std::string name;
        Loops loops;
    } networks[] = {
        {"scattered", RandomLoops(1, 20, 50, 500)},
        {"shared places", shared},
        {"a line", {{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}}}},
        {"one place", {{{7, 1, 7}}, {{7, 1, 7}}}},
        {"heights only", {{{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}}},
        {"too wide for a float", {{{-3e38f, 0, 0}, {3e38f, 0, 1}, {0, 0, 0}}}},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-600, 600), far(-1e6f, 1e6f);
    for (const auto& network : networks) {
        RouteGraph graph;
        graph.Build(network.loops);
        std::vector<glm::vec3> queries{{1e30f, 0, -1e30f}};
        for (int n = 0; n < graph.nodeCount(); ++n) queries.push_back(graph.position(n));
        for (int i = 0; i < 300; ++i) queries.push_back({near(random), near(random), near(random)});
        for (int i = 0; i < 50; ++i) queries.push_back({far(random), 0, far(random)});
        for (const glm::vec3& q : queries)
            ASSERT_EQ(graph.Nearest(q), ScanNearest(graph, q)) << network.name << " at " << q.x << ", " << q.z;
    }
    RouteGraph empty;
    empty.Build({});
    EXPECT_EQ(empty.Nearest({0, 0, 0}), -1);
}

}  // namespace
