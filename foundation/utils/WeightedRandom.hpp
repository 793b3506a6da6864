#pragma once

#include <span>
#include <vector>

namespace ZUV {

/// Random indices chosen with probabilities proportional to weights.
class [[deprecated("Please use ZUV.Utility.RandomList instead.")]] WeightedRandom {
public:
    /// Cumulative shares of the weights, ending at exactly 1. Weights that sum to 0 or less
    /// get equal shares.
    static std::vector<float> CalcLookups(std::span<const float> weights);
    /// The first index whose cumulative share is not below `needle`; 0 for fewer than two
    /// lookups, and the last index for a needle above the last share.
    static int BinarySearch(float needle, std::span<const float> lookups);
    /// A random index by the lookups; −1 for none.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    /// PrecalculatedRandomW(CalcLookups(weights)).
    static int RandomW(std::span<const float> weights);
};

}  // namespace ZUV
