/*
 * Hands out table slots and takes them back, reusing the last freed first; nothing here locks, so
 * calls from several threads must not overlap.
 */
#include "platform/core/handle.h"

#include <vector>

#include "platform/core/compat.h"

namespace platform {
namespace {

PLUMMET_CONSTINIT_VECTOR std::vector<std::uint32_t> freeSlots;

}  // namespace

// Constant-initialised, so using the table needs no guard.
PLUMMET_CONSTINIT_VECTOR std::vector<HandleTable::Slot> HandleTable::slots_;

Handle HandleTable::Add(void* target) {
    // The first call also makes slot 0, so the first handle gets index 1.
    if (slots_.empty()) slots_.emplace_back();
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return {index, slots_[index].generation};
}

void HandleTable::Remove(Handle handle) {
    if (!handle || handle.index >= slots_.size()) return;
    Slot& slot = slots_[handle.index];
    // A repeated Remove stops here, so no slot is listed free twice.
    if (slot.generation != handle.generation) return;
    slot.target = nullptr;
    // Handles of generation 1 stop matching once the slot is at 2.
    ++slot.generation;
    freeSlots.push_back(handle.index);
}

}  // namespace platform
