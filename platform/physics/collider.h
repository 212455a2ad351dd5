// Collider: the base of the collider components, a shape in its object's local space (scaled and rotated with
// it). It belongs to the body of the nearest Rigidbody on its object or an ancestor (compound bodies), or
// else to the scene's one static ground body. A trigger senses overlaps and is passed through; a solid
// collider collides. Switching the trigger or enabled flag, disabling or destroying the object take the
// collider out of its contacts at once (no further call of the old kind); shape changes and moving or
// reparenting the object or an ancestor reach the simulation at the next step, and so does a collider
// switched back on, whose touches then begin anew.
#pragma once

#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/internal/collider_link.h"

namespace platform {

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return settings_.isTrigger; }
    void SetTrigger(bool isTrigger);
    // A disabled collider is out of the simulation: nothing touches it and it gets no contact calls.
    [[nodiscard]] bool IsEnabled() const { return settings_.enabled; }
    void SetEnabled(bool enabled);

    // The world box around the shape as the object is placed now.
    [[nodiscard]] platform::Bounds Bounds() const;
    // The body this collider is a shape of, or nullptr on the static ground or out of the simulation.
    [[nodiscard]] Rigidbody* AttachedBody() const;

    // The simulation side, for the engine's physics code.
    [[nodiscard]] internal::ColliderLink* Link() { return &link_; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // A collider does not hear its own contacts; the other components of its object do.
    void OnTriggerBegin(Collider& /*other*/) final {}
    void OnTriggerStay(Collider& /*other*/) final {}
    void OnCollisionBegin(const Collision& /*collision*/) final {}
    void OnCollisionStay(const Collision& /*collision*/) final {}
    // "colliderEnabled"; the first collider of an object speaks for it (a brick's solid box before its
    // trigger).
    void DumpFields(nlohmann::json& out) const override;
    [[nodiscard]] Collider* AsCollider() final { return this; }

    // A convex outline, counter-clockwise, in the object's local space.
    struct Outline {
        std::array<Vec2, 8> points{};
        int count = 0;
    };
    [[nodiscard]] virtual Outline LocalOutline() const = 0;

protected:
    // Subclasses call this after a change of their shape.
    void ShapeChanged();

private:
    void KindChanged();

    struct Settings {
        bool isTrigger = false;
        bool enabled = true;
    };

    Settings settings_;
    internal::ColliderLink link_;
};

}  // namespace platform
