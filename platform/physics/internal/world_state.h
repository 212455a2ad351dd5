// WorldState: the engine side of PhysicsWorld. It owns the Box2D world and its one static ground body, the
// list of bodies in the simulation and the queues of colliders and joints to (re)build, and runs a step in
// order: bring the simulation up to date with the scene, step Box2D, write the poses back, dispatch the
// contacts. Nothing here touches the Box2D world while it is locked: the components' hooks run only outside
// the step.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/internal/contact_tracker.h"

namespace platform {
class Collider;
class HingeJoint;
class Object;
class Rigidbody;
class Scene;
}  // namespace platform

namespace platform::internal {

struct BodyLink;

class WorldState {
public:
    explicit WorldState(Scene& scene);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    [[nodiscard]] b2World& World() { return *world_; }
    [[nodiscard]] ContactTracker& Contacts() { return contacts_; }

    // Bodies enter the per-step sync when enabled and leave it when disabled or destroyed.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Rebuilt at the next step (or the next BuildPending): one collider, a body's colliders, or the colliders
    // of a subtree down to the next body (a new body takes them over).
    void QueueCollider(Collider& collider);
    // A queued collider that is being destroyed leaves the queue.
    void UnqueueCollider(Collider& collider);
    void QueueColliders(b2Body& body);
    // Room in the queue for this many more colliders.
    void ReserveColliders(std::size_t count);
    void QueueSubtree(Object& root);
    void QueueJoint(HingeJoint& joint);
    // A body made asleep stays asleep while its shapes and joints are first built.
    void HoldAsleep(Rigidbody& body);

    // Brings the simulation up to date with the scene: moved bodies, moved and changed colliders, new joints.
    void BuildPending();
    // One step of dt seconds with its contact calls.
    void Step(float dt);
    // Forgets the whole simulation without calls and starts an empty one.
    void Reset();

private:
    class Goodbyes;

    void CreateWorld();
    // Teleports the bodies whose objects were moved; with a step's dt, also applies the forces and moves.
    void SyncBodies(float dt);
    // A moved body's shapes change only with its object's world scale.
    void QueueCollidersIfScaled(BodyLink& link, const Object& object);
    // Moved objects' fixtures, then the queued colliders and joints.
    void BuildQueued();
    void ProcessMovedObjects();
    bool QueueColliderTree(Object& object);
    void WriteBackPoses();

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    ContactTracker contacts_;
    std::unique_ptr<Goodbyes> goodbyes_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody*> written_;
    // Each queued collider knows its place here (ColliderLink::queueIndex), so one that is destroyed leaves
    // a gap, and thousands enter without a handle each.
    std::vector<Collider*> colliderQueue_;
    std::vector<Collider*> colliderBatch_;  // the queue being built
    std::vector<Handle> jointQueue_;
    std::vector<Handle> heldAsleep_;
};

}  // namespace platform::internal
