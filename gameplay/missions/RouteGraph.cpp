#include "gameplay/missions/RouteGraph.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace RaceMissions {
namespace {

bool SamePlace(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < RouteGraph::kSamePlaceSquared;
}

// A grid of cells far wider than the same-place distance: a waypoint's equals lie in its own
// cell or in one of the 26 around it.
constexpr float kCell = 1e-3f;

std::int64_t CellOf(float v) { return static_cast<std::int64_t>(std::floor(v / kCell)); }

std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    const auto part = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0x1FFFFF; };
    return part(x) << 42 | part(y) << 21 | part(z);
}

}  // namespace

void RouteGraph::Build(const std::vector<std::vector<glm::vec3>>& loops) {
    positions_.clear();
    containers_.clear();
    indices_.clear();
    std::vector<std::uint32_t> firstOf;
    for (std::size_t c = 0; c < loops.size(); ++c) {
        firstOf.push_back(static_cast<std::uint32_t>(positions_.size()));
        for (std::size_t i = 0; i < loops[c].size(); ++i) {
            positions_.push_back(loops[c][i]);
            containers_.push_back(static_cast<std::int32_t>(c));
            indices_.push_back(static_cast<std::int32_t>(i));
        }
    }
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells;
    for (int n = 0; n < nodeCount(); ++n) {
        const glm::vec3 p = position(n);
        cells[CellKey(CellOf(p.x), CellOf(p.y), CellOf(p.z))].push_back(n);
    }
    edgeStart_.assign(1, 0);
    edges_.clear();
    std::vector<std::int32_t> junctions;
    for (int n = 0; n < nodeCount(); ++n) {
        const glm::vec3 p = position(n);
        const auto& loop = loops[static_cast<std::size_t>(container(n))];
        const int count = static_cast<int>(loop.size());
        const int i = index(n);
        const auto base = static_cast<std::int32_t>(firstOf[static_cast<std::size_t>(container(n))]);
        for (const int to : {i == 0 ? count - 1 : i - 1, i + 1 == count ? 0 : i + 1})
            edges_.push_back({base + to, glm::distance(p, loop[static_cast<std::size_t>(to)]), to < i});
        junctions.clear();
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto cell = cells.find(CellKey(CellOf(p.x) + dx, CellOf(p.y) + dy, CellOf(p.z) + dz));
                    if (cell == cells.end()) continue;
                    for (const std::int32_t other : cell->second)
                        if (container(other) != container(n) && SamePlace(position(other), p))
                            junctions.push_back(other);
                }
        // Node numbers follow container order and then index order: the smallest of a
        // container is its first waypoint at this place.
        std::sort(junctions.begin(), junctions.end());
        int lastContainer = -1;
        for (const std::int32_t other : junctions) {
            if (container(other) == lastContainer) continue;
            lastContainer = container(other);
            edges_.push_back({other, glm::distance(p, position(other)), true});
        }
        edgeStart_.push_back(static_cast<std::uint32_t>(edges_.size()));
    }
    visits_.assign(static_cast<std::size_t>(nodeCount()), Visit{});
    heap_.clear();
    heap_.reserve(edges_.size() + 1);  // each node is expanded once: one push per move at most
    stamp_ = 0;
}

int RouteGraph::Nearest(glm::vec3 position) const {
    int best = -1;
    float bestSquared = 0;
    for (int n = 0; n < nodeCount(); ++n) {
        const glm::vec3 d = positions_[static_cast<std::size_t>(n)] - position;
        const float squared = glm::dot(d, d);
        if (best < 0 || squared < bestSquared) best = n, bestSquared = squared;
    }
    return best;
}

bool RouteGraph::Search(int start, int target, float reverseCostMultiplier, std::vector<std::int32_t>& route) {
    route.clear();
    if (start < 0 || target < 0 || start >= nodeCount() || target >= nodeCount()) return false;
    if (++stamp_ == 0) {  // the stamps wrapped: forget every earlier search
        std::fill(visits_.begin(), visits_.end(), Visit{});
        stamp_ = 1;
    }
    heap_.clear();
    std::uint32_t order = 0;
    const glm::vec3 goal = position(target);
    const auto open = [&](std::int32_t node, float g, std::int32_t parent) {
        Visit& v = visits_[static_cast<std::size_t>(node)];
        if (v.seen != stamp_) v.h = glm::distance(positions_[static_cast<std::size_t>(node)], goal);
        v.seen = stamp_;
        v.g = g;
        v.parent = parent;
        heap_.push_back({g + v.h, v.h, order++, node});
        std::push_heap(heap_.begin(), heap_.end(), After{});
    };
    open(start, 0, -1);
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), After{});
        const std::int32_t node = heap_.back().node;
        heap_.pop_back();
        Visit& at = visits_[static_cast<std::size_t>(node)];
        if (at.closed == stamp_) continue;  // a worse entry of a node already settled
        at.closed = stamp_;
        if (node == target) {
            for (std::int32_t n = node; n >= 0; n = visits_[static_cast<std::size_t>(n)].parent) route.push_back(n);
            std::reverse(route.begin(), route.end());
            return true;
        }
        const float g = at.g;
        for (const Edge* e = edgesBegin(node); e != edgesEnd(node); ++e) {
            const Visit& to = visits_[static_cast<std::size_t>(e->to)];
            if (to.closed == stamp_) continue;
            const float cost = g + e->length * (e->backwardsOrDifferentContainer ? reverseCostMultiplier : 1.0f);
            if (to.seen != stamp_ || cost < to.g) open(e->to, cost, node);
        }
    }
    return false;
}

float RouteGraph::gCost(int node) const {
    const Visit& v = visits_[static_cast<std::size_t>(node)];
    return v.seen == stamp_ ? v.g : 0;
}

float RouteGraph::hCost(int node) const {
    const Visit& v = visits_[static_cast<std::size_t>(node)];
    return v.seen == stamp_ ? v.h : 0;
}

}  // namespace RaceMissions
