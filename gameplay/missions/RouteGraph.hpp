#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace RaceMissions {

/// The road network as a flat graph for route searches. A node is one waypoint, named by its
/// container and its index there (never by its position, so that two waypoints at one place
/// stay two nodes). Each node leads to the previous and the next waypoint of its loop, then to
/// the waypoint at the same place (within 1e-5) in each other container, in container order.
/// Built once per network; a search reuses the arrays it was built with and allocates nothing.
class RouteGraph {
public:
    /// Squared distance below which two positions are the same place.
    static constexpr float kSamePlaceSquared = 9.99999944e-11f;

    struct Edge {
        std::int32_t to;
        float length;
        /// Goes to a smaller index of its loop (the last-to-first step included) or to another loop.
        bool backwardsOrDifferentContainer;
    };

    /// `loops[c]` lists the waypoint positions of container c in loop order.
    void Build(const std::vector<std::vector<glm::vec3>>& loops);

    int nodeCount() const { return static_cast<int>(positions_.size()); }
    glm::vec3 position(int node) const { return positions_[static_cast<std::size_t>(node)]; }
    int container(int node) const { return containers_[static_cast<std::size_t>(node)]; }
    int index(int node) const { return indices_[static_cast<std::size_t>(node)]; }
    /// The node's moves, in neighbour order.
    const Edge* edgesBegin(int node) const { return edges_.data() + edgeStart_[static_cast<std::size_t>(node)]; }
    const Edge* edgesEnd(int node) const { return edges_.data() + edgeStart_[static_cast<std::size_t>(node) + 1]; }

    /// The waypoint nearest to `position` (the first of equals in container order), or -1.
    int Nearest(glm::vec3 position) const;

    /// A* from `start` to `target`: a move costs its length, times `reverseCostMultiplier` when
    /// it goes backwards or changes container; the estimate is the straight-line distance. Open
    /// nodes are taken by lowest f, then lowest h, then first opened. Fills `route` with the
    /// nodes from start to target and answers true, or answers false when the target cannot be
    /// reached. Each node is settled once, so the predecessor walk cannot loop.
    bool Search(int start, int target, float reverseCostMultiplier, std::vector<std::int32_t>& route);

    /// The best cost and estimate of `node` in the last search (0 when it was not reached).
    float gCost(int node) const;
    float hCost(int node) const;

private:
    /// A move as the search walks it: the cost already carries the multiplier.
    struct Move {
        std::int32_t to;
        float cost;
    };
    /// An open entry; `key` orders f and then h (both as ordered bits), `order` breaks ties.
    struct Open {
        std::uint64_t key;
        std::uint32_t order;
        std::int32_t node;
        bool operator<(const Open& other) const { return key < other.key || (key == other.key && order < other.order); }
    };
    /// What the search reads and writes of a node, side by side in 24 bytes: where its moves
    /// begin and its state in the search whose mark it carries (`stamp_` once opened, one more
    /// once settled); `slot` is its place in the heap while open.
    struct Visit {
        std::uint32_t firstMove = 0;
        float g = 0, h = 0;
        std::int32_t parent = -1;
        std::uint32_t mark = 0;
        std::uint32_t slot = 0;
    };

    /// Buckets the nodes by ground cell for `Nearest`.
    void BuildGrid();
    /// The grid column or row of a coordinate along x or z, clamped to the grid.
    int CellAlong(float v, float low, int cells) const;
    /// Sets the moves' costs for `multiplier` unless they already are.
    void PriceMoves(float multiplier);
    /// Puts `entry` at `slot` of the heap and tells its node.
    void Place(std::size_t slot, const Open& entry);
    void Push(const Open& entry);
    /// Moves `entry` up from the free place `hole` to where the heap order wants it.
    void SiftUp(std::size_t hole, const Open& entry);
    Open Pop();

    std::vector<glm::vec3> positions_;
    std::vector<std::int32_t> containers_, indices_;
    std::vector<std::uint32_t> edgeStart_;
    std::vector<Edge> edges_;
    std::vector<Move> moves_;
    float pricedFor_ = 0;
    bool priced_ = false;
    /// The nodes by ground cell (x, z) for `Nearest`, in node order within a cell.
    float gridLowX_ = 0, gridLowZ_ = 0, cellSize_ = 1;
    int gridWidth_ = 0, gridDepth_ = 0;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::int32_t> cellNodes_;
    /// One per node and one more whose `firstMove` ends the last node's moves.
    std::vector<Visit> visits_;
    /// A 4-ary min-heap of open entries, one per open node.
    std::vector<Open> heap_;
    std::uint32_t stamp_ = 0;
};

}  // namespace RaceMissions
