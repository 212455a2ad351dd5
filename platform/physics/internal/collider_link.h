// The simulation side of a collider: its fixture and its place in the world's queue. Unlike the other links
// (links.h) it lives inside its component, as levels make colliders by the thousand; a copy starts unlinked.
#pragma once

#include <cstddef>

class b2Fixture;

namespace platform::internal {

class WorldState;

struct ColliderLink {
    WorldState* world = nullptr;
    b2Fixture* fixture = nullptr;
    bool inSim = false;          // between OnEnable and OnDisable
    bool queued = false;         // waiting to be rebuilt at the next step
    std::size_t queueIndex = 0;  // while queued, its place in the world's queue
};

}  // namespace platform::internal
