// Fixed-size blocks carved from large chunks. Objects and components of one type come from one pool, so the
// frame loop walks them through memory in order instead of hopping between scattered heap cells, and a level
// of thousands of pieces is built without thousands of trips through the general heap.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class BlockPool {
public:
    explicit BlockPool(std::size_t blockSize);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    [[nodiscard]] void* Allocate();
    void Free(void* block);

    // The pool of one type. It outlives every static that might still hold a block, so it is never destroyed.
    template <class T>
    static BlockPool& For() {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "chunks come from plain new");
        static BlockPool& pool = *new BlockPool(sizeof(T));
        return pool;
    }

private:
    void Grow();

    std::size_t blockSize_;
    std::size_t nextChunkBlocks_;
    std::size_t blockCount_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* fresh_ = nullptr;  // untouched blocks of the newest chunk, handed out in address order
    std::byte* freshEnd_ = nullptr;
    // Freed blocks, last freed on top. Kept apart from the blocks so that taking one does not wait for a
    // read of cold memory.
    std::vector<void*> free_;
};

// Derive T from Pooled<T> to draw T's storage from T's pool. A type derived from T has its own size and goes
// to the general heap.
template <class T>
class Pooled {
public:
    static void* operator new(std::size_t size) {
        return size == sizeof(T) ? BlockPool::For<T>().Allocate() : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) {
        if (size == sizeof(T))
            BlockPool::For<T>().Free(block);
        else
            ::operator delete(block);
    }
};

// An allocator for the short lists every object keeps (its components, its children): lists of up to
// kSmallListBytes share one pool, longer ones go to the heap.
template <class T>
class SmallListAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kSmallListBytes = 64;

    SmallListAllocator() = default;
    template <class U>
    SmallListAllocator(const SmallListAllocator<U>& /*other*/) {}

    [[nodiscard]] T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes <= kSmallListBytes ? Pool().Allocate() : ::operator new(bytes));
    }
    void deallocate(T* list, std::size_t n) {
        if (n * sizeof(T) <= kSmallListBytes)
            Pool().Free(list);
        else
            ::operator delete(list);
    }
    friend bool operator==(const SmallListAllocator&, const SmallListAllocator&) { return true; }

private:
    struct SmallList {
        alignas(std::max_align_t) std::byte bytes[kSmallListBytes];
    };
    static BlockPool& Pool() { return BlockPool::For<SmallList>(); }
};

}  // namespace platform
