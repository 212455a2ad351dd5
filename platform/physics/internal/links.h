// The simulation side of each physics component: its Box2D object and its place in the world's lists. A link
// is made when the component first joins the simulation and never copied with the component.
#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/core/block_pool.h"
#include "platform/core/math.h"
#include "platform/physics/internal/collider_link.h"

namespace platform::internal {

class WorldState;

// Pooled: a level makes a body and its joints for every hinged or moving brick.
struct BodyLink : Pooled<BodyLink> {
    WorldState* world = nullptr;
    b2Body* body = nullptr;
    bool inSim = false;              // between OnEnable and OnDisable
    std::size_t index = 0;           // in the world's list of bodies in the simulation
    std::uint32_t chainVersion = 0;  // transform versions of the object and its ancestors at the last sync
    b2Vec2 writtenPosition{0, 0};    // the pose the object was last given
    float writtenAngle = 0;
    // The object's world scale when its shapes were last queued: a move or a turn alone leaves them as they
    // are, so only a new scale sends them to be rebuilt.
    Vec2 shapeScale{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    bool moving = false;  // a MovePosition is waiting for the next step
    b2Vec2 moveTarget{0, 0};
    b2Vec2 velocityBeforeMove{0, 0};
    float mass = 0;          // kilograms set by the game; 0 leaves Box2D's mass from the shapes
    bool asleep = false;     // made asleep, or out of the world: it was asleep when it left
    bool holdSleep = false;  // made asleep: building its shapes and joints does not wake it

    // Box2D recomputes the mass whenever a fixture comes or goes; this puts the game's mass back.
    void ApplyMass() const;
};

struct JointLink : Pooled<JointLink> {
    WorldState* world = nullptr;
    b2Joint* joint = nullptr;
    bool inSim = false;
    bool queued = false;
};

}  // namespace platform::internal
