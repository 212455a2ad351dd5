// ContactTracker: the engine's own set of touching collider pairs. Box2D reports a pair when it starts and
// stops touching, inside its step (the world is locked then) or, on destroying and disabling, outside it; the
// tracker records those reports and, after the step, calls the hooks of both objects: begin for pairs new in
// this step, stay for every other pair still touching (asleep or not), collisions before trigger contacts.
// Relative velocity and contact points of a begin are taken when Box2D reports it, before the solver runs.
//
// An object destroyed keeps its fixtures in the simulation until the frame ends, but for the game it is gone
// from the next dispatch on: the pairs it belongs to are not called in the frame's later steps.
//
// Box2D tests a sensor only when a step starts, where the previous step left the bodies, and its
// time-of-impact pass skips sensors: a fast body that crosses an object's trigger on its way into the
// object's solid box hits the solid in one step and would meet the trigger only in the next, by when the
// object may be gone. So when two objects' solids begin to touch, the tracker itself begins their trigger
// pairs that overlap where the step left them ("ahead" of Box2D), after the step's own pairs, and takes
// Box2D's begin at the next step as their continuation.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace platform::internal {

class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Brackets the Box2D step, so an end inside it can still let a begin of the same step through.
    void SetInStep(bool inStep) { inStep_ = inStep; }
    // After the step, before Dispatch: the trigger pairs beside the solid pairs that began in the step.
    // Pairs begun ahead at the last step that Box2D did not take up (moved apart in between) end first.
    void BeginTriggersAhead();
    // The collider's fixture goes: the pairs begun ahead with it end (Box2D ends its own).
    void Forget(const Collider& collider);
    // Calls the components; only after the step, never inside it.
    void Dispatch();
    // Forgets every pair without calling anyone.
    void Clear();

private:
    struct Manifold {
        Vec2 normal;  // from collider a toward collider b
        std::array<Vec2, 2> points{};
        std::array<float, 2> separations{};
        int count = 0;
    };
    struct Pair {
        b2Contact* contact = nullptr;  // valid while neither ended nor cut
        Collider* a = nullptr;         // Box2D's fixture A
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;  // nullptr for the ground; fixed for the pair's life, since moving a
        Rigidbody* bodyB = nullptr;  // fixture to another body ends its contacts
        bool trigger = false;
        bool fresh = true;      // began in this step: its begin is still to be called
        bool ended = false;     // stopped touching inside the step after beginning in it
        bool cut = false;       // gone: no more calls
        bool ahead = false;     // begun by the tracker; Box2D has not begun it yet (no contact pointer)
        bool gone = false;      // an object of the pair was destroyed before this dispatch: no calls
        Vec2 relativeVelocity;  // a's velocity minus b's at the begin
        Manifold begin;
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static Pair MakePair(b2Contact& contact);
    // Box2D begins a pair the tracker began ahead: it goes on under Box2D's contact.
    bool TakeUpAhead(b2Contact& contact);
    void CutAhead(Pair& pair);
    // Begins ahead the trigger pairs between the two objects of this new solid pair.
    void BeginTriggersBeside(std::size_t solid);
    static bool SensorOverlaps(b2Contact& contact);
    // The pair begun ahead between the contact's two colliders, or kNone.
    [[nodiscard]] std::size_t AheadIndex(b2Contact& contact) const;
    void DispatchPair(Pair& pair);
    void CallSide(Pair& pair, bool selfIsA, std::optional<Manifold>& stay);
    static void Fill(Collision& collision, const Pair& pair, bool selfIsA, const Manifold& manifold);
    static Manifold Read(b2Contact& contact);
    void Compact();

    Collision collision_;  // what the collision hooks of one side get, refilled for each side
    std::vector<Pair> pairs_;
    std::unordered_map<b2Contact*, std::size_t> index_;
    bool inStep_ = false;
    bool removed_ = false;
    int ahead_ = 0;  // pairs begun ahead and not yet taken up by Box2D
};

}  // namespace platform::internal
