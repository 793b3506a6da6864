/*
 * Serves small requests from the free list of their size class first, then from the rest of that
 * class's current chunk. Sizes of 0 or above kLargest bypass the pool in both Allocate and Free,
 * so the two tests must stay the same.
 */
#include "engine/BlockPool.hpp"

#include <new>

namespace engine {

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    // Rounds up to the 16-byte step: 40 becomes 48, which is class 48 / 16 - 1 = 2.
    const std::size_t blockSize = (size + kStep - 1) / kStep * kStep;
    SizeClass& c = classes_[blockSize / kStep - 1];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    if (c.next == c.end) {
        chunks_.emplace_back(static_cast<std::byte*>(::operator new(kChunk, kChunkAlignment)));
        c.next = chunks_.back().get();
        // Only whole blocks count: 65536 / 48 gives 1365 blocks, so the end lies at 65520 and 16
        // bytes stay unused.
        c.end = c.next + kChunk / blockSize * blockSize;
    }
    void* block = c.next;
    c.next += blockSize;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = classes_[(size + kStep - 1) / kStep - 1];
    // The link to the next free block is written into the freed block itself.
    c.free = new (block) FreeBlock{c.free};
}

void* PoolAllocate(std::size_t size, BlockPool::Kind kind) {
    return BlockPool::kInUse ? BlockPool::OfThread(kind).Allocate(size) : ::operator new(size);
}

void PoolFree(void* block, std::size_t size, BlockPool::Kind kind) {
    if constexpr (BlockPool::kInUse) BlockPool::OfThread(kind).Free(block, size);
    else ::operator delete(block);
}

BlockPool& BlockPool::OfThread(Kind kind) {
    // Blocks may be freed from destructors that run after thread-local objects are gone.
    thread_local BlockPool* objects = new BlockPool;
    thread_local BlockPool* frames = new BlockPool;
    return kind == Kind::RoutineFrames ? *frames : *objects;
}

}  // namespace engine
