// Object: a named, tagged node of a scene with a transform, a parent, children and components. The scene owns
// every object; code keeps Ref<Object> (see ref.h) for anything that can outlive its target. Transforms are
// local to the parent: position (world units), rotation about z (degrees, counter-clockwise) and scale; the
// world values are derived through the parents on request.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

class Scene;

class Object : public Pooled<Object> {
public:
    Object(Scene& scene, std::string_view name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects alive in every scene, templates included: a soak run checks it comes back after each level.
    [[nodiscard]] static std::size_t LiveCount() { return liveCount_; }

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return *tag_ == tag; }

    // Own flag, and whether it and every ancestor are active.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Out of play: a template or part of one (no calls, not drawn, no physics).
    [[nodiscard]] bool IsTemplate() const { return isTemplate_; }
    // Destroy was called and takes effect at the end of the frame.
    [[nodiscard]] bool IsDestroying() const { return destroying_; }

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        TransformChanged();
    }
    [[nodiscard]] float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        TransformChanged();
    }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        TransformChanged();
    }

    // Position, rotation and lossy scale together, in one walk up the parents.
    struct WorldPose {
        Vec3 position;
        float rotation = 0;  // degrees
        Vec3 scale;
    };
    // A top-level object's answers are its own values, read inline: the sky, the ball and the physics
    // write-back ask thousands of times a second.
    [[nodiscard]] WorldPose Pose() const {
        return parent_ ? PoseUnder(parent_->Pose()) : WorldPose{localPosition_, localRotation_, localScale_};
    }
    [[nodiscard]] Vec3 Position() const { return parent_ ? PositionUnder(parent_->Pose()) : localPosition_; }
    void SetPosition(Vec3 world) {
        if (parent_)
            SetPositionUnderParent(world);
        else
            SetLocalPosition(world);
    }
    [[nodiscard]] float Rotation() const {
        return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
    }
    void SetRotation(float worldDegrees);
    // The product of the scales up the hierarchy (rotation ignored).
    [[nodiscard]] Vec3 LossyScale() const;
    // The local scale that makes that product under the current parent (0 on an axis the parent's is 0).
    void SetLossyScale(Vec3 lossy);
    // Local point → world, and back.
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;

    [[nodiscard]] Object* Parent() const { return parent_; }
    // Reparents; keepWorld keeps the world position, rotation and scale.
    void SetParent(Object* parent, bool keepWorld = true);
    using ChildList = std::vector<Object*, SmallListAllocator<Object*>>;
    [[nodiscard]] const ChildList& Children() const { return children_; }
    // A direct child by name, or nullptr.
    [[nodiscard]] Object* Child(std::string_view name) const;
    // A descendant by path of names ("Settings/SoundButton"), or nullptr.
    [[nodiscard]] Object* Find(std::string_view path) const;
    // "Root/Child/Grandchild".
    [[nodiscard]] std::string Path() const;

    // Adds a component; in play (not while a scene is being built) it is created at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (auto& c : components_) {
            if (c->HasFlag(Component::kRemoved)) continue;
            // A leaf type answers by its key; a failed dynamic_cast across multiple bases costs far more, and
            // bricks are asked this by the thousand.
            if constexpr (LeafComponent<T>) {
                if (c->TypeKey() == T::Key()) return static_cast<T*>(c.get());
            } else if constexpr (std::is_same_v<T, Collider>) {
                if (Collider* collider = c->AsCollider()) return collider;
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // On this object or a descendant, depth first; inactive descendants too when includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (Object* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    using ComponentList =
        std::vector<std::unique_ptr<Component>, SmallListAllocator<std::unique_ptr<Component>>>;
    [[nodiscard]] const ComponentList& Components() const { return components_; }
    // Removes a component at the end of the frame (its OnDestroy is called then).
    void RemoveComponent(Component& component);

    // Sends a named action to every component of this object.
    void SendAction(std::string_view name);

    [[nodiscard]] Scene& GetScene() const { return scene_; }
    // Taken on first use, as a component's is.
    [[nodiscard]] Handle SelfHandle() const {
        if (!handle_) handle_ = HandleTable::Add(const_cast<Object*>(this));
        return handle_;
    }
    // Serial number in creation order; later objects have larger numbers.
    [[nodiscard]] std::uint64_t Serial() const { return serial_; }
    // Bumped when this object's own transform changes (not its parents').
    [[nodiscard]] std::uint32_t TransformVersion() const { return transformVersion_; }
    // While watched, each change of this object's own transform or parent is queued once in the scene
    // (Scene::TakeMovedObjects). The physics world watches the objects whose moves carry static fixtures
    // along, so it need not poll thousands of bricks every step.
    [[nodiscard]] bool TransformWatched() const { return transformWatched_; }
    void SetTransformWatched(bool watched) { transformWatched_ = watched; }
    // Set by the physics world while a rigidbody of this object is in the simulation, so that thousands of
    // colliders learn they have no body of their own without a search of their objects' components.
    [[nodiscard]] bool HasSimulatedBody() const { return hasSimulatedBody_; }
    void SetHasSimulatedBody(bool has) { hasSimulatedBody_ = has; }

private:
    static inline std::size_t liveCount_ = 0;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Takes a component in without telling the scene: a copied tree's components are created once it is
    // whole.
    Component& Adopt(std::unique_ptr<Component> component, const FrameClock& clock) {
        Component& c = *component;
        c.object_ = this;
        c.clock_ = &clock;
        c.SetFlag(Component::kInActiveHierarchy, activeInHierarchy_ && inPlay_);
        components_.push_back(std::move(component));
        return c;
    }
    void TransformChanged() {
        ++transformVersion_;
        if (transformWatched_ && !movedQueued_) QueueMoved();
    }
    void QueueMoved();
    void SetPositionUnderParent(Vec3 world);
    void RefreshActive(bool parentActive);
    [[nodiscard]] Vec3 PositionUnder(const WorldPose& parent) const;
    [[nodiscard]] WorldPose PoseUnder(const WorldPose& parent) const;
    [[nodiscard]] Vec3 LocalScaleFor(Vec3 lossy) const;

    Scene& scene_;
    std::string name_;
    const std::string* tag_;  // tags are few and shared by thousands of objects: each text is kept once
    mutable Handle handle_;
    std::uint64_t serial_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool destroying_ = false;
    bool inPlay_ = false;
    std::uint32_t transformVersion_ = 0;
    bool transformWatched_ = false;
    bool movedQueued_ = false;
    bool hasSimulatedBody_ = false;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Object* parent_ = nullptr;
    ChildList children_;
    ComponentList components_;
};

}  // namespace platform
