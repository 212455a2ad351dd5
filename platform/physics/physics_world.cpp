/*
 * Forwards each call to the WorldState it owns, converting vectors where Box2D's type is needed.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/world_state.h"

namespace platform {

PhysicsWorld::PhysicsWorld(Scene& scene) : state_(std::make_unique<internal::WorldState>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
    return internal::FromB2(state_->World().GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    b2World& world = state_->World();
    world.SetGravity(internal::ToB2(gravity));
    // Box2D does not integrate sleeping bodies, so without this they would ignore the new gravity
    // until something woke them.
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

int PhysicsWorld::BodyCount() const {
    return state_->World().GetBodyCount();
}

void PhysicsWorld::FixedStep(float dt) {
    state_->Step(dt);
}

void PhysicsWorld::SceneEnding() {
    state_->Reset();
}

void PhysicsWorld::Reserve(std::size_t components) {
    // The count only makes room in the collider queue.
    state_->ReserveColliders(components);
}

}  // namespace platform
