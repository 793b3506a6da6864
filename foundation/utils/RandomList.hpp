#pragma once

#include <cstddef>
#include <cstdlib>
#include <ranges>
#include <vector>

#include "foundation/utils/Utils.hpp"

namespace ZUV::Utility {

/// A list that deals its elements in a shuffled order: Get() walks a shuffle of the list and
/// starts over in the same order, reshuffling only when the count changed by two or more.
/// It is an ordinary std::vector otherwise. Main thread only.
template <typename T>
class RandomList : public std::vector<T> {
public:
    /// The element count at the last shuffle; −3 before the first.
    int last_shuffled = -3;
    /// The position of the element dealt last.
    int index = 0;

    /// An empty list with room for `capacity` elements.
    explicit RandomList(std::size_t capacity = 0) { this->reserve(capacity); }
    /// A list holding the collection's elements in order.
    template <std::ranges::input_range Collection>
    explicit RandomList(const Collection& collection)
        : std::vector<T>(std::ranges::begin(collection), std::ranges::end(collection)) {}

    /// The next element dealt; T's zero value for an empty list.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(last_shuffled - count) > 1) {
            Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
            last_shuffled = count;
            index = 0;
        }
        // `index` may be set from outside, so keep it inside the list whatever it holds.
        index = ((index + 1) % count + count) % count;
        return (*this)[index];
    }

    /// Makes the next Get() reshuffle.
    void ForceShuffle() { last_shuffled = -3; }
};

}  // namespace ZUV::Utility
