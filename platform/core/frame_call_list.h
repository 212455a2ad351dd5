// The components of a scene with one per-frame hook (the frame call or the fixed-step call), kept type by
// type: each type's components are called by one direct loop, in the order they were created, and the
// types take their turns in the order they first entered play.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/core/component.h"

namespace platform {

class FrameCallList {
public:
    void Add(Component& component, RunCalls run);
    void Remove(const Component& component);
    template <class Drop>
    void RemoveIf(const Drop& drop) {
        for (Group& g : groups_) std::erase_if(g.components, drop);
    }
    void Clear() { groups_.clear(); }
    // Components added by a call wait for the next run (they are not started yet anyway).
    void Run() const;

private:
    struct Group {
        RunCalls run;
        std::vector<Component*> components;
    };
    // A deque keeps a group in place while a call adds a type.
    std::deque<Group> groups_;
};

}  // namespace platform
