#include "platform/core/frame_call_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/creation_order.h"

namespace platform {

FrameCallList::Group& FrameCallList::GroupOf(RunCalls run) {
    // A level lists its pieces one after another, so the type asked for is mostly the one asked for last.
    if (last_ && last_->run == run) return *last_;
    last_ = &FindOrAddGroup(run);
    return *last_;
}

FrameCallList::Group& FrameCallList::FindOrAddGroup(RunCalls run) {
    auto group = std::find_if(groups_.begin(), groups_.end(), [run](const Group& g) { return g.run == run; });
    if (group != groups_.end()) return *group;
    // A type that comes with a level comes by the dozen: room for a few at once spares regrowing the list.
    constexpr std::size_t kFirstRoom = 16;
    Group& added = groups_.emplace_back(Group{run, {}});
    added.components.reserve(kFirstRoom);
    return added;
}

void FrameCallList::Add(Component& component, RunCalls run) {
    const Change change{&component, run, true};
    if (running_)
        pending_.push_back(change);
    else
        Apply(change);
}

void FrameCallList::Remove(const Component& component, RunCalls run) {
    const Change change{const_cast<Component*>(&component), run, false};
    if (running_)
        pending_.push_back(change);
    else
        Apply(change);
}

void FrameCallList::Apply(const Change& change) {
    std::vector<Component*>& list = GroupOf(change.run).components;
    if (change.add)
        InsertInCreationOrder(list, change.component);
    else
        EraseInCreationOrder(list, change.component);
}

void FrameCallList::Run() {
    running_ = true;
    const std::size_t groups = groups_.size();
    for (std::size_t i = 0; i < groups; ++i) {
        const Group& g = groups_[i];
        g.run(g.components, g.components.size());
    }
    running_ = false;
    ApplyPending();
}

void FrameCallList::ApplyPending() {
    if (pending_.size() <= 1) {
        for (const Change& change : std::exchange(pending_, {})) Apply(change);
        return;
    }
    std::vector<Change> changes = std::exchange(pending_, {});
    // A type's changes are in one run; the types are few.
    const auto key = [](const Change& c) { return reinterpret_cast<std::uintptr_t>(c.run); };
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const Change& a, const Change& b) { return key(a) < key(b); });
    for (auto from = changes.begin(); from != changes.end();) {
        const auto to =
            std::find_if(from, changes.end(), [&](const Change& c) { return c.run != from->run; });
        batch_.clear();
        for (auto c = from; c != to; ++c) batch_.emplace_back(c->component, c->add);
        ApplyInCreationOrder(GroupOf(from->run).components, batch_);
        from = to;
    }
}

}  // namespace platform
