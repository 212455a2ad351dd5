#include "platform/core/frame_call_list.h"

#include <algorithm>

namespace platform {

void FrameCallList::Add(Component& component, RunCalls run) {
    auto group = std::find_if(groups_.begin(), groups_.end(), [run](const Group& g) { return g.run == run; });
    if (group != groups_.end()) {
        group->components.push_back(&component);
        return;
    }
    // A type that comes with a level comes by the dozen: room for a few at once spares regrowing the list.
    constexpr std::size_t kFirstRoom = 16;
    Group& added = groups_.emplace_back(Group{run, {}});
    added.components.reserve(kFirstRoom);
    added.components.push_back(&component);
}

void FrameCallList::Remove(const Component& component) {
    for (Group& g : groups_) std::erase(g.components, &component);
}

void FrameCallList::Run() const {
    const std::size_t groups = groups_.size();
    for (std::size_t i = 0; i < groups; ++i) {
        const Group& g = groups_[i];
        g.run(g.components, g.components.size());
    }
}

}  // namespace platform
