// Lookups from Box2D objects and handles back to the engine's physics components.
#pragma once

#include <box2d/box2d.h>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Collider;
class HingeJoint;
class Rigidbody;
}  // namespace platform

namespace platform::internal {

inline Collider* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}
// nullptr for the ground body.
inline Rigidbody* RigidbodyOf(b2Body& body) {
    return reinterpret_cast<Rigidbody*>(body.GetUserData().pointer);
}
inline HingeJoint* HingeOf(b2Joint& joint) {
    return reinterpret_cast<HingeJoint*>(joint.GetUserData().pointer);
}

// The component behind a handle, or nullptr once it is gone.
template <class T>
T* Resolve(Handle handle) {
    return static_cast<T*>(static_cast<Component*>(HandleTable::Get(handle)));
}

}  // namespace platform::internal
