// Joint building: a hinge joint's Box2D revolute joint between its object's body and the connected body or
// the static ground, pinned where the components say.
#pragma once

#include <box2d/box2d.h>

namespace platform {
class HingeJoint;
}

namespace platform::internal {

// Replaces the hinge's joint with one made from its settings and the bodies' poses now.
void BuildJoint(HingeJoint& hinge, b2World& world, b2Body& ground);
// Takes the joint out of the simulation now.
void DropJoint(HingeJoint& hinge);

}  // namespace platform::internal
