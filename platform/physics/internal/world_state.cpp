/*
 * Keeps a Box2D world and the scene's objects in agreement, in both directions. Changes made
 * between steps only mark or queue work; a step then teleports moved bodies, rebuilds queued
 * fixtures and joints, steps Box2D, copies the new poses to the objects and lastly dispatches
 * contacts. Version numbers tell a move made by the scene from a pose written here. The links of
 * the components hold raw Box2D pointers, so whatever destroys a Box2D object must also clear the
 * link that points to it.
 */
#include "platform/physics/internal/world_state.h"

#include <cassert>
#include <utility>

#include "platform/core/reserve_more.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/fixture_builder.h"
#include "platform/physics/internal/frame_pose.h"
#include "platform/physics/internal/joint_builder.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/rigidbody.h"

namespace platform::internal {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

// Box2D deletes a body's joints and fixtures with it; their components and contacts must let go.
class WorldState::Goodbyes final : public b2DestructionListener {
public:
    explicit Goodbyes(ContactTracker& contacts) : contacts_(contacts) {}
    void SayGoodbye(b2Joint* joint) override { HingeOf(*joint)->Link()->joint = nullptr; }
    void SayGoodbye(b2Fixture* fixture) override {
        Collider& collider = *ColliderOf(*fixture);
        contacts_.Forget(collider);
        collider.Link()->fixture = nullptr;
    }

private:
    ContactTracker& contacts_;
};

// CreateWorld registers goodbyes_ with Box2D, so the listener has to be made before the body of
// this constructor runs.
WorldState::WorldState(Scene& scene) : scene_(scene), goodbyes_(std::make_unique<Goodbyes>(contacts_)) {
    CreateWorld();
}

WorldState::~WorldState() = default;

void WorldState::CreateWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    world_->SetContactListener(&contacts_);
    world_->SetDestructionListener(goodbyes_.get());
    // The definition leaves the ground at the origin with no rotation, so its local coordinates
    // equal world coordinates. BuildJoint relies on this for connected anchors.
    b2BodyDef ground;
    ground.type = b2_staticBody;
    ground_ = world_->CreateBody(&ground);
}

// Replacing the world frees its bodies, fixtures and joints without calling the destruction
// listener, so the links are cleared by hand first. The walk uses Box2D's own body list rather
// than bodies_, because a disabled body kept for a joint is no longer in bodies_.
void WorldState::Reset() {
    contacts_.Clear();
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            ColliderOf(*f)->Link()->fixture = nullptr;
        // A fresh link has no body and inSim false, so a later OnDisable or OnDestroy returns at
        // once instead of using the old world.
        if (Rigidbody* rb = RigidbodyOf(*b)) *rb->Link() = BodyLink{};
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) HingeOf(*j)->Link()->joint = nullptr;
    for (Collider* c : std::exchange(colliderQueue_, {}))
        if (c) c->Link()->queued = false;
    for (Handle h : std::exchange(jointQueue_, {}))
        if (HingeJoint* j = Resolve<HingeJoint>(h)) j->Link()->queued = false;
    heldAsleep_.clear();
    bodies_.clear();
    CreateWorld();
}

void WorldState::AddBody(Rigidbody& body) {
    BodyLink& link = *body.Link();
    assert(!link.inSim);
    link.world = this;
    link.inSim = true;
    link.index = bodies_.size();
    bodies_.push_back(&body);
    body.GetObject().SetHasSimulatedBody(true);
}

void WorldState::RemoveBody(Rigidbody& body) {
    BodyLink& link = *body.Link();
    if (!link.inSim) return;
    link.inSim = false;
    // The last body fills the gap, which keeps removal cheap but not the order. With three bodies,
    // removing index 0 puts the one from index 2 there and gives it index 0. Removing the last
    // body just writes it over itself before the pop.
    Rigidbody* last = bodies_.back();
    bodies_[link.index] = last;
    last->Link()->index = link.index;
    bodies_.pop_back();
    body.GetObject().SetHasSimulatedBody(false);
}

void WorldState::ReserveColliders(std::size_t count) {
    ReserveMore(colliderQueue_, count);
}

void WorldState::QueueCollider(Collider& collider) {
    ColliderLink& link = *collider.Link();
    if (link.queued) return;
    link.queued = true;
    link.queueIndex = colliderQueue_.size();
    colliderQueue_.push_back(&collider);
}

void WorldState::UnqueueCollider(Collider& collider) {
    ColliderLink& link = *collider.Link();
    if (!link.queued) return;
    link.queued = false;
    // Erasing the entry would shift the later ones and make their queueIndex wrong, so BuildQueued
    // skips nulls instead.
    colliderQueue_[link.queueIndex] = nullptr;
}

void WorldState::QueueColliders(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) QueueCollider(*ColliderOf(*f));
}

void WorldState::QueueCollidersIfScaled(BodyLink& link, const Object& object) {
    // A new link's shapeScale is NaN, which no float equals, so the first check does not take the
    // shapes for up to date.
    const Vec2 scale = object.LossyScale().XY();
    if (scale == link.shapeScale) return;
    link.shapeScale = scale;
    QueueColliders(*link.body);
}

void WorldState::QueueSubtree(Object& root) {
    // The root is handled here because QueueColliderTree stops at an object with a simulated body,
    // and the root has one when Rigidbody::OnEnable calls this.
    for (auto& component : root.Components())
        if (auto* c = component->AsCollider(); c && c->Link()->inSim) QueueCollider(*c);
    for (Object* child : root.Children())
        if (child->ActiveInHierarchy()) QueueColliderTree(*child);
}

// Returns whether a collider in play was queued; ProcessMovedObjects uses the answer to decide if
// the object still needs watching.
bool WorldState::QueueColliderTree(Object& object) {
    if (BodyOn(object)) return false;  // its colliders are shapes of that body, which follows its own moves
    bool any = false;
    for (auto& component : object.Components())
        if (auto* c = component->AsCollider(); c && c->Link()->inSim) {
            QueueCollider(*c);
            any = true;
        }
    // The recursive call stands left of the ||, so a collider already found does not short-circuit
    // the remaining children out of the queue.
    for (Object* child : object.Children())
        if (child->ActiveInHierarchy()) any = QueueColliderTree(*child) || any;
    return any;
}

void WorldState::QueueJoint(HingeJoint& joint) {
    JointLink& link = *joint.Link();
    if (link.queued) return;
    link.queued = true;
    // A handle, not a pointer: a hinge destroyed while it waits no longer resolves and is skipped.
    jointQueue_.push_back(joint.SelfHandle());
}

void WorldState::HoldAsleep(Rigidbody& body) {
    body.Link()->holdSleep = true;
    heldAsleep_.push_back(body.SelfHandle());
}

void WorldState::BuildPending() {
    // A dt of 0 ends each body's sync after the teleport, so forces and a waiting MovePosition are
    // kept for a real step.
    SyncBodies(0);
    BuildQueued();
}

void WorldState::BuildQueued() {
    assert(!world_->IsLocked());
    // Has to come before the swap, since it adds colliders to the queue that is about to be built.
    ProcessMovedObjects();
    // Swapped out, so both lists keep their storage from step to step.
    colliderBatch_.swap(colliderQueue_);
    for (Collider* c : colliderBatch_)
        if (c) {
            // The flag is cleared before the rebuild, so a collider queued again meanwhile goes
            // into colliderQueue_ and not into the list being walked.
            c->Link()->queued = false;
            RebuildFixture(*c, *ground_);
        }
    colliderBatch_.clear();
    for (Handle h : std::exchange(jointQueue_, {}))
        if (HingeJoint* j = Resolve<HingeJoint>(h)) {
            j->Link()->queued = false;
            BuildJoint(*j, *world_, *ground_);
        }
    // The hold ends only after fixtures and joints are built, because RebuildFixture and
    // BuildJoint both check it before they wake a body.
    for (Handle h : std::exchange(heldAsleep_, {}))
        if (Rigidbody* rb = Resolve<Rigidbody>(h)) rb->Link()->holdSleep = false;
}

void WorldState::SyncBodies(float dt) {
    for (Rigidbody* rb : bodies_) {
        BodyLink& link = *rb->Link();
        b2Body& body = *link.body;
        const Object& object = rb->GetObject();
        // WriteBackPoses stores the version after its own writes, so a pose the simulation gave
        // the object does not come back here as a teleport that wakes the body.
        if (const std::uint32_t version = ChainVersion(object); version != link.chainVersion) {
            link.chainVersion = version;
            body.SetTransform(ToB2(object.Position().XY()), ToRadians(object.Rotation()));
            body.SetAwake(true);
            // Recorded as the body reports it, so the exact comparison in WriteBackPoses finds a
            // difference only if the body moved afterwards.
            link.writtenPosition = body.GetPosition();
            link.writtenAngle = body.GetAngle();
            // Only a new scale changes the shapes.
            if (body.GetFixtureList()) QueueCollidersIfScaled(link, object);
        }
        if (dt <= 0) continue;
        const Vec2 force = rb->Force();
        // Box2D clears applied forces after a step, so a standing force is applied again at each
        // one. It also wakes the body.
        if (force.x != 0 || force.y != 0) body.ApplyForceToCenter(ToB2(force), true);
        if (link.moving) {
            link.velocityBeforeMove = body.GetLinearVelocity();
            // The velocity that covers the distance in one step: a target 0.5 units away at dt
            // 0.02 gives 25 units per second. The dt check above also protects this division.
            body.SetLinearVelocity((1 / dt) * (link.moveTarget - body.GetPosition()));
        }
    }
}

void WorldState::ProcessMovedObjects() {
    for (Handle h : scene_.TakeMovedObjects()) {
        auto* object = static_cast<Object*>(HandleTable::Get(h));
        // An object with its own simulated body also yields false below and loses its watch;
        // SyncBodies notices its moves through ChainVersion.
        if (!object || !object->ActiveInHierarchy()) continue;
        // No fixture hangs on this object any more: stop watching it.
        if (!QueueColliderTree(*object)) object->SetTransformWatched(false);
    }
}

void WorldState::WriteBackPoses() {
    written_.clear();
    for (Rigidbody* rb : bodies_) {
        BodyLink& link = *rb->Link();
        b2Body& body = *link.body;
        if (link.moving) {
            link.moving = false;
            // The velocity of a MovePosition serves for one step only; the body then carries on
            // with the one it had before.
            body.SetLinearVelocity(link.velocityBeforeMove);
        }
        const b2Vec2 p = body.GetPosition();
        const float angle = body.GetAngle();
        const bool moved = !(p == link.writtenPosition);
        const bool turned = angle != link.writtenAngle;
        // A resting body leaves its object untouched, so the object's transform version does not
        // change for nothing.
        if (!moved && !turned) continue;
        Object& object = rb->GetObject();
        if (moved) object.SetPosition({p.x, p.y, object.Position().z});
        if (turned) object.SetRotation(ToDegrees(angle));
        link.writtenPosition = p;
        link.writtenAngle = angle;
        written_.push_back(rb);
    }
    // After every write: a body under another body's object sees its parent's new pose too.
    for (Rigidbody* rb : written_) rb->Link()->chainVersion = ChainVersion(rb->GetObject());
}

// Syncing comes first because it queues rescaled colliders and because joints are anchored at the
// bodies' current poses. Poses are written back before Dispatch, so contact hooks read positions
// from after the step.
void WorldState::Step(float dt) {
    SyncBodies(dt);
    BuildQueued();
    contacts_.SetInStep(true);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    contacts_.SetInStep(false);
    contacts_.BeginTriggersAhead();
    WriteBackPoses();
    contacts_.Dispatch();
}

}  // namespace platform::internal
