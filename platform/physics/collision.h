// Collision: what a collision call tells a component about one touching pair, seen from its own collider. The
// normal points from the other collider toward this one, so a ball resting on a brick top sees (0, 1). A
// trigger contact has no contact points: trigger calls get the other collider only.
#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
    Vec2 point;            // world position, world units
    Vec2 normal;           // unit vector from the other collider toward this one
    float separation = 0;  // world units; negative while the shapes overlap
};

struct Collision {
    Collider* ownCollider = nullptr;    // this object's collider in the pair
    Collider* otherCollider = nullptr;  // the collider touched
    Object* otherObject = nullptr;      // the touched collider's object
    Rigidbody* otherBody = nullptr;     // the touched collider's body; nullptr for the scene's static ground
    std::array<ContactPoint, 2> contacts{};
    int contactCount = 0;  // valid entries of contacts, 1 or 2
    // This body's linear velocity minus the other's, in units per second, taken when the contact began and
    // before the solver resolved it (a ball landing at 7 units/s on a brick sees (0, -7)); stays repeat it.
    Vec2 relativeVelocity;
};

}  // namespace platform
