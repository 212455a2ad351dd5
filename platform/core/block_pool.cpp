#include "platform/core/block_pool.h"

#include <algorithm>

#include "platform/core/compat.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

namespace {

constexpr std::size_t kFirstChunkBlocks = 64;
constexpr std::size_t kMaxChunkBlocks = 4096;

// A block is poisoned while it is free, so the address sanitizer still catches a use after destruction.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

}  // namespace

// Blocks sit back to back, so a type's size (a multiple of its alignment) keeps each one aligned.
BlockPool::BlockPool(std::size_t blockSize) : blockSize_(blockSize), nextChunkBlocks_(kFirstChunkBlocks) {}

void* BlockPool::Allocate() {
    if (!free_.empty()) {
        void* block = free_.back();
        free_.pop_back();
        Unpoison(block, blockSize_);
        return block;
    }
    if (fresh_ == freshEnd_) Grow();
    void* block = fresh_;
    fresh_ += blockSize_;
    Unpoison(block, blockSize_);
    return block;
}

void BlockPool::Free(void* block) {
    if (!block) return;
    free_.push_back(block);
    Poison(block, blockSize_);
}

void BlockPool::Grow() {
    const std::size_t bytes = blockSize_ * nextChunkBlocks_;
    chunks_.push_back(compat::MakeUniqueForOverwrite<std::byte[]>(bytes));
    fresh_ = chunks_.back().get();
    freshEnd_ = fresh_ + bytes;
    // Room for every block to be free at once, so that Free, called from operator delete, never allocates.
    blockCount_ += nextChunkBlocks_;
    free_.reserve(blockCount_);
    Poison(fresh_, bytes);
    nextChunkBlocks_ = std::min(nextChunkBlocks_ * 2, kMaxChunkBlocks);
}

}  // namespace platform
