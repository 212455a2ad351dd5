/*
 * Gives a scene object a Box2D body while it is in play and remembers the body's state while it is
 * not. settings_ holds what the game asked for, and link_ holds the live body. Setters store the
 * setting and pass it on if a body exists, while the velocity, mass and sleep getters prefer the
 * body's own value. Position and rotation belong to the object instead, and WorldState carries
 * them over to the body. Leaving play saves the velocities and sleep state, from which CreateBody
 * starts the next body.
 */
#include "platform/physics/rigidbody.h"

#include <cassert>
#include <cstdint>
#include <utility>

#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/frame_pose.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

using internal::FromB2;
using internal::ToB2;

b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Null both before the first OnEnable, when there is no link, and while the link has no body.
b2Body* BodyOf(const std::unique_ptr<internal::BodyLink>& link) {
    return link ? link->body : nullptr;
}

// A joint of an object still in play holds the body.
bool HeldFromOutside(b2Body& body) {
    for (const b2JointEdge* e = body.GetJointList(); e; e = e->next)
        if (internal::HingeOf(*e->joint)->GetObject().ActiveInHierarchy()) return true;
    return false;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// The copy has no link, so it makes a body of its own when enabled. Its velocity is the one last
// set or saved, which may differ from the original's live one.
Rigidbody::Rigidbody(const Rigidbody& other) : ComponentOf(other), settings_(other.settings_) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    internal::WorldState& world = GetScene().System<PhysicsWorld>().State();
    if (!link_) {
        link_ = std::make_unique<internal::BodyLink>();
        // The setting counts only when the link is first made; on later returns the sleep state
        // saved by LeaveWorld decides.
        link_->asleep = settings_.startsAsleep;
    }
    if (!link_->body) {
        CreateBody(world);
    } else {
        // OnDisable kept this body for a joint, so it is switched on again rather than remade. The
        // version stored below is one less than the current one and cannot match it, even when 0
        // wraps to 4294967295, so SyncBodies teleports the body.
        link_->body->SetEnabled(true);
        // The object may have moved while out of play: sync at the next step.
        link_->chainVersion = internal::ChainVersion(GetObject()) - 1;
    }
    world.AddBody(*this);
    // Colliders on or below this object may still hang on a body further up or on the ground; the
    // next build finds this body nearer and moves them over.
    world.QueueSubtree(GetObject());
}

void Rigidbody::CreateBody(internal::WorldState& world) {
    const Object& object = GetObject();
    b2BodyDef def;
    def.type = ToB2Type(settings_.type);
    def.position = ToB2(object.Position().XY());
    def.angle = internal::ToRadians(object.Rotation());
    def.linearVelocity = ToB2(settings_.velocity);
    def.angularVelocity = settings_.angularVelocity;
    def.gravityScale = settings_.gravityScale;
    def.fixedRotation = settings_.freezeRotation;
    def.bullet = settings_.bullet;
    def.awake = !link_->asleep;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    link_->world = &world;
    link_->body = world.World().CreateBody(&def);
    link_->mass = settings_.mass;
    // The body has no shapes yet. Each fixture added later makes Box2D recompute the mass, so
    // RebuildFixture calls this again.
    link_->ApplyMass();
    link_->chainVersion = internal::ChainVersion(object);
    // The starting pose counts as already written, so the object is not written to until the body
    // moves away from it.
    link_->writtenPosition = def.position;
    link_->writtenAngle = def.angle;
    if (link_->asleep) world.HoldAsleep(*this);
}

void Rigidbody::OnDisable() {
    if (!link_ || !link_->body) return;
    link_->world->RemoveBody(*this);
    // Destroying the body would also destroy the joint of an object still in play, so the body is
    // only disabled and keeps its place in the world.
    if (HeldFromOutside(*link_->body)) {
        link_->body->SetEnabled(false);
        return;
    }
    LeaveWorld();
}

void Rigidbody::LeaveWorld() {
    b2Body* body = std::exchange(link_->body, nullptr);
    // Must be read before DestroyBody frees the body.
    settings_.velocity = FromB2(body->GetLinearVelocity());
    settings_.angularVelocity = body->GetAngularVelocity();
    link_->asleep = !body->IsAwake();
    // Its fixtures and joints go with it; their components make them again when they come back into play.
    link_->world->World().DestroyBody(body);
}

void Rigidbody::OnDestroy() {
    if (!link_ || !link_->body) return;
    internal::WorldState& world = *link_->world;
    // Clears inSim, so NearestBody passes over this body when the colliders are rebuilt. Queueing
    // them has to come before DestroyBody, which frees the fixture list it walks.
    world.RemoveBody(*this);
    // The colliders left behind (a removed component) join the next body up, or the ground.
    world.QueueColliders(*link_->body);
    world.World().DestroyBody(link_->body);
    link_->body = nullptr;
}

void Rigidbody::SetType(BodyType type) {
    settings_.type = type;
    if (b2Body* body = BodyOf(link_)) {
        body->SetType(ToB2Type(type));
        // Box2D works the mass out from the shapes again on a change of type, so a mass set by the
        // game is put back.
        link_->ApplyMass();
    }
}

Vec2 Rigidbody::Position() const {
    return GetObject().Position().XY();
}

void Rigidbody::SetPosition(Vec2 world) {
    Object& object = GetObject();
    // Only the object moves here. Its transform version changes, and SyncBodies teleports the body
    // at the next step or BuildPending.
    object.SetPosition({world, object.Position().z});
}

float Rigidbody::Rotation() const {
    return GetObject().Rotation();
}

void Rigidbody::SetRotation(float degrees) {
    GetObject().SetRotation(degrees);
}

void Rigidbody::MovePosition(Vec2 world) {
    if (!link_ || !link_->inSim) {
        SetPosition(world);
        return;
    }
    // The body travels there during the next step instead of jumping. A second call before that
    // step replaces the target.
    link_->moving = true;
    link_->moveTarget = ToB2(world);
}

Vec2 Rigidbody::Velocity() const {
    const b2Body* body = BodyOf(link_);
    return body ? FromB2(body->GetLinearVelocity()) : settings_.velocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    settings_.velocity = velocity;
    if (b2Body* body = BodyOf(link_)) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::AngularVelocity() const {
    const b2Body* body = BodyOf(link_);
    return internal::ToDegrees(body ? body->GetAngularVelocity() : settings_.angularVelocity);
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    // Kept in radians, as Box2D uses them: 180 degrees per second is stored as about 3.14.
    settings_.angularVelocity = internal::ToRadians(degreesPerSecond);
    if (b2Body* body = BodyOf(link_)) body->SetAngularVelocity(settings_.angularVelocity);
}

float Rigidbody::Mass() const {
    b2Body* body = BodyOf(link_);
    if (!body) return settings_.mass;
    link_->world->BuildPending();  // colliders still waiting for the next step count already
    return body->GetMass();
}

void Rigidbody::SetMass(float kilograms) {
    // Zero, a negative number and NaN all become 0, which means the mass comes from the shapes.
    settings_.mass = kilograms > 0 ? kilograms : 0;
    if (b2Body* body = BodyOf(link_)) {
        link_->mass = settings_.mass;
        // ApplyMass does nothing for a mass of 0, so this reset is what brings back the shapes'
        // own mass. For shapes of 4 kg, SetMass(10) then scales the inertia by 2.5.
        body->ResetMassData();
        link_->ApplyMass();
    }
}

void Rigidbody::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (b2Body* body = BodyOf(link_)) {
        body->SetGravityScale(scale);
        // Box2D does not apply gravity to a sleeping body, so it would not react to the new scale
        // until something else woke it.
        body->SetAwake(true);
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (b2Body* body = BodyOf(link_)) {
        body->SetFixedRotation(freeze);  // recomputes the mass
        link_->ApplyMass();
    }
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    settings_.bullet = continuous;
    if (b2Body* body = BodyOf(link_)) body->SetBullet(continuous);
}

void Rigidbody::SetForce(Vec2 newtons) {
    settings_.force = newtons;
    // The force itself is applied by SyncBodies at each step; this only wakes the body, and a zero
    // force lets it sleep on.
    if (b2Body* body = BodyOf(link_); body && (newtons.x != 0 || newtons.y != 0)) body->SetAwake(true);
}

void Rigidbody::AddForce(Vec2 newtons) {
    // Adds to the stored force: (0, 5) on top of (0, 5) makes (0, 10).
    SetForce(settings_.force + newtons);
}

void Rigidbody::AddImpulse(Vec2 newtonSeconds) {
    // Unlike a velocity, an impulse has no place in settings_, so without a body there is nothing
    // to keep it for later.
    b2Body* body = BodyOf(link_);
    assert(body && "an impulse needs a body in the scene");
    if (!body) return;
    link_->world->BuildPending();  // the impulse divides by the mass of every collider already added
    body->ApplyLinearImpulseToCenter(ToB2(newtonSeconds), true);
}

bool Rigidbody::IsSleeping() const {
    if (const b2Body* body = BodyOf(link_)) return !body->IsAwake();
    // Without a body this is the state saved on leaving the world. Before the first OnEnable it is
    // false, even if the body is set to start asleep.
    return link_ && link_->asleep;
}

void Rigidbody::Sleep() {
    // Box2D zeroes the velocities and forces of a body put to sleep, so WakeUp does not resume the
    // earlier motion.
    if (b2Body* body = BodyOf(link_)) body->SetAwake(false);
}

void Rigidbody::WakeUp() {
    if (b2Body* body = BodyOf(link_)) body->SetAwake(true);
}

}  // namespace platform
