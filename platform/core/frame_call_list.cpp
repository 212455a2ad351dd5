#include "platform/core/frame_call_list.h"

namespace platform {

void FrameCallList::Add(Component& component, RunCalls run, std::size_t typeNumber) {
    if (typeNumber < groupOfType_.size() && groupOfType_[typeNumber] != 0) {
        groups_[groupOfType_[typeNumber] - 1].components.push_back(&component);
        return;
    }
    if (groupOfType_.size() <= typeNumber) groupOfType_.resize(typeNumber + 1, 0);
    // A type that comes with a level comes by the dozen: room for a few at once spares regrowing the list.
    constexpr std::size_t kFirstRoom = 64;
    Group& added = groups_.emplace_back(Group{run, {}});
    groupOfType_[typeNumber] = groups_.size();
    added.components.reserve(kFirstRoom);
    added.components.push_back(&component);
}

void FrameCallList::Remove(const Component& component) {
    for (Group& g : groups_) std::erase(g.components, &component);
}

void FrameCallList::RemoveIf(bool (*drop)(const Component*)) {
    for (Group& g : groups_) std::erase_if(g.components, drop);
}

void FrameCallList::Run() const {
    const std::size_t groups = groups_.size();
    for (std::size_t i = 0; i < groups; ++i) {
        const Group& g = groups_[i];
        g.run(g.components, g.components.size());
    }
}

}  // namespace platform
