// Rigidbody: puts its object into the physics simulation as a body. The colliders of the object and of its
// descendants (down to the next Rigidbody) are the body's shapes. The body and the object keep one pose:
// after each step the body's position and rotation are written to the object, and moving the object (or a
// parent) teleports the body at the next step and wakes it. Disabling the object takes the body out of the
// Box2D world altogether, as Box2D walks every body it holds at every step, switched off or not; enabling it
// makes the body again where its object is then, with the velocity it had and asleep if it was. (A body that
// a joint of an object still in play holds stays in the world, switched off, and keeps that joint.)
// Destroying the object or removing the component deletes the body.
//
// The settings may be set before the body exists (on a template, say) and are copied with the component.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

namespace internal {
struct BodyLink;
class WorldState;
}  // namespace internal

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;
    [[nodiscard]] const char* TypeName() const override { return "Rigidbody"; }

    // Dynamic by default; kinematic bodies move by their velocity only, static ones not at all.
    [[nodiscard]] BodyType Type() const { return settings_.type; }
    void SetType(BodyType type);

    // World position and rotation (degrees): the object's. Setting them moves the object; the body follows at
    // the next step.
    [[nodiscard]] Vec2 Position() const;
    void SetPosition(Vec2 world);
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees);
    // Kinematic bodies: reach this world position during the next step, with the velocity that takes.
    void MovePosition(Vec2 world);

    // Units per second.
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's mass in kilograms, colliders added since the last step included (before the body exists: the
    // mass set). SetMass of 0 or less, the default, takes it from the colliders' area at density 1.
    [[nodiscard]] float Mass() const;
    void SetMass(float kilograms);
    // Multiplies the world's gravity for this body; 1 by default.
    [[nodiscard]] float GravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    // A frozen body does not rotate, whatever hits it.
    [[nodiscard]] bool FreezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against other moving bodies too, for fast bodies (Box2D's bullets). Moving bodies
    // never tunnel through static ones either way.
    [[nodiscard]] bool ContinuousCollision() const { return settings_.bullet; }
    void SetContinuousCollision(bool continuous);
    // A body that starts asleep stays where it is put, its shapes and joints made, until something touches or
    // wakes it: a brick hanging still on its hinges, say. False by default; set before the body is made.
    [[nodiscard]] bool StartsAsleep() const { return settings_.startsAsleep; }
    void SetStartsAsleep(bool asleep) { settings_.startsAsleep = asleep; }

    // The continuous force in newtons, applied at the centre of mass at every step until it is changed;
    // AddForce adds to it. (0, 0) by default.
    [[nodiscard]] Vec2 Force() const { return settings_.force; }
    void SetForce(Vec2 newtons);
    void AddForce(Vec2 newtons);
    // Changes the velocity at once by impulse / mass (newton seconds), at the centre of mass, and wakes the
    // body. Only for a body in the scene (created, not a template).
    void AddImpulse(Vec2 newtonSeconds);

    // A body at rest falls asleep by itself; a touch or a change wakes it. Out of play, whether it was asleep
    // when it left.
    [[nodiscard]] bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The simulation side, for the engine's physics code; nullptr until the component first joins it.
    [[nodiscard]] internal::BodyLink* Link() const { return link_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Settings {
        BodyType type = BodyType::Dynamic;
        Vec2 velocity;
        float angularVelocity = 0;  // radians per second, as the body keeps it
        float mass = 0;
        float gravityScale = 1;
        bool freezeRotation = false;
        bool bullet = false;
        bool startsAsleep = false;
        Vec2 force;
    };

    void CreateBody(internal::WorldState& world);
    // Out of play: the body leaves the world, its motion kept here.
    void LeaveWorld();

    Settings settings_;
    std::unique_ptr<internal::BodyLink> link_;
};

}  // namespace platform
