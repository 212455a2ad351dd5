// Fixture building: a collider's Box2D fixture on the body it belongs to (its nearest Rigidbody, or the
// static ground), shaped from its outline and where its object sits in the body's frame. The objects on the
// way from the collider up to the body's object are watched, so moving or reparenting any of them rebuilds
// the fixture.
#pragma once

#include <box2d/box2d.h>

namespace platform {
class Collider;
class Object;
class Rigidbody;
}  // namespace platform

namespace platform::internal {

// The Rigidbody in the simulation on the object itself, or nullptr.
[[nodiscard]] Rigidbody* BodyOn(const Object& object);
// The same on the object or its nearest ancestor that has one.
[[nodiscard]] Rigidbody* NearestBody(const Object& object);
// Makes the collider's fixture match the scene; an unchanged fixture is kept, with its contacts.
void RebuildFixture(Collider& collider, b2Body& ground);
// Takes the fixture out of the simulation now; Box2D ends its contacts.
void DropFixture(Collider& collider);

}  // namespace platform::internal
