/*
 * Keeps one generator and its seed in the engine context. Draws here all advance that generator,
 * so a seed repeats its results only when the draws come in the same order.
 */
#include "foundation/utils/RandomChoice.hpp"

#include "engine/Context.hpp"

namespace ZUV {

namespace {

struct RandomChoiceState {
    // Must stay above `random`: members initialise in declaration order, and the generator starts
    // from this value.
    std::uint32_t seed = std::random_device{}();
    std::mt19937 random{seed};
};

}  // namespace

void RandomChoice::SetRandomSeed(std::uint32_t seed) {
    RandomChoiceState& state = engine::Context::Of<RandomChoiceState>();
    state.seed = seed;
    state.random.seed(seed);
}

std::uint32_t RandomChoice::seed() { return engine::Context::Of<RandomChoiceState>().seed; }

std::mt19937& RandomChoice::RandomEngine() { return engine::Context::Of<RandomChoiceState>().random; }

// 2^24 + 1 evenly spaced values: every float step of [0, 1], both ends included.
float RandomChoice::RandomValue() {
    constexpr std::uint32_t kSteps = 1u << 24;
    return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, kSteps)(RandomEngine())) / kSteps;
}

std::size_t RandomChoice::RandomIndex(std::size_t count) {
    // For a count of 0, count - 1 would wrap to the largest size_t; a count of 3 draws 0, 1 or 2.
    if (count == 0) throw engine::ArgumentException("RandomIndex needs at least one choice", "count");
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(RandomEngine());
}

}  // namespace ZUV
