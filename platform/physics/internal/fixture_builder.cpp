#include "platform/physics/internal/fixture_builder.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/frame_pose.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/rigidbody.h"

namespace platform::internal {
namespace {

// An upright rectangle and no sliver: most pieces of a level, made without a square root, an arc tangent or a
// sine. Its corners may come in either turning order (a mirrored box is still a box) from any of them.
bool SetAsUprightRectangle(const b2Vec2* p, b2PolygonShape& shape) {
    // Exact comparisons: a corner off by one rounding step fails both and is left to
    // SetAsRectangle. Corners (0,0), (2,0), (2,1), (0,1) satisfy alongFirst; the same box as
    // (0,0), (0,1), (2,1), (2,0) satisfies acrossFirst.
    const bool alongFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool acrossFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!alongFirst && !acrossFirst) return false;
    const b2Vec2 lo = b2Min(p[0], p[2]), hi = b2Max(p[0], p[2]);
    if (hi.x - lo.x < b2_linearSlop || hi.y - lo.y < b2_linearSlop) return false;
    // What SetAsBox makes of an unturned box, without its sine and cosine; the corners' values are kept.
    shape.m_count = 4;
    // Counter-clockwise from the lower left, with normal i on the edge from vertex i to the next.
    // The fixed start also lets SameShape match equal boxes whose outlines begin at different
    // corners.
    shape.m_vertices[0] = lo;
    shape.m_vertices[1].Set(hi.x, lo.y);
    shape.m_vertices[2] = hi;
    shape.m_vertices[3].Set(lo.x, hi.y);
    shape.m_normals[0].Set(0, -1);
    shape.m_normals[1].Set(1, 0);
    shape.m_normals[2].Set(0, 1);
    shape.m_normals[3].Set(-1, 0);
    shape.m_centroid = 0.5f * (lo + hi);
    return true;
}

// A rectangle needs no hull: SetAsBox is several times cheaper than Set and gives exact normals. Levels place
// thousands of (possibly turned) boxes at once.
bool SetAsRectangle(const b2Vec2* p, int count, b2PolygonShape& shape) {
    if (count != 4) return false;
    const b2Vec2 along = p[1] - p[0];
    const b2Vec2 across = p[2] - p[1];
    const float lengthAlong = along.Length(), lengthAcross = across.Length();
    constexpr float kSquareness = 1e-4f;
    // Dot product over both lengths is the cosine of the corner, so this allows about 0.006
    // degrees off square.
    if (std::fabs(b2Dot(along, across)) > kSquareness * lengthAlong * lengthAcross) return false;
    if (b2Cross(along, across) <= 0) return false;  // counter-clockwise only
    // One right angle would also admit a trapezoid, so the fourth corner must complete the box:
    // (0,0), (2,0), (2,1) call for (0,1).
    const b2Vec2 opposite = p[2] + p[0] - p[1];
    if ((opposite - p[3]).Length() > b2_linearSlop * 0.1f) return false;
    const b2Vec2 center = 0.25f * (p[0] + p[1] + p[2] + p[3]);
    shape.SetAsBox(0.5f * lengthAlong, 0.5f * lengthAcross, center, std::atan2(along.y, along.x));
    return true;
}

// Box2D asserts on slivers: every edge must be longer than its welding distance and the area real.
bool MakeShape(const Collider& collider, const Object* frame, b2PolygonShape& shape) {
    const Collider::Outline outline = collider.LocalOutline();
    const FramePose pose = PoseInFrame(collider.GetObject(), frame);
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < outline.count; ++i) points[i] = ToB2(pose.Apply(outline.points[i]));
    if (outline.count == 4 && SetAsUprightRectangle(points, shape)) return true;
    float twiceArea = 0;
    // The shoelace sum, closed by the modulo: a 2 by 1 box with a corner at the origin gives 4,
    // twice its area. Clockwise outlines give a negative sum, hence the fabs below.
    for (int i = 0; i < outline.count; ++i) {
        const b2Vec2 a = points[i];
        const b2Vec2 b = points[(i + 1) % outline.count];
        if ((b - a).Length() < b2_linearSlop) return false;
        twiceArea += b2Cross(a, b);
    }
    if (std::fabs(twiceArea) < 2 * b2_linearSlop * b2_linearSlop) return false;
    if (!SetAsRectangle(points, outline.count, shape)) shape.Set(points, outline.count);
    return true;
}

// Exact and in order, which works because PoseInFrame repeats its result bit for bit from
// unchanged locals.
bool SameShape(const b2Shape& current, const b2PolygonShape& next) {
    if (current.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(current);
    if (polygon.m_count != next.m_count) return false;
    for (int i = 0; i < next.m_count; ++i)
        if (!(polygon.m_vertices[i] == next.m_vertices[i])) return false;
    return true;
}

// Stops below the frame object, whose own moves carry the body along without changing its shapes.
void Watch(Object& object, const Object* frame) {
    for (Object* o = &object; o && o != frame; o = o->Parent()) o->SetTransformWatched(true);
}

}  // namespace

Rigidbody* BodyOn(const Object& object) {
    if (!object.HasSimulatedBody()) return nullptr;
    Rigidbody* rb = object.GetComponent<Rigidbody>();
    return rb && rb->Link() && rb->Link()->inSim ? rb : nullptr;
}

Rigidbody* NearestBody(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (Rigidbody* rb = BodyOn(*o)) return rb;
    return nullptr;
}

void RebuildFixture(Collider& collider, b2Body& ground) {
    ColliderLink& link = *collider.Link();
    if (!link.inSim || !collider.IsEnabled()) {
        DropFixture(collider);
        return;
    }
    Rigidbody* owner = NearestBody(collider.GetObject());
    b2Body& body = owner ? *owner->Link()->body : ground;
    const Object* frame = owner ? &owner->GetObject() : nullptr;
    b2PolygonShape shape;
    if (!MakeShape(collider, frame, shape)) {
        DropFixture(collider);
        LogWarning("PHYSICS: the collider of \"" + collider.GetObject().Path() +
                   "\" is too thin for the simulation (check its size and scale); it collides with nothing");
        return;
    }
    Watch(collider.GetObject(), frame);
    const b2Fixture* current = link.fixture;
    if (current && current->GetBody() == &body && current->IsSensor() == collider.IsTrigger() &&
        SameShape(*current->GetShape(), shape))
        return;
    DropFixture(collider);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.isSensor = collider.IsTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    link.fixture = body.CreateFixture(&def);
    if (owner) {
        owner->Link()->ApplyMass();
        if (!owner->Link()->holdSleep) body.SetAwake(true);
    }
}

void DropFixture(Collider& collider) {
    ColliderLink& link = *collider.Link();
    if (!link.fixture) return;
    b2Fixture* fixture = std::exchange(link.fixture, nullptr);
    b2Body& body = *fixture->GetBody();
    assert(!body.GetWorld()->IsLocked() && "fixtures change only outside the step");
    link.world->Contacts().Forget(collider);
    body.DestroyFixture(fixture);
    // A body going out of play with its shapes leaves the world asleep if it was.
    if (Rigidbody* rb = RigidbodyOf(body); rb && rb->GetObject().ActiveInHierarchy()) {
        rb->Link()->ApplyMass();
        body.SetAwake(true);
    }
}

}  // namespace platform::internal
