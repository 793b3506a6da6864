#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/BlockPool.hpp"

namespace engine {

/// An allocator on the thread's object pool, for `std::allocate_shared`: an object made and
/// dropped again and again (a sound's handle, say) reuses its block instead of the heap.
template <typename T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { PoolFree(block, n * sizeof(T)); }

    template <typename U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
        return true;
    }
};

/// `std::make_shared` with the object and its count in one pooled block.
template <typename T, typename... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
