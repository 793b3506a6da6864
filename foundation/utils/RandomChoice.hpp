#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/EnumTable.hpp"
#include "engine/Exception.hpp"
#include "engine/SceneObject.hpp"

namespace ZUV {

/// The framework's one seedable random source, and the choices and shuffles drawn from it.
/// Called as Utils::RandomIndex and so on.
class RandomChoice {
public:
    /// Restarts the framework's random source from `seed` (tests, the app's --seed).
    static void SetRandomSeed(std::uint32_t seed);
    /// The seed the framework's random source last started from.
    static std::uint32_t seed();
    /// The framework's random source.
    static std::mt19937& RandomEngine();
    /// A uniform random number in [0, 1].
    static float RandomValue();
    /// A uniform random integer in [0, count); count must be above 0.
    static std::size_t RandomIndex(std::size_t count);

    /// True when a uniform random number in [0, 1] is above 0.5.
    static bool RandomBool() { return RandomValue() > 0.5f; }
    /// One of E's declared values, uniformly.
    template <engine::NamedEnum E>
    static E GetRandomEnum() {
        const auto& entries = engine::EnumEntries<E>();
        return entries[RandomIndex(entries.size())].value;
    }

    /// A uniformly chosen element. Throws engine::ArgumentException for an empty list.
    template <std::ranges::random_access_range List>
    static auto& GetRandomElement(List& list) {
        RequireElements(list);
        return list[RandomIndex(std::ranges::size(list))];
    }
    /// The first index at or after a random start, scanning cyclically, whose element
    /// matches; the start itself when none does. Throws engine::ArgumentException for an
    /// empty list.
    template <std::ranges::random_access_range List, typename Predicate>
    static std::size_t GetRandomIndex(const List& list, Predicate&& predicate) {
        RequireElements(list);
        const std::size_t n = std::ranges::size(list), start = RandomIndex(n);
        for (std::size_t k = 0; k < n; ++k)
            if (const std::size_t i = (start + k) % n; predicate(list[i])) return i;
        return start;
    }
    /// list[GetRandomIndex(list, predicate)].
    template <std::ranges::random_access_range List, typename Predicate>
    static auto& GetRandomElement(List& list, Predicate&& predicate) {
        return list[GetRandomIndex(list, std::forward<Predicate>(predicate))];
    }
    /// The first non-none result of `selector` over the container's direct children, scanning
    /// cyclically from a random child; none when there is none.
    template <typename Selector>
    static auto GetRandomElement(const engine::SceneObject& container, Selector&& selector)
        -> std::invoke_result_t<Selector&, engine::SceneObject&> {
        const auto& children = container.children();
        if (children.empty()) return {};
        const std::size_t n = children.size(), start = RandomIndex(n);
        for (std::size_t k = 0; k < n; ++k)
            if (auto value = selector(*children[(start + k) % n])) return value;
        return {};
    }

    /// Shuffles a copy (default) or the list itself, and answers the shuffled list.
    template <typename List>
    static List Shuffle(List& list, bool create_copy = true) {
        if (!create_copy) return ShuffleThis(list);
        List copy = list;
        return ShuffleThis(copy);
    }
    /// Fisher–Yates from the end, in place; answers the list.
    template <std::ranges::random_access_range List>
    static List& ShuffleThis(List& list) {
        using std::swap;
        for (std::size_t m = std::ranges::size(list); m >= 2; --m) swap(list[m - 1], list[RandomIndex(m)]);
        return list;
    }

private:
    template <typename List>
    static void RequireElements(const List& list) {
        if (std::ranges::empty(list)) throw engine::ArgumentException("Get Random Element from empty list");
    }
};

}  // namespace ZUV
