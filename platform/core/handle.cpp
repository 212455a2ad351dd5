#include "platform/core/handle.h"

#include <vector>

#include "platform/core/compat.h"

namespace platform {
namespace {

struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out: the empty handle. Constant-initialised, so using it needs no guard.
PLUMMET_CONSTINIT_VECTOR std::vector<Slot> slots;
PLUMMET_CONSTINIT_VECTOR std::vector<std::uint32_t> freeSlots;

}  // namespace

Handle HandleTable::Add(void* target) {
    if (slots.empty()) slots.emplace_back();
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].target = target;
    return {index, slots[index].generation};
}

void HandleTable::Remove(Handle handle) {
    if (!handle || handle.index >= slots.size()) return;
    Slot& slot = slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.target = nullptr;
    ++slot.generation;
    freeSlots.push_back(handle.index);
}

void* HandleTable::Get(Handle handle) {
    if (!handle || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

}  // namespace platform
