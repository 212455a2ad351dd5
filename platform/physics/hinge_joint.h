// HingeJoint: pins a point of its object's body to a point of another body, or to a fixed world point,
// leaving the body free to turn about it. It needs a Rigidbody on its own object. The joint joins the
// simulation at the next step; disabling the object or destroying either body takes it out at once, removing
// the component at the end of the frame (when RemoveComponent takes effect).
#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

namespace internal {
struct JointLink;
}  // namespace internal

class Rigidbody;

class HingeJoint : public ComponentOf<HingeJoint> {
public:
    HingeJoint();
    HingeJoint(const HingeJoint& other);
    ~HingeJoint() override;
    [[nodiscard]] const char* TypeName() const override { return "HingeJoint"; }

    // The pivot in the object's local space; (0, 0) by default.
    [[nodiscard]] Vec2 Anchor() const { return settings_.anchor; }
    void SetAnchor(Vec2 local);
    // The body at the other end; none (the default) pins the pivot to the world.
    [[nodiscard]] Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    // Where the other end holds the pivot: a point in the connected body's local space, or a world point
    // without one. Unset (the default), it is wherever the anchor is when the joint is made.
    [[nodiscard]] std::optional<Vec2> ConnectedAnchor() const { return settings_.connectedAnchor; }
    void SetConnectedAnchor(std::optional<Vec2> point);

    // Whether the joint is in the simulation now.
    [[nodiscard]] bool IsJoined() const;

    // The simulation side, for the engine's physics code; nullptr until the component first joins it.
    [[nodiscard]] internal::JointLink* Link() const { return link_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Settings {
        Vec2 anchor;
        Ref<Rigidbody> connectedBody;  // an empty handle: the world
        std::optional<Vec2> connectedAnchor;
    };

    void Changed();

    Settings settings_;
    std::unique_ptr<internal::JointLink> link_;
};

}  // namespace platform
