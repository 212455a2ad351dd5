/*
 * Pins two bodies together with a Box2D revolute joint and takes the pin out again. The hinge's
 * link keeps the joint pointer, and building drops the old joint first, so each early return
 * leaves the hinge with none.
 */
#include "platform/physics/internal/joint_builder.h"

#include <cstdint>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/fixture_builder.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/rigidbody.h"

namespace platform::internal {

void BuildJoint(HingeJoint& hinge, b2World& world, b2Body& ground) {
    DropJoint(hinge);
    if (!hinge.Link()->inSim) return;
    Object& object = hinge.GetObject();
    Rigidbody* own = BodyOn(object);
    if (!own) {
        LogWarning("PHYSICS: the hinge joint of \"" + object.Path() + "\" needs a Rigidbody on its object");
        return;
    }
    Rigidbody* other = hinge.ConnectedBody();
    // BodyOn also asks for inSim, so the Link()->body taken below exists.
    if (other && !BodyOn(other->GetObject())) {
        LogWarning("PHYSICS: the hinge joint of \"" + object.Path() +
                   "\" is connected to a body out of play");
        return;
    }
    b2Body& a = *own->Link()->body;
    b2Body& b = other ? *other->Link()->body : ground;
    if (&a == &b) {
        LogWarning("PHYSICS: the hinge joint of \"" + object.Path() + "\" is connected to its own body");
        return;
    }
    // By default both anchors are this one world point, so the joint starts with nothing to pull
    // together. A connected anchor is local to the other object, or in world coordinates for the
    // ground, which sits unturned at the origin.
    const b2Vec2 pivot = ToB2(object.TransformPoint(hinge.Anchor()));
    b2Vec2 anchorB = b.GetLocalPoint(pivot);
    if (const auto connected = hinge.ConnectedAnchor())
        anchorB =
            other ? b.GetLocalPoint(ToB2(other->GetObject().TransformPoint(*connected))) : ToB2(*connected);
    b2RevoluteJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(pivot);
    def.localAnchorB = anchorB;
    // Today's relative angle counts as zero: with a at 0.5 and b at 0.2 radians it is -0.3.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&hinge);
    hinge.Link()->joint = world.CreateJoint(&def);
    if (!own->Link()->holdSleep) a.SetAwake(true);
}

void DropJoint(HingeJoint& hinge) {
    // Box2D does not tell the destruction listener about an explicit DestroyJoint, so the link is
    // cleared here.
    b2Joint* joint = std::exchange(hinge.Link()->joint, nullptr);
    if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

}  // namespace platform::internal
