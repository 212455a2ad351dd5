// The components of a scene with one per-frame hook (the frame call or the fixed-step call), kept type by
// type: each type's components are called by one direct loop, in the order they were created, and the
// types take their turns in the order they first entered play. Only components whose object is active are
// listed, so a long level's thousands of pieces put out of play cost nothing per frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace platform {

class FrameCallList {
public:
    // Lists a component in its creation order. During a run it joins after the run.
    void Add(Component& component, RunCalls run);
    // During a run it leaves after the run (it is not callable meanwhile anyway).
    void Remove(const Component& component, RunCalls run);
    template <class Drop>
    void RemoveIf(const Drop& drop) {
        for (Group& g : groups_) std::erase_if(g.components, drop);
    }
    void Clear() {
        groups_.clear();
        pending_.clear();
        last_ = nullptr;
    }
    // Components added by a call wait for the next run (they are not started yet anyway).
    void Run();

private:
    struct Group {
        RunCalls run;
        std::vector<Component*> components;
    };
    struct Change {
        Component* component;
        RunCalls run;
        bool add;
    };
    Group& GroupOf(RunCalls run);
    Group& FindOrAddGroup(RunCalls run);
    void Apply(const Change& change);
    // The changes made during a run: group by group in one pass each, as a long level's first frame puts
    // thousands of pieces out of play at once.
    void ApplyPending();

    // A deque keeps a group in place while a call adds a type.
    std::deque<Group> groups_;
    Group* last_ = nullptr;                           // the group found last
    std::vector<Change> pending_;                     // made during a run
    std::vector<std::pair<Component*, bool>> batch_;  // one group's share of them
    bool running_ = false;
};

}  // namespace platform
