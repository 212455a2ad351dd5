#include "game/pieces/hinged_brick.h"

#include "game/common/ball_states.h"
#include "platform/core/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

void HingedBrick::OnCreate() {
    platform::Object& brick = GetObject();
    int found = 0;
    for (const auto& component : brick.Components()) {
        if (component->TypeKey() != platform::HingeJoint::Key() || component->IsDestroying()) continue;
        auto* joint = static_cast<platform::HingeJoint*>(component.get());
        (found++ == 0 ? left : right) = joint;
        if (found == 2) break;
    }
    if (found < 2)
        platform::LogWarning("PIECES: hinged brick '" + brick.Path() + "' has " + std::to_string(found) +
                             " hinge joints instead of two");
}

void HingedBrick::OnCollisionBegin(const platform::Collision& collision) {
    // A brick broken by the same touch has no hinge left to give.
    if (isOneHingeDestroyed || GetObject().IsDestroying() || !collision.otherObject ||
        !collision.otherObject->CompareTag(ball_tags::kPlayer))
        return;
    // The copy under the brick is made when the one creak comes, not for every hinged brick of the level.
    if (creak) creak = &creak->CreateCopy(&GetObject());
    if (creak) creak->Play();
    const bool ballOnRight = collision.otherObject->Position().x > GetObject().Position().x;
    if (platform::HingeJoint* hinge = (ballOnRight ? right : left).Get()) GetObject().RemoveComponent(*hinge);
    isOneHingeDestroyed = true;
}

bool HingedBrick::AtRest() const {
    const auto* body = GetObject().GetComponent<platform::Rigidbody>();
    return !body || body->IsSleeping();
}
