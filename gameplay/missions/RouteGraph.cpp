#include "gameplay/missions/RouteGraph.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include <glm/common.hpp>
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

// Clamped far inside the integer range: places that far out share their edge cells.
std::int64_t CellOf(float v) {
    constexpr float kFarthest = 4.5e15f;
    return static_cast<std::int64_t>(std::clamp(std::floor(v / kCell), -kFarthest, kFarthest));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    const auto part = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0x1FFFFF; };
    return part(x) << 42 | part(y) << 21 | part(z);
}

// Float bits that order as unsigned integers the way the floats order (zero of either sign alike).
std::uint32_t OrderedBits(float v) {
    std::uint32_t bits;
    v += 0.0f;
    std::memcpy(&bits, &v, sizeof bits);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// Marks: a search opens with `stamp`, settles with `stamp + 1`; stamps advance by two.
constexpr std::uint32_t kLastStamp = 0xFFFFFFFDu;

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
    BuildGrid();
    moves_.resize(edges_.size());
    priced_ = false;
    visits_.assign(static_cast<std::size_t>(nodeCount()) + 1, Visit{});
    for (std::size_t n = 0; n < visits_.size(); ++n) visits_[n].firstMove = edgeStart_[n];
    heap_.clear();
    heap_.reserve(static_cast<std::size_t>(nodeCount()));  // one entry per open node
    stamp_ = 0;
}

// About four nodes a cell along the longer side of the network's ground extent.
void RouteGraph::BuildGrid() {
    cellStart_.clear();
    cellNodes_.clear();
    gridWidth_ = gridDepth_ = 0;
    if (positions_.empty()) return;
    glm::vec3 low = positions_.front(), high = low;
    for (const glm::vec3& p : positions_) low = glm::min(low, p), high = glm::max(high, p);
    const float side = std::max(1.0f, std::floor(std::sqrt(static_cast<float>(positions_.size()) / 4)));
    gridLowX_ = low.x;
    gridLowZ_ = low.z;
    cellSize_ = std::max({high.x - low.x, high.z - low.z, 1e-3f}) / side;
    // Written so that an extent too wide for a float (NaN cells) still gives `side` cells.
    gridWidth_ = static_cast<int>(std::min(side, (high.x - low.x) / cellSize_)) + 1;
    gridDepth_ = static_cast<int>(std::min(side, (high.z - low.z) / cellSize_)) + 1;
    const auto cellOf = [this](glm::vec3 p) {
        return static_cast<std::size_t>(CellAlong(p.z, gridLowZ_, gridDepth_) * gridWidth_ +
                                        CellAlong(p.x, gridLowX_, gridWidth_));
    };
    cellStart_.assign(static_cast<std::size_t>(gridWidth_ * gridDepth_) + 1, 0);
    for (const glm::vec3& p : positions_) ++cellStart_[cellOf(p) + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellNodes_.resize(positions_.size());
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (int n = 0; n < nodeCount(); ++n) cellNodes_[fill[cellOf(position(n))]++] = n;
}

int RouteGraph::CellAlong(float v, float low, int cells) const {
    const float at = (v - low) / cellSize_;
    if (!(at >= 0)) return 0;  // NaN too
    return at >= static_cast<float>(cells) ? cells - 1 : static_cast<int>(at);
}

// Rings of cells round the position's cell, until no cell beyond the rings searched can hold a
// nearer waypoint; the same answer as a scan of every node in order.
int RouteGraph::Nearest(glm::vec3 position) const {
    if (positions_.empty()) return -1;
    int best = -1;
    float bestSquared = 0;
    const auto scan = [&](int x, int z) {
        const auto cell = static_cast<std::size_t>(z * gridWidth_ + x);
        for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
            const std::int32_t n = cellNodes_[i];
            const glm::vec3 d = positions_[static_cast<std::size_t>(n)] - position;
            const float squared = glm::dot(d, d);
            if (best < 0 || squared < bestSquared || (squared == bestSquared && n < best))
                best = n, bestSquared = squared;
        }
    };
    const int cx = CellAlong(position.x, gridLowX_, gridWidth_), cz = CellAlong(position.z, gridLowZ_, gridDepth_);
    for (int ring = 0;; ++ring) {
        const int x0 = cx - ring, x1 = cx + ring, z0 = cz - ring, z1 = cz + ring;
        for (int x = std::max(x0, 0); x <= std::min(x1, gridWidth_ - 1); ++x) {
            if (z0 >= 0) scan(x, z0);
            if (z1 < gridDepth_ && ring > 0) scan(x, z1);
        }
        for (int z = std::max(z0 + 1, 0); z <= std::min(z1 - 1, gridDepth_ - 1); ++z) {
            if (x0 >= 0) scan(x0, z);
            if (x1 < gridWidth_) scan(x1, z);
        }
        if (x0 <= 0 && z0 <= 0 && x1 >= gridWidth_ - 1 && z1 >= gridDepth_ - 1) return best;
        // Every cell left lies beyond one of the block's open sides; the slack covers rounding
        // in the cells' bounds.
        float beyond = std::numeric_limits<float>::max();
        if (x0 > 0) beyond = std::min(beyond, position.x - (gridLowX_ + static_cast<float>(x0) * cellSize_));
        if (x1 < gridWidth_ - 1)
            beyond = std::min(beyond, gridLowX_ + static_cast<float>(x1 + 1) * cellSize_ - position.x);
        if (z0 > 0) beyond = std::min(beyond, position.z - (gridLowZ_ + static_cast<float>(z0) * cellSize_));
        if (z1 < gridDepth_ - 1)
            beyond = std::min(beyond, gridLowZ_ + static_cast<float>(z1 + 1) * cellSize_ - position.z);
        beyond -= 1e-3f * cellSize_;
        if (best >= 0 && beyond > 0 && beyond * beyond > bestSquared) return best;
    }
}

void RouteGraph::PriceMoves(float multiplier) {
    if (priced_ && pricedFor_ == multiplier) return;
    for (std::size_t e = 0; e < edges_.size(); ++e)
        moves_[e] = {edges_[e].to,
                     edges_[e].backwardsOrDifferentContainer ? edges_[e].length * multiplier : edges_[e].length};
    pricedFor_ = multiplier;
    priced_ = true;
}

void RouteGraph::Place(std::size_t slot, const Open& entry) {
    heap_[slot] = entry;
    visits_[static_cast<std::size_t>(entry.node)].slot = static_cast<std::uint32_t>(slot);
}

void RouteGraph::Push(const Open& entry) {
    heap_.push_back(entry);
    SiftUp(heap_.size() - 1, entry);
}

void RouteGraph::SiftUp(std::size_t hole, const Open& entry) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 4;
        if (!(entry < heap_[parent])) break;
        Place(hole, heap_[parent]);
        hole = parent;
    }
    Place(hole, entry);
}

// The hole left by the top sinks to a leaf along the smallest children, and the last entry
// rises into it from there: fewer comparisons than sifting the last entry down.
RouteGraph::Open RouteGraph::Pop() {
    const Open top = heap_.front();
    const Open last = heap_.back();
    heap_.pop_back();
    const std::size_t size = heap_.size();
    if (size == 0) return top;
    std::size_t hole = 0;
    for (std::size_t first = 1; first < size; first = 4 * hole + 1) {
        std::size_t best = first;
        for (std::size_t c = first + 1; c < std::min(first + 4, size); ++c)
            if (heap_[c] < heap_[best]) best = c;
        Place(hole, heap_[best]);
        hole = best;
    }
    SiftUp(hole, last);
    return top;
}

bool RouteGraph::Search(int start, int target, float reverseCostMultiplier, std::vector<std::int32_t>& route) {
    route.clear();
    if (start < 0 || target < 0 || start >= nodeCount() || target >= nodeCount()) return false;
    PriceMoves(reverseCostMultiplier);
    if (stamp_ >= kLastStamp) {  // the stamps would wrap: forget every earlier search
        for (Visit& v : visits_) v.mark = 0;
        stamp_ = 0;
    }
    stamp_ += 2;
    const std::uint32_t opened = stamp_, settled = stamp_ + 1;
    heap_.clear();
    std::uint32_t order = 0;
    const glm::vec3 goal = position(target);
    // A node improved keeps the better of its entry and the new one, as if both were open.
    const auto open = [&](Visit& v, std::int32_t node, float g, std::int32_t parent, bool fresh) {
        v.g = g;
        v.parent = parent;
        const Open entry{std::uint64_t{OrderedBits(g + v.h)} << 32 | OrderedBits(v.h), order++, node};
        if (fresh) Push(entry);
        else if (entry < heap_[v.slot]) SiftUp(v.slot, entry);
    };
    Visit& first = visits_[static_cast<std::size_t>(start)];
    first.h = glm::distance(positions_[static_cast<std::size_t>(start)], goal);
    first.mark = opened;
    open(first, start, 0, -1, true);
    const Move* moves = moves_.data();
    while (!heap_.empty()) {
        const std::int32_t node = Pop().node;
        Visit& at = visits_[static_cast<std::size_t>(node)];
        at.mark = settled;
        if (node == target) {
            for (std::int32_t n = node; n >= 0; n = visits_[static_cast<std::size_t>(n)].parent) route.push_back(n);
            std::reverse(route.begin(), route.end());
            return true;
        }
        const float g = at.g;
        const auto from = static_cast<std::size_t>(node);
        for (const Move* m = moves + at.firstMove; m != moves + visits_[from + 1].firstMove; ++m) {
            Visit& to = visits_[static_cast<std::size_t>(m->to)];
            if (to.mark == settled) continue;
            const float cost = g + m->cost;
            const bool fresh = to.mark != opened;
            if (fresh) {
                to.h = glm::distance(positions_[static_cast<std::size_t>(m->to)], goal);
                to.mark = opened;
            } else if (!(cost < to.g)) {
                continue;
            }
            open(to, m->to, cost, node, fresh);
        }
    }
    return false;
}

float RouteGraph::gCost(int node) const {
    const Visit& v = visits_[static_cast<std::size_t>(node)];
    return stamp_ > 0 && v.mark >= stamp_ ? v.g : 0;
}

float RouteGraph::hCost(int node) const {
    const Visit& v = visits_[static_cast<std::size_t>(node)];
    return stamp_ > 0 && v.mark >= stamp_ ? v.h : 0;
}

}  // namespace RaceMissions
