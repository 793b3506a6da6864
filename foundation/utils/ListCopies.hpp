#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace ZUV {

/// New lists made from old ones. Called as Utils::CopyList and so on.
class ListCopies {
public:
    /// A new list with the collection's elements in order.
    template <std::ranges::input_range Collection>
    static auto CopyList(const Collection& collection) {
        return std::vector<std::ranges::range_value_t<Collection>>(std::ranges::begin(collection),
                                                                   std::ranges::end(collection));
    }
    /// A new array with the same elements in order.
    template <typename T>
    static std::vector<T> CopyArray(const std::vector<T>& array) {
        return array;
    }
    /// A new array of length n + 1 ending with `element`.
    template <typename T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
        std::vector<T> copy;
        copy.reserve(array.size() + 1);
        copy.insert(copy.end(), array.begin(), array.end());
        copy.push_back(std::move(element));
        return copy;
    }
    /// A new array without the element at `index`; a plain copy for an index outside the array.
    template <typename T>
    static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, std::ptrdiff_t index) {
        std::vector<T> copy = array;
        if (index >= 0 && index < std::ssize(copy)) copy.erase(copy.begin() + index);
        return copy;
    }
};

}  // namespace ZUV
