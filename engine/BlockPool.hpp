#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine {

/// Small fixed-size blocks carved one after another from large chunks, with a free list per
/// size class (16-byte steps). Objects of one size made one after another lie one after
/// another, so a frame's walk over thousands of them streams through memory instead of
/// hopping across the heap. Freed blocks are reused; chunks go only with the pool.
class BlockPool {
public:
    static constexpr std::size_t kLargest = 256;  ///< larger requests go to the global heap

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    /// `size` is the one the block was allocated with.
    void Free(void* block, std::size_t size);

    /// What a pool holds. Each kind has its pool, so that a walk over one kind (components,
    /// routine frames) is not strided by blocks of the other made in turn with them.
    enum class Kind { Objects, RoutineFrames };
    /// The calling thread's pool of `kind`, never destroyed (objects may outlive static
    /// destruction).
    static BlockPool& OfThread(Kind kind);

    /// Whether engine objects and routine bodies take their memory from `OfThread`. Not
    /// under AddressSanitizer, which can only watch blocks of the global heap.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kInUse = false;
#else
    static constexpr bool kInUse = true;
#endif

private:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kChunk = 64 * 1024;
    /// Chunks start on a cache line, so a 64-byte block never straddles two.
    static constexpr std::align_val_t kChunkAlignment{64};
    struct ChunkDelete {
        void operator()(std::byte* chunk) const { ::operator delete(chunk, kChunkAlignment); }
    };
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;  ///< the uncarved rest of the current chunk
        std::byte* end = nullptr;
    };

    std::array<SizeClass, kLargest / kStep> classes_{};
    std::vector<std::unique_ptr<std::byte, ChunkDelete>> chunks_;
};

/// Class-level allocation through the thread's pool of `kind`: `static void* operator
/// new(std::size_t size) { return PoolAllocate(size); }` and the sized delete to match. Out of
/// line, so that the code freeing a block (a coroutine's end, say) stays a plain jump.
void* PoolAllocate(std::size_t size, BlockPool::Kind kind = BlockPool::Kind::Objects);
void PoolFree(void* block, std::size_t size, BlockPool::Kind kind = BlockPool::Kind::Objects);

}  // namespace engine
