#include "platform/physics/internal/contact_tracker.h"

#include <cassert>
#include <optional>
#include <utility>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/component_of.h"

namespace platform::internal {

void ContactTracker::BeginContact(b2Contact* contact) {
    assert(inStep_ && "Box2D reports new contacts only inside its step");
    if (TakeUpAhead(*contact)) return;
    index_[contact] = pairs_.size();
    pairs_.push_back(MakePair(*contact));
}

ContactTracker::Pair ContactTracker::MakePair(b2Contact& contact) {
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    Pair pair;
    pair.contact = &contact;
    pair.a = ColliderOf(fa);
    pair.b = ColliderOf(fb);
    pair.bodyA = RigidbodyOf(*fa.GetBody());
    pair.bodyB = RigidbodyOf(*fb.GetBody());
    pair.trigger = fa.IsSensor() || fb.IsSensor();
    pair.relativeVelocity = FromB2(fa.GetBody()->GetLinearVelocity() - fb.GetBody()->GetLinearVelocity());
    if (!pair.trigger) pair.begin = Read(contact);
    return pair;
}

bool ContactTracker::TakeUpAhead(b2Contact& contact) {
    const Collider* a = ColliderOf(*contact.GetFixtureA());
    const std::size_t i = AheadIndex(contact);
    if (i == kNone) return false;
    Pair& pair = pairs_[i];
    // A contact made anew between the steps may name the fixtures the other way round.
    if (pair.a != a) {
        std::swap(pair.a, pair.b);
        std::swap(pair.bodyA, pair.bodyB);
    }
    pair.ahead = false;
    --ahead_;
    pair.contact = &contact;
    index_[&contact] = i;
    return true;
}

std::size_t ContactTracker::AheadIndex(b2Contact& contact) const {
    if (ahead_ == 0) return kNone;
    const Collider* a = ColliderOf(*contact.GetFixtureA());
    const Collider* b = ColliderOf(*contact.GetFixtureB());
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& pair = pairs_[i];
        if (pair.ahead && ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a))) return i;
    }
    return kNone;
}

void ContactTracker::BeginTriggersAhead() {
    assert(!inStep_);
    if (ahead_ > 0)
        for (Pair& pair : pairs_)
            if (pair.ahead) CutAhead(pair);
    const std::size_t n = pairs_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (pairs_[i].fresh && !pairs_[i].trigger && pairs_[i].contact) BeginTriggersBeside(i);
}

void ContactTracker::BeginTriggersBeside(std::size_t solid) {
    // Copied out: the walk grows pairs_.
    const Object* objectA = &pairs_[solid].a->GetObject();
    const Object* objectB = &pairs_[solid].b->GetObject();
    b2Contact& contact = *pairs_[solid].contact;
    // The moving side: its contacts are few, where the ground's are many.
    b2Body& body =
        pairs_[solid].bodyA ? *contact.GetFixtureA()->GetBody() : *contact.GetFixtureB()->GetBody();
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& c = *edge->contact;
        if (c.IsTouching()) continue;
        const Object& a = ColliderOf(*c.GetFixtureA())->GetObject();
        const Object& b = ColliderOf(*c.GetFixtureB())->GetObject();
        const bool same = (&a == objectA && &b == objectB) || (&a == objectB && &b == objectA);
        if (!same || !SensorOverlaps(c) || AheadIndex(c) != kNone) continue;
        Pair pair = MakePair(c);
        pair.contact = nullptr;
        pair.ahead = true;
        pairs_.push_back(pair);
        ++ahead_;
    }
}

bool ContactTracker::SensorOverlaps(b2Contact& contact) {
    const b2Fixture& fa = *contact.GetFixtureA();
    const b2Fixture& fb = *contact.GetFixtureB();
    if (!fa.IsSensor() && !fb.IsSensor()) return false;
    return b2TestOverlap(fa.GetShape(), contact.GetChildIndexA(), fb.GetShape(), contact.GetChildIndexB(),
                         fa.GetBody()->GetTransform(), fb.GetBody()->GetTransform());
}

void ContactTracker::Forget(const Collider& collider) {
    if (ahead_ == 0) return;
    for (Pair& pair : pairs_)
        if (pair.ahead && (pair.a == &collider || pair.b == &collider)) CutAhead(pair);
}

void ContactTracker::CutAhead(Pair& pair) {
    pair.ahead = false;
    --ahead_;
    pair.cut = true;
    removed_ = true;
}

void ContactTracker::EndContact(b2Contact* contact) {
    auto it = index_.find(contact);
    if (it == index_.end()) return;
    Pair& pair = pairs_[it->second];
    index_.erase(it);
    pair.contact = nullptr;
    if (inStep_ && pair.fresh)
        pair.ended = true;
    else
        pair.cut = true;
    removed_ = true;
}

void ContactTracker::Dispatch() {
    assert(!inStep_);
    // No pair is added while the hooks run (Box2D adds them inside its step, the tracker right after it);
    // ends only mark pairs. Collisions go first, so a landing reaches an object's solid rule before its
    // trigger rule whether the trigger began in this step or in the one before.
    const std::size_t n = pairs_.size();
    // Looked at before any call: an object destroyed by these calls still hears of this step's contacts, and
    // its partners of it.
    for (Pair& pair : pairs_)
        pair.gone = !pair.cut && (pair.a->GetObject().IsDestroying() || pair.b->GetObject().IsDestroying());
    for (const bool triggers : {false, true})
        for (std::size_t i = 0; i < n; ++i)
            if (!pairs_[i].cut && !pairs_[i].gone && pairs_[i].trigger == triggers) DispatchPair(pairs_[i]);
    for (Pair& pair : pairs_) {
        pair.fresh = false;
        if (pair.ended) pair.cut = true;
    }
    Compact();
}

void ContactTracker::DispatchPair(Pair& pair) {
    // A pair not cut still has both fixtures as they began: switching a collider off or to a trigger,
    // disabling or destroying its object, or rebuilding its shape removes the fixture, and Box2D ends its
    // contacts.
    std::optional<Manifold> stay;  // read once, when the first stay call needs it
    CallSide(pair, true, stay);
    if (!pair.cut) CallSide(pair, false, stay);
}

void ContactTracker::CallSide(Pair& pair, bool selfIsA, std::optional<Manifold>& stay) {
    Collider& self = selfIsA ? *pair.a : *pair.b;
    Collider& other = selfIsA ? *pair.b : *pair.a;
    Object& object = self.GetObject();
    const auto& components = object.Components();
    // A brick with nothing but its collider costs no more than this loop: the object's state and the contact
    // points are looked at only once a component is to be called.
    bool ready = false;
    for (std::size_t k = 0; k < components.size() && !pair.cut; ++k) {
        Component& c = *components[k];
        // The collider itself does not hear its contacts (its hooks are final); its neighbours do.
        if (&c == &self || !c.IsStarted() || c.IsDestroying()) continue;
        if (!ready) {
            if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
            if (!pair.trigger) {
                if (!pair.fresh && !stay) stay = Read(*pair.contact);
                Fill(collision_, pair, selfIsA, pair.fresh ? pair.begin : *stay);
            }
            ready = true;
        }
        if (pair.trigger) {
            if (pair.fresh)
                c.OnTriggerBegin(other);
            else
                c.OnTriggerStay(other);
        } else {
            if (pair.fresh)
                c.OnCollisionBegin(collision_);
            else
                c.OnCollisionStay(collision_);
        }
    }
}

void ContactTracker::Fill(Collision& collision, const Pair& pair, bool selfIsA, const Manifold& manifold) {
    collision.ownCollider = selfIsA ? pair.a : pair.b;
    collision.otherCollider = selfIsA ? pair.b : pair.a;
    collision.otherObject = &collision.otherCollider->GetObject();
    collision.otherBody = selfIsA ? pair.bodyB : pair.bodyA;
    collision.relativeVelocity = selfIsA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.contactCount = manifold.count;
    const Vec2 normal = selfIsA ? -manifold.normal : manifold.normal;
    for (int i = 0; i < manifold.count; ++i)
        collision.contacts[i] = {manifold.points[i], normal, manifold.separations[i]};
}

ContactTracker::Manifold ContactTracker::Read(b2Contact& contact) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    Manifold m;
    m.normal = FromB2(world.normal);
    m.count = contact.GetManifold()->pointCount;
    for (int i = 0; i < m.count; ++i) {
        m.points[i] = FromB2(world.points[i]);
        m.separations[i] = world.separations[i];
    }
    return m;
}

void ContactTracker::Compact() {
    if (!removed_) return;
    removed_ = false;
    std::erase_if(pairs_, [](const Pair& p) { return p.cut; });
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (pairs_[i].contact) index_.find(pairs_[i].contact)->second = i;
}

void ContactTracker::Clear() {
    pairs_.clear();
    index_.clear();
    removed_ = false;
    ahead_ = 0;
}

}  // namespace platform::internal
