#include "platform/core/handle.h"

#include <cassert>
#include <vector>

namespace platform {
namespace {

struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 is never used
    std::vector<std::uint32_t> free;
    std::uint32_t live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

Handle HandleTable::Add(void* target) {
    auto& t = TheTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].target = target;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Remove(Handle handle) {
    auto& t = TheTable();
    if (!handle || handle.index >= t.slots.size()) return;
    Slot& slot = t.slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.target = nullptr;
    ++slot.generation;
    t.free.push_back(handle.index);
    --t.live;
}

void* HandleTable::Get(Handle handle) {
    auto& t = TheTable();
    if (!handle || handle.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

std::uint32_t HandleTable::LiveCount() {
    return TheTable().live;
}

}  // namespace platform
