// Fixed-size blocks carved from large chunks. Objects and components of one type come from one pool, so the
// frame loop walks them through memory in order instead of hopping between scattered heap cells, and a level of
// thousands of pieces is built without thousands of trips through the general heap.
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
    [[nodiscard]] std::size_t BlockSize() const { return blockSize_; }

    // The pool of one type. It outlives every static that might still hold a block, so it is never destroyed.
    template <class T>
    static BlockPool& For() {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "chunks come from plain new");
        static BlockPool& pool = *new BlockPool(sizeof(T));
        return pool;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    void Grow();

    std::size_t blockSize_;
    std::size_t nextChunkBlocks_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* fresh_ = nullptr;  // untouched blocks of the newest chunk, handed out in address order
    std::byte* freshEnd_ = nullptr;
    FreeBlock* freeList_ = nullptr;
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

}  // namespace platform
