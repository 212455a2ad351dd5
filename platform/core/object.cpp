/*
 * Keeps a scene's tree of objects consistent: activity, transforms, parent links and components.
 * World transforms are worked out by walking up the parents, and the world setters convert to
 * local values first. Activity is cached per object instead, so SetActive and SetParent push it
 * down the subtree through RefreshActive. Component additions and removals are passed on to the
 * scene, which also hears of activity changes and watched moves.
 */
#include "platform/core/object.h"

#include <cassert>
#include <unordered_set>

#include "platform/core/scene.h"

namespace platform {

Component::~Component() {
    if (handle_) HandleTable::Remove(handle_);
}

Scene& Component::GetScene() const {
    return object_->GetScene();
}

namespace {

// Equal texts give the same pointer. It stays valid as the set grows, because rehashing an
// unordered_set does not move its elements.
const std::string* InternedTag(std::string_view tag) {
    // Never destroyed: objects of static lifetime may still name their tags at exit.
    static auto& tags = *new std::unordered_set<std::string>;
    return &*tags.emplace(tag).first;
}

const std::string* const kUntagged = InternedTag("Untagged");

}  // namespace

Object::Object(Scene& scene, std::string_view name) : scene_(scene), name_(name), tag_(kUntagged) {
    ++liveCount_;
}

void Object::SetTag(std::string_view tag) {
    tag_ = InternedTag(tag);
}

Object::~Object() {
    --liveCount_;
    if (handle_) HandleTable::Remove(handle_);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Switching on an object under an inactive parent changes its own flag but leaves it inactive
    // in the hierarchy.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    const bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // Set even when the activity is unchanged, because the flag also depends on inPlay_.
    for (auto& c : components_) c->SetFlag(Component::kInActiveHierarchy, now && inPlay_);
    // Children are refreshed first when turning off, so OnDisable runs leaf to root like destruction.
    if (!now)
        for (Object* child : children_) child->RefreshActive(now);
    if (changed) scene_.ActivityChanged(*this);
    // When turning on, children come after the scene has heard of this object, so the order is
    // root to leaf.
    if (now)
        for (Object* child : children_) child->RefreshActive(now);
}

// Queues a handle, not a pointer, as the object may be gone when the queue is read; its destructor
// removes the handle.
void Object::QueueMoved() {
    movedQueued_ = true;
    scene_.movedObjects_.push_back(SelfHandle());
}

// Scales, then rotates, then moves. Under a parent at (10, 0), turned 90 degrees with scale 2,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2). The parent's z is added without scaling.
Vec3 Object::PositionUnder(const WorldPose& parent) const {
    const Vec2 offset{localPosition_.x * parent.scale.x, localPosition_.y * parent.scale.y};
    const Vec2 at = parent.position.XY() + Rotate(offset, parent.rotation);
    return {at.x, at.y, parent.position.z + localPosition_.z};
}

Object::WorldPose Object::PoseUnder(const WorldPose& p) const {
    return {PositionUnder(p),
            p.rotation + localRotation_,
            {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z}};
}

void Object::SetPositionUnderParent(Vec3 world) {
    const Vec2 local = parent_->InverseTransformPoint(world.XY());
    SetLocalPosition({local.x, local.y, world.z - parent_->Position().z});
}

void Object::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

Vec3 Object::LocalScaleFor(Vec3 lossy) const {
    const Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    return {ps.x != 0 ? lossy.x / ps.x : 0, ps.y != 0 ? lossy.y / ps.y : 0, ps.z != 0 ? lossy.z / ps.z : 0};
}

void Object::SetLossyScale(Vec3 lossy) {
    SetLocalScale(LocalScaleFor(lossy));
}

Vec3 Object::LossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Object::TransformPoint(Vec2 local) const {
    const WorldPose p = Pose();
    return p.position.XY() + Rotate({local.x * p.scale.x, local.y * p.scale.y}, p.rotation);
}

// Undoes TransformPoint in reverse order: with that same parent, (10, 2) goes to (0, 2), (2, 0)
// and back to (1, 0). An axis with zero scale cannot be undone and gives 0.
Vec2 Object::InverseTransformPoint(Vec2 world) const {
    const WorldPose p = Pose();
    const Vec2 r = Rotate(world - p.position.XY(), -p.rotation);
    return {p.scale.x != 0 ? r.x / p.scale.x : 0, p.scale.y != 0 ? r.y / p.scale.y : 0};
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    assert(parent != this);
    // Read before parent_ changes, since these values are derived through the old parent.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScale_ = LocalScaleFor(worldScale);
    }
    // Covers the scale written directly above, and the case where local values stay but the parent
    // differs.
    TransformChanged();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Skips an object awaiting destruction, so a new sibling with the same name is found in the same
// frame.
Object* Object::Child(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name && !c->destroying_) return c;
    return nullptr;
}

// Takes one name per turn; a missing child makes at null and ends the walk. An empty path gives
// this object itself, and "A/" the same as "A".
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        at = at->Child(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::Attach(std::unique_ptr<Component> component) {
    scene_.ComponentAdded(Adopt(std::move(component), scene_.Clock()));
}

// The flags hide the component from GetComponent and SendAction at once, while components_ still
// owns it. The early return on a second call keeps it from being queued twice.
void Object::RemoveComponent(Component& component) {
    assert(component.object_ == this);
    if (component.HasFlag(Component::kRemoved)) return;
    component.SetFlag(Component::kDestroying, true);
    component.SetFlag(Component::kRemoved, true);
    scene_.componentsToRemove_.push_back(&component);
}

void Object::SendAction(std::string_view name) {
    // Goes by index because an action may add components and reallocate the list; those added are
    // reached too.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->HasFlag(Component::kDestroying)) components_[i]->OnAction(name);
}

}  // namespace platform
