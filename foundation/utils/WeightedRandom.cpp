/*
 * Turns weights into running shares of their sum, then searches for the share that covers a
 * uniform draw. RandomW rebuilds the shares on every call. PrecalculatedRandomW takes shares the
 * caller has kept, which must be in ascending order.
 */
#include "foundation/utils/WeightedRandom.hpp"

#include <numeric>

#include "foundation/utils/Utils.hpp"

namespace ZUV {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
    std::vector<float> lookups(weights.size());
    if (weights.empty()) return lookups;
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    float share = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        share += sum > 0 ? weights[i] / sum : 1.0f / static_cast<float>(weights.size());
        lookups[i] = share;
    }
    // Rounding may leave the last share short of 1, where a draw would find no index.
    lookups.back() = 1;
    return lookups;
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
    const int n = static_cast<int>(lookups.size());
    if (n < 2) return 0;
    int lo = 0, hi = n - 1, mid = 0;
    // Shares 0.25, 0.5, 1 with needle 0.3: mid 1 is too high, hi becomes 0, and 0.25 is below the
    // needle, so the answer is 1.
    while (lo < hi) {
        mid = (lo + hi) / 2;
        if (lookups[mid] < needle)
            lo = mid + 1;
        else if (lookups[mid] > needle)
            hi = mid - 1;
        else
            return mid;
    }
    // Reached only when mid equalled lo and its share was above the needle.
    if (lo > hi) return mid;
    return lookups[lo] >= needle || lo == n - 1 ? lo : lo + 1;
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
    if (lookups.empty()) return -1;
    return BinarySearch(Utils::RandomValue(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

}  // namespace ZUV
