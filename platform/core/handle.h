// Generational handles. An object or component referred to by a handle has a slot in one process-wide table;
// a handle holds the slot's index and generation, and reads as empty once its target is destroyed and the
// slot's generation has moved on. A stale handle is detected, never dereferenced.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Handle {
    std::uint32_t index = 0;  // 0 is the empty handle
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
    // Takes a free slot for target; the target must remove itself before it dies.
    static Handle Add(void* target);
    static void Remove(Handle handle);
    // The target, or nullptr when the handle is empty or stale. Inline: every Ref read comes through here,
    // a hundred times a frame.
    static void* Get(Handle handle) {
        if (!handle || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
    };
    // Slot 0 is never handed out: the empty handle.
    static std::vector<Slot> slots_;
};

}  // namespace platform
