/*
 * Keeps a hinge's settings apart from its simulation link, which the first OnEnable creates. Each
 * setter stores its value and, while the hinge is in the simulation, queues it so that the joint
 * follows. OnDisable drops the joint but keeps the link for the next OnEnable.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/core/scene.h"
#include "platform/physics/internal/joint_builder.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace platform {

HingeJoint::HingeJoint() = default;

// The copy connects to the same body as its source but starts without a link, so it has to be
// enabled to get its own joint.
HingeJoint::HingeJoint(const HingeJoint& other) : ComponentOf(other), settings_(other.settings_) {}

HingeJoint::~HingeJoint() = default;

void HingeJoint::SetAnchor(Vec2 local) {
    settings_.anchor = local;
    Changed();
}

Rigidbody* HingeJoint::ConnectedBody() const {
    return settings_.connectedBody.Get();
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    settings_.connectedBody = body;
    Changed();
}

void HingeJoint::SetConnectedAnchor(std::optional<Vec2> point) {
    settings_.connectedAnchor = point;
    Changed();
}

bool HingeJoint::IsJoined() const {
    // A link alone is not enough: a hinge just enabled has one while its joint still waits in the
    // queue.
    return link_ && link_->joint;
}

void HingeJoint::Changed() {
    if (link_ && link_->inSim) link_->world->QueueJoint(*this);
}

void HingeJoint::OnEnable() {
    internal::WorldState& world = GetScene().System<PhysicsWorld>().State();
    if (!link_) link_ = std::make_unique<internal::JointLink>();
    link_->world = &world;
    link_->inSim = true;
    world.QueueJoint(*this);
}

void HingeJoint::OnDisable() {
    // Without a link the hinge was never enabled, so there is no joint to drop.
    if (!link_) return;
    link_->inSim = false;
    internal::DropJoint(*this);
}

void HingeJoint::OnDestroy() {
    OnDisable();
}

}  // namespace platform
