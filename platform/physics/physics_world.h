// PhysicsWorld: the per-scene 2D physics simulation (Box2D underneath; 1 unit = 1 metre, gravity (0, -9.81)
// by default, 8 velocity and 3 position iterations). The runtime calls FixedStep once per fixed step, after
// the components' fixed-step calls. A step first brings the simulation up to date with the scene (bodies
// whose objects were moved, colliders added, changed, moved or enabled, joints added), then steps Box2D,
// writes the bodies' poses back to their objects and last calls the contact hooks of both objects of every
// touching pair: trigger or collision begin once, then stay at every step while the pair touches.
//
// Box2D caps a body's travel at 2 units per step: at the 0.02 s step no body moves faster than 100 units/s.
// Contacts need one dynamic body (kinematic and static bodies never touch each other). Colliders without a
// Rigidbody above them are fixtures of one static ground body, so thousands of bricks cost one body.
//
// Components reach it with scene.System<PhysicsWorld>(); it is created on first use.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace platform {

namespace internal {
class WorldState;
}

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Units per second squared; setting it wakes every body.
    [[nodiscard]] Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Box2D bodies in the simulation, the static ground body included.
    [[nodiscard]] int BodyCount() const;

    // One simulation step of dt seconds with its contact calls.
    void FixedStep(float dt) override;
    // Drops the whole simulation at once; the scene's objects are destroyed right after.
    void SceneEnding() override;
    void Reserve(std::size_t components) override;

    // The engine side, for the physics components only.
    [[nodiscard]] internal::WorldState& State() { return *state_; }

private:
    std::unique_ptr<internal::WorldState> state_;
};

}  // namespace platform
