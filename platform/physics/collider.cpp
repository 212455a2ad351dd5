/*
 * Carries a collider's settings into the simulation through its link. OnEnable stores the scene's
 * world there and queues the collider; the fixture is built from the queue later, so changes made
 * in between cost no extra build. Outside the simulation the setters only store their value, and
 * the next OnEnable queues it.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/internal/component_of.h"
#include "platform/physics/internal/fixture_builder.h"
#include "platform/physics/internal/links.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"

namespace platform {

Collider::Collider() = default;

// The link is left out, so the copy never shares a fixture or a queue place with its source.
Collider::Collider(const Collider& other) : Component(other), settings_(other.settings_) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (settings_.isTrigger == isTrigger) return;
    settings_.isTrigger = isTrigger;
    KindChanged();
}

void Collider::SetEnabled(bool enabled) {
    if (settings_.enabled == enabled) return;
    settings_.enabled = enabled;
    KindChanged();
}

void Collider::KindChanged() {
    if (!link_.inSim) return;
    // Out at once, so no call of the old kind follows; the next step builds it anew and a touch begins again.
    internal::DropFixture(*this);
    link_.world->QueueCollider(*this);
}

// Unlike KindChanged this leaves the old fixture in place until the rebuild.
void Collider::ShapeChanged() {
    if (link_.inSim) link_.world->QueueCollider(*this);
}

platform::Bounds Collider::Bounds() const {
    const Outline outline = LocalOutline();
    const Object& object = GetObject();
    // Starts from a real corner, as an empty box at (0, 0) would stretch the result to the world
    // origin. A 1 × 1 box turned by 45 degrees gives sides of about 1.41.
    platform::Bounds box{object.TransformPoint(outline.points[0]), object.TransformPoint(outline.points[0])};
    for (int i = 1; i < outline.count; ++i) {
        const Vec2 p = object.TransformPoint(outline.points[i]);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

void Collider::DumpFields(nlohmann::json& out) const {
    if (!out.contains("colliderEnabled")) out["colliderEnabled"] = IsEnabled();
}

Rigidbody* Collider::AttachedBody() const {
    return link_.fixture ? internal::RigidbodyOf(*link_.fixture->GetBody()) : nullptr;
}

void Collider::OnEnable() {
    internal::WorldState& world = GetScene().System<PhysicsWorld>().State();
    link_.world = &world;
    link_.inSim = true;
    world.QueueCollider(*this);
}

void Collider::OnDisable() {
    link_.inSim = false;
    internal::DropFixture(*this);
}

void Collider::OnDestroy() {
    // OnDisable leaves a queue entry standing, so it is removed here; world is null if the
    // collider was never enabled.
    if (link_.world) link_.world->UnqueueCollider(*this);
    OnDisable();
}

}  // namespace platform
